/*
 * Picks the palette entries closest to two fixed colours and draws nested one-pixel rings with
 * them. The cache repeats the search only when the entry count or the entries differ from the last
 * call. DrawFocusMark takes the resulting indices, so they must come from the palette the surface
 * is shown with.
 */
#include "controls/FocusMark.h"

#include "platform/Palette.h"
#include "surfaces/RK8ImageData.h"

#include <limits>

namespace {

struct TColour {
    int32_t Red, Green, Blue;
};
constexpr TColour MarkDark{24, 16, 10};
constexpr TColour MarkBright{255, 236, 24};

uint8_t NearestEntry(const TPalette& Palette, const TColour& C) {
    uint8_t best = 0;
    int32_t bestDistance = std::numeric_limits<int32_t>::max();
    for (uint16_t i = 0; i < Palette.Count(); ++i) {
        const TPaletteEntry& e = Palette.Entries()[i];
        const int32_t dr = e.Red - C.Red, dg = e.Green - C.Green, db = e.Blue - C.Blue;
        const int32_t distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index among equally near entries; an empty
        // palette gives 0.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<uint8_t>(i);
        }
    }
    return best;
}

// A one-pixel ring along the inside of R.
void Ring(TRK8ImageData& Surface, const TRect& R, uint8_t Index) {
    // Repeated insets can shrink a small rectangle to nothing or turn it inside out; such a ring
    // is skipped.
    if (R.Right - R.Left < 1 || R.Bottom - R.Top < 1)
        return;
    Surface.FillRect(TRect{R.Left, R.Top, R.Right, R.Top + 1}, Index);
    Surface.FillRect(TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, Index);
    Surface.FillRect(TRect{R.Left, R.Top, R.Left + 1, R.Bottom}, Index);
    Surface.FillRect(TRect{R.Right - 1, R.Top, R.Right, R.Bottom}, Index);
}

TRect Inset(const TRect& R, int32_t By) {
    return TRect{R.Left + By, R.Top + By, R.Right - By, R.Bottom - By};
}

} // namespace

TFocusMarkColours FocusMarkColours(const TPalette& Palette) {
    return {NearestEntry(Palette, MarkDark), NearestEntry(Palette, MarkBright)};
}

const TFocusMarkColours& TFocusMarkColourCache::For(const TPalette& Palette) {
    if (!FKnown || FCount != Palette.Count() || FEntries != Palette.Entries()) {
        FColours = FocusMarkColours(Palette);
        FCount = Palette.Count();
        FEntries = Palette.Entries();
        FKnown = true;
    }
    return FColours;
}

void DrawFocusMark(TRK8ImageData& Surface, const TRect& R, const TFocusMarkColours& Colours,
                   int32_t BrightWidth) {
    Ring(Surface, R, Colours.Dark);
    // With BrightWidth 2 the rings lie at insets 0 (dark), 1 and 2 (bright) and 3 (dark), so the
    // mark takes four pixels on each side.
    for (int32_t i = 1; i <= BrightWidth; ++i)
        Ring(Surface, Inset(R, i), Colours.Bright);
    Ring(Surface, Inset(R, BrightWidth + 1), Colours.Dark);
}
