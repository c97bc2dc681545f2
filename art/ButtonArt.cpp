/*
 * Paints the image buttons as pictures of three stacked frames. Each maker crops the background
 * its button will cover, then hands StackFrames a callback that turns the frame number into a Look
 * and paints over that crop, in coordinates that start at 0, 0 for every frame. FaceOf supplies
 * the colours of the planks and of the exchange button. Whatever a callback leaves unpainted, such
 * as the corners outside a round button, keeps the background.
 */
#include "art/ButtonArt.h"

#include "art/BoardArt.h"
#include "art/Paint.h"
#include "art/Symbols.h"
#include "art/Theme.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

struct ButtonFace {
    QColor top, bottom, outline, lip, label, labelShadow;
};

// Pressed runs its gradient from dark to light, the reverse of the other two, so the face looks
// hollowed. Any value besides Pressed and Disabled gets the normal colours.
ButtonFace FaceOf(Look look) {
    switch (look) {
    case Look::Pressed:
        return {{132, 82, 40}, {176, 118, 64}, theme::WoodDeep,
                {96, 58, 28},  {255, 226, 90}, {60, 34, 14}};
    case Look::Disabled:
        return {{168, 152, 132}, {134, 120, 104}, {92, 82, 72},
                {190, 178, 162}, {206, 196, 182}, {110, 98, 86}};
    default:
        return {{224, 172, 106}, {160, 102, 52},  theme::WoodDeep,
                {248, 210, 156}, {255, 248, 228}, {70, 40, 18}};
    }
}

// A rounded plank with a lit top lip; pressed planks sit lower and show a shadow.
void Plank(QPainter& p, const QRect& r, Look look, double radius) {
    const ButtonFace f = FaceOf(look);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward puts a one-pixel line along the edge on pixel centres, which keeps it
    // sharp under antialiasing: a plank 160 wide runs from 0.5 to 159.5.
    const QRectF body = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    GradientFace(p, body, f.top, f.bottom, f.outline, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(f.lip, 1));
    if (look == Look::Pressed)
        p.drawLine(QPointF(body.left() + radius, body.top() + 1.5),
                   QPointF(body.right() - radius, body.top() + 1.5));
    else
        p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    p.restore();
}

