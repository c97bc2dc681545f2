/*
 * Draws the rules page in the current language and keeps each finished page for reuse. The page
 * begins as the piece of the panel it will cover, then gets a rounded card, the texts and three
 * small example boards. The exported picture is a copy of that page in which the bare panel at the
 * corners is made transparent, while code needing the page as a background gets the opaque one.
 */
#include "art/RulesArt.h"

#include "art/BoardArt.h"
#include "art/Paint.h"
#include "art/Theme.h"
#include "art/Words.h"

#include <QPainterPath>
#include <cmath>
#include <map>

namespace art {

namespace {

const QColor Paper(247, 238, 214);

// A small board of 4 x 4 blocks with the blocks of one line lit.
void MiniBoard(QPainter& p, QPoint at, const std::vector<QPoint>& lit) {
    // Five gaps frame and separate four blocks, so the board is 4 * 5 + 5 * 1 = 25 units square;
    // the block at x = 2 starts 13 in.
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

// The returned reference stays valid when pages for other languages are added, because a std::map
// does not move its elements.
const QImage& RulesImage() {
    // One page for each language's words.
    static std::map<QString, QImage> pages;
    const PictureWords& words = Words();
    if (const auto found = pages.find(words.code); found != pages.end())
        return found->second;
    const QImage page = [&words] {
        QImage image = Cut(PanelImage(), QRect(theme::RulesAt, QSize(RulesWidth, RulesHeight)))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(QRectF(0.5, 0.5, RulesWidth - 1, RulesHeight - 1), 6, 6);
        p.setPen(QPen(theme::WoodDeep, 1));
        p.setBrush(Paper);
        p.drawPath(card);
        // Off again so that the boards and the dividing line keep hard edges.
        p.setRenderHint(QPainter::Antialiasing, false);

        const QRawFont head = LoadFont(Face::SansBold, 13);
        const QRawFont bold = LoadFont(Face::SansCondensedBold, 11);
        const QRawFont body = LoadFont(Face::SansCondensed, 11);
        const int w = RulesWidth;
        auto lines = [&](int x, int y, std::initializer_list<QString> text, const QRawFont& font,
                         const QColor& colour = theme::Ink) {
            for (const QString& line : text) {
                RequireFit(font, line, w - x - 5);
                LineText(p, x, y, line, font, colour);
                y += 12;
            }
        };
        RequireFit(head, words.howToPlay, w - 10);
        // Half of the width left over goes on the left, rounded so the heading starts at a whole
        // unit.
        LineText(p, std::round((w - TextAdvance(head, words.howToPlay)) / 2), 2, words.howToPlay,
                 head, theme::WoodDeep);
        lines(7, 17, {words.intro[0], words.intro[1]}, body);
        // Beside each lamp, the kind of line it shows.
        lines(25, 41, {words.blockLine}, bold);
        lines(25, 53, {words.blockCells}, body);
        lines(7, 71, {words.orBlocks[0], words.orBlocks[1]}, body);
        // The boards show a row, a column and a diagonal. They stand 56 apart, leaving 24 units on
        // the left and 23 on the right.
        MiniBoard(p, {24, 99}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
        MiniBoard(p, {80, 99}, {{2, 0}, {2, 1}, {2, 2}, {2, 3}});
        MiniBoard(p, {136, 99}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
        lines(25, 131, {words.sameCell}, bold);
        lines(25, 150, {words.samePicture}, bold);
        p.fillRect(QRect(10, 168, w - 20, 1), QColor(214, 194, 156));
        lines(7, 173, {words.fullBoard[0], words.fullBoard[1]}, body);
        lines(7, 197, {words.pressLamp[0], words.pressLamp[1]}, body, QColor(128, 82, 40));
        // Ends painting before the image leaves the lambda.
        p.end();
        return image;
    }();
    return pages.emplace(words.code, page).first->second;
}

ArtPicture MakeRules() {
    // Outside the rounded card the felt shows through.
    QImage image = RulesImage();
    const QImage& felt = PanelImage();
    // Pixels are compared one by one, so the page rectangle and the corner size must be in device
    // pixels; with a density of 2 the corner is 12.
    const QRect page = DeviceRect(QRect(theme::RulesAt, QSize(RulesWidth, RulesHeight)));
    const int corner = 6 * Density();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (image.pixel(x, y) == felt.pixel(page.left() + x, page.top() + y) &&
                (x < corner || x >= page.width() - corner) &&
                (y < corner || y >= page.height() - corner))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return {"rules", image, {}, true, 2};
}

} // namespace art
