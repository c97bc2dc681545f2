#pragma once
// Density: device pixels to one view pixel. The game lays everything out in
// view pixels; surfaces, device contexts and backing images of density k hold
// k x k device pixels for each, and these helpers are where positions cross over.

#include <cstdint>

#include "platform/Rect.h"

// The pictures exist at 1x, 2x and 3x.
constexpr int32_t MaxDensity = 3;

// Whether there are pictures at Density.
constexpr bool IsDrawingDensity(int32_t Density) {
    return Density >= 1 && Density <= MaxDensity;
}

// The density the game draws at on a screen of device pixel ratio Ratio: the
// next one up between densities (the image is scaled down smoothly); above
// three, for a whole ratio the densest one that divides it, so that the
// image is enlarged in whole blocks, else 3x scaled smoothly.
int32_t DensityForRatio(double Ratio);
// Whether Ratio is a whole number, within what screens report (2.0000001).
bool IsWholeRatio(double Ratio);

// The density pictures are drawn at in this process; 1 until it is set.
int32_t DrawingDensity();
// Throws std::invalid_argument outside 1 .. MaxDensity.
void SetDrawingDensity(int32_t Density);

inline TPoint DevicePoint(const TPoint& P, int32_t K) {
    return TPoint{P.X * K, P.Y * K};
}
inline TRect DeviceRect(const TRect& R, int32_t K) {
    return TRect{R.Left * K, R.Top * K, R.Right * K, R.Bottom * K};
}
// The view rectangle covering every device pixel of R.
TRect ViewRectCovering(const TRect& R, int32_t K);