QImage Crop(const QImage& view, QPoint at, QSize size) {
    return Cut(view, QRect(at, size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

ArtPicture MakeCommandButton(const QString& name, const QString& label, QPoint at) {
    const QImage back = Crop(PanelImage(), at, {CommandButtonWidth, CommandButtonHeight});
    const QRawFont font = LoadFont(Face::SansBold, 15);
    RequireFit(font, label, CommandButtonWidth - 12);
    QImage image = StackFrames(back, 3, [&](QPainter& p, int k) {
        // Relies on the order of Look matching the order of the frames: 0 is Normal, 1 Pressed, 2
        // Disabled. Reordering the enum would change which face each frame shows.
        const Look look = static_cast<Look>(k);
        const QRect r(0, 0, CommandButtonWidth, CommandButtonHeight);
        Plank(p, r, look, 6);
        const ButtonFace f = FaceOf(look);
        const QPointF shift = look == Look::Pressed ? QPointF(1, 1) : QPointF(0, 0);
        // The disabled label passes its two colours in swapped places, so the letters take the
        // dark tone and their shadow the light one, which reads as engraved.
        if (look == Look::Disabled)
            CentredText(p, QRectF(r).translated(shift), label, font, f.labelShadow, f.label,
                        {1, 1});
        else
            CentredText(p, QRectF(r).translated(shift), label, font, f.label, f.labelShadow);
    });
    return {name, image, {}, false, 2};
}

// The set counts from 0 and indexes theme::TileSetAt directly, while the picture's name counts
// from 1: set 0 gives t1_btn.
ArtPicture MakeTileSetButton(int set) {
    constexpr int size = 39;
    const QImage back = Crop(PanelImage(), theme::TileSetAt[set], {size, size});
    QImage image = StackFrames(back, 3, [&](QPainter& p, int k) {
        const Look look = static_cast<Look>(k);
        const QRect r(0, 0, size, size);
        Plank(p, r, look, 5);
        // The face shows the four pictures of the set; a switched-on set glows.
        QRect face = r.adjusted(4, 4, -4, -4);
        // The face covers pixels 4 to 34, or 5 to 35 when pressed. The ring and the pictures move
        // along because they are placed from it.
        if (look == Look::Pressed)
            face.translate(1, 1);
        // Off: a plain ivory face. On: a lit face in a glowing ring, like the
        // highlight on the board.
        const QColor faceColour = look == Look::Pressed    ? QColor(255, 238, 110)
                                  : look == Look::Disabled ? QColor(196, 188, 176)
                                                           : QColor(226, 216, 192);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        if (look == Look::Pressed) {
            p.setPen(QPen(QColor(255, 150, 20), 2));
            p.setBrush(Qt::NoBrush);
            // Centred 1 pixel outside the face with a 2-pixel pen, the ring fills the band around
            // it and is not hidden by the face painted next.
            p.drawRoundedRect(QRectF(face).adjusted(-1, -1, 1, 1), 4, 4);
        }
        p.setPen(QPen(look == Look::Pressed ? theme::FlashEdge : QColor(110, 70, 36), 1));
        p.setBrush(faceColour);
        p.drawRoundedRect(QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.restore();
        // Pictures 0 and 1 go on top, 2 and 3 below. Boxes of 14 start 1.5 and 16 from the face's
        // edge, so the second ends at 30, inside the face's 31.
        for (int i = 0; i < 4; ++i) {
            const QRectF box(face.left() + 1.5 + (i % 2) * 14.5, face.top() + 1.5 + (i / 2) * 14.5,
                             14, 14);
            DrawSymbol(p, set, i, box, false);
        }
        // The wash must follow the pictures. It has the grey of the disabled face at an alpha of
        // 150 out of 255, so it fades the pictures but leaves the bare face unchanged.
        if (look == Look::Disabled) {
            p.fillRect(face.adjusted(1, 1, -1, -1), QColor(196, 188, 176, 150));
        }
    });
    return {QString("t%1_btn").arg(set + 1), image, {}, false, 2};
}

ArtPicture MakeExampleButton(const QImage& rulesPage) {
    constexpr int s = ExampleButtonSize;
    const QImage back = Crop(rulesPage, theme::ExampleAt[0], {s, s});
    QImage image = StackFrames(back, 3, [&](QPainter& p, int k) {
        const Look look = static_cast<Look>(k);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF ring(0.5, 0.5, s - 1, s - 1);
        p.setPen(QPen(theme::WoodDeep, 1));
        p.setBrush(look == Look::Disabled ? QColor(170, 160, 150) : theme::WoodDark);
        p.drawEllipse(ring);
        // The gradient's centre lies at 5.5, 5.5, up and left of the button's middle at 7, 7, so
        // the lamp looks lit from that corner.
        QRadialGradient lamp(QPointF(s / 2.0 - 1.5, s / 2.0 - 1.5), s / 2.0);
        if (look == Look::Pressed) {
            lamp.setColorAt(0, QColor(255, 255, 230));
            lamp.setColorAt(0.5, theme::Flash);
            lamp.setColorAt(1, QColor(240, 150, 0));
        } else if (look == Look::Disabled) {
            lamp.setColorAt(0, QColor(220, 214, 206));
            lamp.setColorAt(1, QColor(160, 152, 144));
        } else {
            lamp.setColorAt(0, QColor(250, 190, 150));
            lamp.setColorAt(0.6, QColor(200, 70, 40));
            lamp.setColorAt(1, QColor(120, 30, 20));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(lamp);
        p.drawEllipse(ring.adjusted(2, 2, -2, -2));
    });
    return {"xmpl_btn", image, {}, false, 3};
}

ArtPicture MakeExchangeButton(const QImage& view) {
    const QImage back = Crop(view, theme::ExchangeAt, {ExchangeWidth, ExchangeHeight});
    QImage image = StackFrames(back, 3, [&](QPainter& p, int k) {
        const Look look = static_cast<Look>(k);
        const ButtonFace f = FaceOf(look);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, ExchangeHeight);
        g.setColorAt(0, f.top);
        g.setColorAt(1, f.bottom);
        p.setPen(QPen(f.outline, 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(0.5, 0.5, ExchangeWidth - 1, ExchangeHeight - 1));
        // Two arrows, up and down: the players change places.
        const double d = look == Look::Pressed ? 0.7 : 0;
        p.setPen(Qt::NoPen);
        p.setBrush(f.label);
        // y grows downwards, so this arrow, with its tip at 6, 3, points up, and the next, with
        // its tip at 10, 13, points down. Pressing moves both by 0.7 while the disc stays put.
        p.drawPolygon(
            QPolygonF({QPointF(3.2 + d, 7 + d), QPointF(6 + d, 3 + d), QPointF(8.8 + d, 7 + d),
                       QPointF(7 + d, 7 + d), QPointF(7 + d, 12.5 + d), QPointF(5 + d, 12.5 + d),
                       QPointF(5 + d, 7 + d)}));
        p.drawPolygon(
            QPolygonF({QPointF(7.2 + d, 9 + d), QPointF(10 + d, 13 + d), QPointF(12.8 + d, 9 + d),
                       QPointF(11 + d, 9 + d), QPointF(11 + d, 3.5 + d), QPointF(9 + d, 3.5 + d),
                       QPointF(9 + d, 9 + d)}));
    });
    return {"exch_btn", image, {}, false, 3};
}

} // namespace art
