#include "controls/RK8FontMetrics.h"

namespace {

// Ink widths in code order: 32..127, then 160..255, 32 glyphs per picture row.
constexpr uint8_t GameFontWidths[GlyphCount] = {
    4,  3,  5,  10, 8,  20, 14, 3,  6,  5,  9,  12, 4,  6,  4,  9,
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 5,  5,  14, 13, 13, 7, // 32..63
    17, 13, 9,  12, 14, 9,  9,  15, 14, 3,  7,  12, 8,  18, 14, 16,
    10, 16, 12, 8,  12, 14, 12, 21, 12, 11, 10, 5,  8,  5,  14, 11, // 64..95
    5,  9,  10, 8,  11, 9,  6,  10, 10, 3,  4,  10, 3,  16, 10, 12,
    10, 10, 7,  6,  5,  9,  10, 16, 9,  10, 9,  7,  9,  7,  15, 8, // 96..127
    5,  3,  9,  11, 11, 13, 4,  8,  8,  15, 7,  6,  14, 6,  15, 7,
    6,  12, 6,  6,  4,  12, 11, 4,  6,  4,  7,  7,  17, 15, 17, 6, // 160..191
    13, 13, 13, 13, 13, 13, 13, 13, 9,  9,  9,  9,  5,  4,  5,  5,
    14, 14, 16, 16, 16, 16, 16, 11, 16, 13, 13, 13, 13, 11, 9,  9, // 192..223
    8,  8,  8,  8,  8,  8,  15, 7,  8,  8,  8,  8,  4,  5,  4,  5,
    11, 10, 11, 11, 11, 11, 11, 13, 11, 9,  9,  9,  9,  9,  10, 9, // 224..255
};

// Cells are packed from column 0 of each row with one blank column on either
// side of the ink, so the left edges follow from the widths.
constexpr TRK8FontMetrics MakeGameFont() {
    TRK8FontMetrics m;
    m.CellHeight = 25;
    m.RowPitch = 25;
    uint16_t left = 1;
    for (int i = 0; i < GlyphCount; ++i) {
        if (i % GlyphsPerRow == 0)
            left = 1;
        m.Glyphs[i].GlyphLeft = left;
        m.Glyphs[i].GlyphWidth = GameFontWidths[i];
        left = static_cast<uint16_t>(left + GameFontWidths[i] + 2);
    }
    return m;
}

constexpr TRK8FontMetrics GameFont = MakeGameFont();

} // namespace

const TRK8FontMetrics& GameFontMetrics() {
    return GameFont;
}
