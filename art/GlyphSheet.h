#pragma once
// The game's bitmap font picture "07ma16bt": six rows of 32 glyph cells, 25 pixels
// apart, each cell one background column wider than its ink on both sides.

#include "art/ArtPicture.h"

#include <QColor>
#include <array>
#include <cstdint>
#include <vector>

namespace art {

constexpr int GlyphRows = 6;
constexpr int GlyphsPerRow = 32;
constexpr int GlyphCellHeight = 25;

// Ink width of every glyph index 0..191 (codes 32..127 and 160..255).
extern const std::array<uint8_t, GlyphRows * GlyphsPerRow> GlyphWidths;

// First ink column of a glyph: cells are packed from x = 0 in each row.
int GlyphLeft(int glyphIndex);
// Width of the picture: the widest row of cells.
int GlyphSheetWidth();
// The character a glyph index shows (two slots hold the caron letters).
char32_t GlyphCharacter(int glyphIndex);

// The ramp from background to ink the glyphs are drawn with; entry 0 is the
// background. All of them go into the palette exactly.
std::vector<QRgb> GlyphRamp();

ArtPicture MakeGlyphSheet();

} // namespace art
