#pragma once
// Compiled-in glyph metrics of the bitmap fonts. The font picture stores only
// pixels; where each glyph lies in it comes from one of these records.

#include <array>
#include <cstdint>

struct TRK8GlyphEntry {
    uint16_t GlyphLeft = 0; // first ink column in the picture
    uint8_t GlyphWidth = 0; // ink width in pixels
    uint8_t Spare = 0;
};
static_assert(sizeof(TRK8GlyphEntry) == 4);

constexpr int GlyphCount = 192;
constexpr int GlyphsPerRow = 32;

struct TRK8FontMetrics {
    int32_t CellHeight = 0;
    int32_t RowPitch = 0;
    std::array<TRK8GlyphEntry, GlyphCount> Glyphs{};
};

// Glyph index of a character code, or -1 for a code without a glyph. The two
// codes 138 and 154 are drawn from the slots of 127 and 160.
constexpr int GlyphIndex(uint8_t Code) {
    int c = Code;
    if (c == 138)
        c = 127;
    else if (c == 154)
        c = 160;
    if (c >= 32 && c <= 127)
        return c - 32;
    if (c >= 160)
        return c - 64;
    return -1;
}

// The record of the game's font "07ma16bt", registered in slot 7.
const TRK8FontMetrics& GameFontMetrics();
