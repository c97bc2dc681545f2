#include "art/EmblemArt.h"

#include "art/BoardArt.h"
#include "art/Paint.h"
#include "art/Symbols.h"
#include "art/Theme.h"
#include "art/Words.h"

namespace art {

namespace {

// One tile of each player and each tile set.
struct EmblemTile {
    int owner, set, picture;
};
constexpr EmblemTile Tiles[4] = {
    {Player1, 0, 3}, {Player2, 1, 1}, {Player2, 3, 0}, {Player1, 2, 0}};

} // namespace

QImage EmblemImage(int size) {
    // Drawn at a 68-pixel design size and scaled as vectors, so every size is sharp.
    QImage image = NewImage(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double s = size / double(EmblemSize);
    p.scale(s, s);
    for (int i = 0; i < 4; ++i) {
        const QRect cell((i % 2) * theme::CellSize, (i / 2) * theme::CellSize, theme::CellSize,
                         theme::CellSize);
        p.fillRect(cell, theme::WoodDeep);
        const QRect tile = cell.adjusted(1, 1, -1, -1);
        DrawTileFace(p, tile, Tiles[i].owner);
        DrawSymbol(p, Tiles[i].set, Tiles[i].picture, QRectF(tile).adjusted(4, 4, -4, -4));
    }
    p.end();
    return image;
}

ArtPicture MakeAbout() {
    return {"about", EmblemImage(EmblemSize), {}, false, 2};
}

ArtPicture MakeTitle() {
    // Drawn over the felt it will sit on, so that its soft edges blend correctly; the
    // felt itself stays transparent.
    const QImage felt = Cut(PanelImage(), QRect(theme::TitleAt, QSize(TitleWidth, TitleHeight)));
    QImage art = NewImage(TitleWidth, TitleHeight);
    {
        QPainter p(&art);
        const int left = (TitleWidth - EmblemSize) / 2;
        p.fillRect(QRect(left - 1, 3, EmblemSize + 2, EmblemSize + 2), QColor(20, 12, 6));
        p.drawImage(left, 4, EmblemImage(EmblemSize));
        const QRawFont name = LoadFont(Face::SansBold, 19);
        CentredText(p, QRectF(0, 75, TitleWidth, 24), "Cubango", name, theme::Cream,
                    QColor(16, 40, 28), {1, 2});
        const QRawFont tag = LoadFont(Face::Sans, 11);
        RequireFit(tag, Words().tagline, TitleWidth - 2);
        CentredText(p, QRectF(0, 99, TitleWidth, 16), Words().tagline, tag, QColor(200, 230, 200),
                    QColor(16, 40, 28));
    }
    // Soft edges become opaque over the felt; what the title leaves empty shows the panel.
    QImage image = felt.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.drawImage(0, 0, art);
    p.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(art.pixel(x, y)) == 0)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return {"title", image, {}, true, 2};
}

} // namespace art
