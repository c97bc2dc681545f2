#include "art/BoardArt.h"

#include "art/Paint.h"
#include "art/Symbols.h"
#include "art/Theme.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

const QColor Slot(46, 28, 16); // the hollow under a tile

struct FaceColours {
    QColor top, bottom, edgeLight, edgeDark;
};

FaceColours ColoursOf(int owner) {
    switch (owner) {
    // The owners differ in lightness as well as hue, so that the board reads
    // the same in greyscale: a light amber against a deep blue.
    case Player1:
        return {{255, 222, 150}, {252, 176, 72}, {255, 236, 196}, theme::OrangeDark};
    case Player2:
        return {{62, 108, 196}, {22, 50, 138}, {150, 186, 240}, {10, 26, 80}};
    case Highlight:
        return {{255, 255, 200}, theme::Flash, {255, 255, 255}, theme::FlashEdge};
    default:
        return {{246, 238, 218}, theme::Ivory, {255, 252, 240}, theme::IvoryDark};
    }
}

// Each owner's own shape behind the picture, so that the two are told
// apart without colour: player 1's tiles carry a dot in each corner, player
// 2's a hatching of diagonal stripes.
void DrawOwnerMark(QPainter& p, const QRectF& face, int owner) {
    if (owner == Player1) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(theme::OrangeDark);
        const double in = 4.5, radius = 2.1;
        for (const QPointF c :
             {face.topLeft() + QPointF(in, in), face.topRight() + QPointF(-in, in),
              face.bottomLeft() + QPointF(in, -in), face.bottomRight() + QPointF(-in, -in)})
            p.drawEllipse(c, radius, radius);
        p.restore();
    } else if (owner == Player2) {
        p.save();
        QPainterPath inside;
        inside.addRoundedRect(face.adjusted(1, 1, -1, -1), 3.5, 3.5);
        p.setClipPath(inside);
        p.setPen(QPen(QColor(120, 160, 230), 1.4));
        constexpr double Pitch = 5;
        for (double d = -face.height(); d < face.width(); d += Pitch)
            p.drawLine(QPointF(face.left() + d, face.bottom()),
                       QPointF(face.left() + d + face.height(), face.top()));
        p.restore();
    }
}

} // namespace

