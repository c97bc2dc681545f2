#include "art/RulesArt.h"

#include "art/BoardArt.h"
#include "art/Paint.h"
#include "art/Theme.h"

#include <QPainterPath>
#include <cmath>

namespace art {

namespace {

const QColor Paper(247, 238, 214);

// A small board of 4 x 4 blocks with the blocks of one line lit.
void MiniBoard(QPainter& p, QPoint at, const std::vector<QPoint>& lit) {
    constexpr int block = 5, gap = 1;
    p.fillRect(QRect(at, QSize(4 * block + 5 * gap, 4 * block + 5 * gap)), theme::WoodDark);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool on = false;
            for (QPoint q : lit)
                on = on || (q.x() == x && q.y() == y);
            p.fillRect(QRect(at.x() + gap + x * (block + gap), at.y() + gap + y * (block + gap),
                             block, block),
                       on ? theme::Flash : theme::Ivory);
        }
}

} // namespace

const QImage& RulesImage() {
    static const QImage page = [] {
        QImage image = Cut(PanelImage(), QRect(theme::RulesAt, QSize(RulesWidth, RulesHeight)))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(QRectF(0.5, 0.5, RulesWidth - 1, RulesHeight - 1), 6, 6);
        p.setPen(QPen(theme::WoodDeep, 1));
        p.setBrush(Paper);
        p.drawPath(card);
        p.setRenderHint(QPainter::Antialiasing, false);

        const QRawFont head = LoadFont(Face::SansBold, 13);
        const QRawFont bold = LoadFont(Face::SansCondensedBold, 11);
        const QRawFont body = LoadFont(Face::SansCondensed, 11);
        const int w = RulesWidth;
        auto lines = [&](int x, int y, std::initializer_list<const char*> text,
                         const QRawFont& font, const QColor& colour = theme::Ink) {
            for (const char* line : text) {
                LineText(p, x, y, line, font, colour);
                y += 12;
            }
        };
        LineText(p, std::round((w - TextAdvance(head, "How to play")) / 2), 2, "How to play", head,
                 theme::WoodDeep);
        lines(7, 17, {"Take turns putting a tile on an", "empty cell. Four in a line win:"}, body);
        // Beside each lamp, the kind of line it shows.
        lines(25, 41, {"Block line:"}, bold);
        lines(25, 53, {"the four cells of one block"}, body);
        lines(7, 71, {"Or four blocks in a row, a column", "or a diagonal, with"}, body);
        MiniBoard(p, {24, 99}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
        MiniBoard(p, {80, 99}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}});
        MiniBoard(p, {136, 99}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
        lines(25, 131, {"the same cell in each block"}, bold);
        lines(25, 150, {"the same picture in each"}, bold);
        p.fillRect(QRect(10, 168, w - 20, 1), QColor(214, 194, 156));
        lines(7, 173, {"A full board with no line is a", "draw."}, body);
        lines(7, 197, {"Press a lamp to flash every line", "of its kind."}, body,
              QColor(128, 82, 40));
        p.end();
        return image;
    }();
    return page;
}

ArtPicture MakeRules() {
    // Outside the rounded card the felt shows through.
    QImage image = RulesImage();
    const QImage& felt = PanelImage();
    const QRect page = DeviceRect(QRect(theme::RulesAt, QSize(RulesWidth, RulesHeight)));
    const int corner = DeviceRect(QRect(0, 0, 6, 6)).width();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (image.pixel(x, y) == felt.pixel(page.left() + x, page.top() + y) &&
                (x < corner || x >= page.width() - corner) &&
                (y < corner || y >= page.height() - corner))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return {"rules", image, {}, true, 2};
}

} // namespace art
