#include "art/GlyphSheet.h"

#include "art/Paint.h"
#include "art/Theme.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace art {

const std::array<uint8_t, GlyphRows* GlyphsPerRow> GlyphWidths = {
    4,  3,  5,  10, 8,  20, 14, 3,  6,  5,  9,  12, 4,  6,  4,  9,
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 5,  5,  14, 13, 13, 7, //
    17, 13, 9,  12, 14, 9,  9,  15, 14, 3,  7,  12, 8,  18, 14, 16,
    10, 16, 12, 8,  12, 14, 12, 21, 12, 11, 10, 5,  8,  5,  14, 11, //
    5,  9,  10, 8,  11, 9,  6,  10, 10, 3,  4,  10, 3,  16, 10, 12,
    10, 10, 7,  6,  5,  9,  10, 16, 9,  10, 9,  7,  9,  7,  15, 8, //
    5,  3,  9,  11, 11, 13, 4,  8,  8,  15, 7,  6,  14, 6,  15, 7,
    6,  12, 6,  6,  4,  12, 11, 4,  6,  4,  7,  7,  17, 15, 17, 6, //
    13, 13, 13, 13, 13, 13, 13, 13, 9,  9,  9,  9,  5,  4,  5,  5,
    14, 14, 16, 16, 16, 16, 16, 11, 16, 13, 13, 13, 13, 11, 9,  9, //
    8,  8,  8,  8,  8,  8,  15, 7,  8,  8,  8,  8,  4,  5,  4,  5,
    11, 10, 11, 11, 11, 11, 11, 13, 11, 9,  9,  9,  9,  9,  10, 9,
};

int GlyphLeft(int glyphIndex) {
    int left = 1;
    for (int i = glyphIndex - glyphIndex % GlyphsPerRow; i < glyphIndex; ++i)
        left += GlyphWidths[i] + 2;
    return left;
}

int GlyphSheetWidth() {
    int widest = 0;
    for (int row = 0; row < GlyphRows; ++row) {
        const int last = row * GlyphsPerRow + GlyphsPerRow - 1;
        widest = std::max(widest, GlyphLeft(last) + GlyphWidths[last] + 1);
    }
    return widest;
}

char32_t GlyphCharacter(int glyphIndex) {
    const int code = glyphIndex < 96 ? glyphIndex + 32 : glyphIndex + 64;
    if (code == 127)
        return U'\u0160'; // the slot of code 138
    if (code == 160)
        return U'\u0161';               // the slot of code 154
    return static_cast<char32_t>(code); // Latin-1 equals Windows-1252 from 160 up
}

std::vector<QRgb> GlyphRamp() {
    std::vector<QRgb> ramp;
    constexpr int steps = 5;
    for (int i = 0; i < steps; ++i)
        ramp.push_back(Mix(theme::Cream, theme::Ink, double(i) / (steps - 1)).rgb());
    return ramp;
}

namespace {

constexpr int Baseline = 19;
constexpr int FontPixels = 19;
// The least coverage that the ramp draws as ink rather than background.
constexpr int InkCoverage = 32;
// Fitting rounds to device pixels; a few passes settle it.
constexpr int FitPasses = 8;

// Coverage of the glyph drawn in white on black, its font units stretched by
// Scale and moved right by Left view pixels, on the cell with its separating
// columns.
QImage DrawCoverage(const QString& Text, const QRawFont& Font, int InkWidth, double Scale,
                    double Left) {
    QImage cov = NewImage(InkWidth + 2, GlyphCellHeight, Qt::black);
    QPainter p(&cov);
    p.translate(Left, Baseline);
    p.scale(Scale, 1.0);
    DrawText(p, QPointF(0, 0), Text, Font, Qt::white);
    return cov;
}

// The first and one past the last device column where the coverage is ink.
std::pair<int, int> InkColumns(const QImage& Coverage) {
    int first = -1, last = -1;
    for (int x = 0; x < Coverage.width(); ++x)
        for (int y = 0; y < Coverage.height(); ++y)
            if (qRed(Coverage.pixel(x, y)) >= InkCoverage) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last + 1};
}

// Coverage of one glyph whose ink fills exactly its InkWidth columns, so that
// every pair of letters stands the same two columns apart: the outline is
// stretched and moved until the ink, as the ramp draws it, begins in the
// cell's first column and ends in its last.
QImage GlyphCoverage(char32_t ch, int inkWidth) {
    const QString text = QString::fromUcs4(&ch, 1);
    static const QRawFont font = LoadFont(Face::SansBold, FontPixels);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QRectF ink = glyphs.isEmpty() ? QRectF() : font.boundingRect(glyphs.front());
    const int k = Density();
    const int wantFirst = k, wantEnd = k + k * inkWidth;
    double scale = ink.width() > 0 ? inkWidth / ink.width() : 1.0;
    double left = 1 - ink.left() * scale;
    QImage best;
    int bestMiss = -1;
    for (int pass = 0; pass < FitPasses; ++pass) {
        // Whole device pixels keep the stems sharp.
        left = std::round(left * k) / k;
        QImage cov = DrawCoverage(text, font, inkWidth, scale, left);
        const auto [first, end] = InkColumns(cov);
        const int miss = first < 0 ? 0 : std::abs(first - wantFirst) + std::abs(end - wantEnd);
        if (bestMiss < 0 || miss < bestMiss) {
            best = cov;
            bestMiss = miss;
        }
        if (miss == 0)
            break;
        // The font units the drawn ink spans, put where the cell wants them.
        const double inkLeft = (double(first) / k - left) / scale;
        const double inkRight = (double(end) / k - left) / scale;
        scale = inkWidth / (inkRight - inkLeft);
        left = 1 - inkLeft * scale;
    }
    return best;
}

} // namespace

ArtPicture MakeGlyphSheet() {
    const std::vector<QRgb> ramp = GlyphRamp();
    QImage sheet = NewImage(GlyphSheetWidth(), GlyphRows * GlyphCellHeight, theme::Cream);
    for (int i = 0; i < GlyphRows * GlyphsPerRow; ++i) {
        const int width = GlyphWidths[i];
        char32_t ch = GlyphCharacter(i);
        if (ch == U' ')
            continue;
        if (ch == 0xAD)
            ch = U'-'; // the soft hyphen shows as a hyphen when it is drawn at all
        const QImage cov = GlyphCoverage(ch, width);
        const QRect cell = DeviceRect(QRect(GlyphLeft(i) - 1, (i / GlyphsPerRow) * GlyphCellHeight,
                                            width + 2, GlyphCellHeight));
        const int left = cell.left(), top = cell.top(), k = Density();
        // Ink stays inside its own columns: the separating columns are background.
        for (int y = 0; y < cell.height(); ++y)
            for (int x = k; x < cell.width() - k; ++x) {
                const int level =
                    std::clamp(static_cast<int>(std::lround(qRed(cov.pixel(x, y)) / 255.0 *
                                                            static_cast<double>(ramp.size() - 1))),
                               0, static_cast<int>(ramp.size()) - 1);
                sheet.setPixel(left + x, top + y, ramp[level]);
            }
    }
    ArtPicture pic{"07ma16bt", sheet, {ViewRect(sheet)}, false, 4};
    return pic;
}

} // namespace art
