#pragma once
// The keyboard's mark in the game's look: a bright yellow ring between dark
// lines, drawn into a picture surface so that it reads on the light ivory
// tiles, on both players' tiles and on every button alike.

#include "platform/Palette.h"
#include "platform/Rect.h"

#include <cstdint>

class TRK8ImageData;

struct TFocusMarkColours {
    uint8_t Dark = 0;
    uint8_t Bright = 0;
};

// The palette's entries nearest to the mark's two colours.
TFocusMarkColours FocusMarkColours(const TPalette& Palette);

// FocusMarkColours of the palette last asked about, searched again only for
// other colours. It compares the colours, not the palette's address: a
// library opened again may build its palette where the old one was.
class TFocusMarkColourCache {
public:
    const TFocusMarkColours& For(const TPalette& Palette);

private:
    bool FKnown = false;
    uint16_t FCount = 0;
    TPaletteEntries FEntries{};
    TFocusMarkColours FColours;
};

// Rings just inside R: one dark line, BrightWidth bright lines, one dark line.
void DrawFocusMark(TRK8ImageData& Surface, const TRect& R, const TFocusMarkColours& Colours,
                   int32_t BrightWidth);
