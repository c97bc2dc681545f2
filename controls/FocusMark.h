#pragma once
// The keyboard's mark in the game's look: a bright yellow ring between dark
// lines, drawn into a picture surface so that it reads on the light ivory
// tiles, on both players' tiles and on every button alike.

#include "platform/Rect.h"

#include <cstdint>

class TPalette;
class TRK8ImageData;

struct TFocusMarkColours {
    uint8_t Dark = 0;
    uint8_t Bright = 0;
};

// The palette's entries nearest to the mark's two colours.
TFocusMarkColours FocusMarkColours(const TPalette& Palette);

// Rings just inside R: one dark line, BrightWidth bright lines, one dark line.
void DrawFocusMark(TRK8ImageData& Surface, const TRect& R, const TFocusMarkColours& Colours,
                   int32_t BrightWidth);