void DrawTileFace(QPainter& p, const QRect& r, int owner) {
    const FaceColours c = ColoursOf(owner);
    p.save();
    p.fillRect(r, Slot);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    GradientFace(p, face, c.top, c.bottom, c.edgeDark, 4);
    // A lit upper edge makes the tile stand up from its hollow.
    p.setPen(QPen(c.edgeLight, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(r.left() + 4, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
    DrawOwnerMark(p, face, owner);
    if (owner == Highlight) {
        // Rays and a thick border: the flashing cells must catch the eye at once.
        p.save();
        p.setClipRect(face.adjusted(2, 2, -2, -2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        const QPointF centre = face.center();
        for (int i = 0; i < 12; i += 2) {
            QPainterPath ray;
            ray.moveTo(centre);
            const double a0 = i * M_PI / 6, a1 = (i + 1) * M_PI / 6;
            ray.lineTo(centre + QPointF(30 * std::cos(a0), 30 * std::sin(a0)));
            ray.lineTo(centre + QPointF(30 * std::cos(a1), 30 * std::sin(a1)));
            ray.closeSubpath();
            p.drawPath(ray);
        }
        p.restore();
        p.setPen(QPen(c.edgeDark, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(1, 1, -1, -1), 3.5, 3.5);
    }
    p.restore();
}

ArtPicture MakeTileSet() {
    QImage image = NewImage(4 * TileSize, 17 * TileSize, Slot);
    QPainter p(&image);
    for (int owner = 0; owner < 4; ++owner)
        for (int row = 0; row <= 16; ++row) {
            const QRect r(owner * TileSize, row * TileSize, TileSize, TileSize);
            DrawTileFace(p, r, owner);
            if (row < 16)
                DrawSymbol(p, row / 4, row % 4, QRectF(r).adjusted(4, 4, -4, -4));
        }
    p.end();
    return {"tileset2", image, {}, false, 3};
}

ArtPicture MakeEurobox() {
    QImage image = NewImage(theme::CellSize, theme::CellSize, Slot);
    QPainter p(&image);
    // A hollow cut into the board: shadow at the top and left, a lit lip below.
    Bevel(p, ViewRect(image), Shade(theme::WoodLight, 1.15), theme::WoodDeep, 1, true);
    p.end();
    return {"eurobox", image, {}, false, 1};
}

const QImage& PanelImage() {
    static const QImage panel = [] {
        QImage image = NewImage(592, 413);
        PaintFelt(image, ViewRect(image));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);

        // The board: a wooden plate with a raised rim, one tray for each block.
        const QRect plate(224, 40, 336, 336);
        QImage wood = NewImage(plate.width(), plate.height());
        PaintWood(wood, ViewRect(wood), 3, theme::Wood);
        QPainterPath plateShape;
        plateShape.addRoundedRect(QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70)); // shadow on the felt
        p.drawPath(plateShape.translated(3, 4));
        p.setBrush(wood);
        p.setBrushOrigin(plate.topLeft());
        p.drawPath(plateShape);
        p.setBrushOrigin(0, 0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(theme::WoodDeep, 1.2));
        p.drawPath(plateShape);
        p.setPen(QPen(QColor(255, 230, 190, 120), 1));
        p.drawRoundedRect(QRectF(plate).adjusted(2, 2, -2, -2), 7.5, 7.5);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int by = 1; by <= 4; ++by)
            for (int bx = 1; bx <= 4; ++bx) {
                const QPoint c = theme::BlockCorner(bx, by);
                const QRect tray(c.x() - 3, c.y() - 3, theme::BlockSize + 6, theme::BlockSize + 6);
                p.fillRect(tray, Shade(theme::WoodDark, 0.9));
                Bevel(p, tray, theme::WoodLight, theme::WoodDeep, 1, true);
            }

        // Result line: one flat strip of the text colour, framed in wood.
        const QRect strip = theme::ResultStrip;
        QImage rim = NewImage(strip.width() + 4, strip.height() + 6);
        PaintWood(rim, ViewRect(rim), 9, theme::WoodDark);
        p.drawImage(strip.left() - 2, strip.top() - 3, rim);
        p.fillRect(strip.left() - 2, strip.top() - 3, strip.width() + 4, 1, theme::WoodDeep);
        p.fillRect(strip.left() - 2, strip.top() - 3, 1, strip.height() + 6, theme::WoodDeep);
        p.fillRect(strip.right() + 2, strip.top() - 3, 1, strip.height() + 6, theme::WoodDeep);
        p.fillRect(strip.right() + 1, strip.top(), 1, strip.height() + 1,
                   Shade(theme::WoodLight, 1.1));
        p.fillRect(strip.left() - 1, strip.top() - 1, strip.width() + 1, 1,
                   Shade(theme::WoodDeep, 0.8));
        p.fillRect(strip.left() - 1, strip.top() - 1, 1, strip.height() + 1,
                   Shade(theme::WoodDeep, 0.8));
        p.fillRect(strip.left(), strip.bottom() + 1, strip.width(), 1,
                   Shade(theme::WoodLight, 1.1));
        p.fillRect(strip, theme::Cream);
        p.end();
        return image;
    }();
    return panel;
}

ArtPicture MakePanel() {
    return {"panel", PanelImage(), {theme::ResultStrip}, false, 1};
}

ArtPicture MakeWallpaper() {
    // Dark felt with fine fibres, repeating seamlessly: darker than the view, so the
    // view stands out when the window is larger.
    constexpr int size = 62;
    constexpr double cell = size / 8.0;
    QImage image = NewImage(size, size);
    const uint32_t fibreSeed = DensitySeed(23);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double cloud =
                SmoothNoise(ViewCoordinate(x) / cell, ViewCoordinate(y) / cell, 8, 21);
            const double fibre = Noise(x, y, fibreSeed);
            const int level = std::clamp(static_cast<int>((0.45 * cloud + 0.55 * fibre) * 7), 0, 6);
            image.setPixelColor(x, y,
                                Mix(Shade(theme::FeltDark, 0.72), theme::FeltDark, level / 6.0));
        }
    return {"tile", image, {}, false, 1};
}

} // namespace art
