/*
 * Keeps the one drawing density the process uses, picks a density from 1 to 3 for a screen's
 * ratio, and rounds device rectangles outward to whole view pixels.
 */
#include "platform/Density.h"

#include <cmath>
#include <stdexcept>

namespace {

int32_t drawingDensity = 1;

// Floor and ceiling of a division for negative numbers too.
int32_t FloorDiv(int32_t A, int32_t B) {
    // Plain division truncates toward zero; for -7 and 3 this gives -(9 / 3) = -3, not -2. B must
    // be positive.
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}
int32_t CeilDiv(int32_t A, int32_t B) {
    return -FloorDiv(-A, B);
}

// A hair above a whole ratio is that ratio: screens report 2.0000001.
constexpr double RatioTolerance = 1e-3;

} // namespace

bool IsWholeRatio(double Ratio) {
    return std::abs(Ratio - std::round(Ratio)) <= RatioTolerance;
}

int32_t DensityForRatio(double Ratio) {
    // The negated test also sends a NaN ratio to 1.
    if (!(Ratio > 1 + RatioTolerance))
        return 1;
    const auto up = static_cast<int32_t>(std::ceil(Ratio - RatioTolerance));
    if (up <= MaxDensity)
        return up;
    if (!IsWholeRatio(Ratio))
        return MaxDensity;
    const auto whole = static_cast<int32_t>(std::lround(Ratio));
    // Ratio 4 gives 2 and 6 gives 3; 5 has no divisor here and ends at 3.
    for (int32_t k = MaxDensity; k > 1; --k)
        if (whole % k == 0)
            return k;
    return MaxDensity;
}

int32_t DrawingDensity() {
    return drawingDensity;
}

void SetDrawingDensity(int32_t Density) {
    if (!IsDrawingDensity(Density))
        throw std::invalid_argument("SetDrawingDensity: no pictures at that density");
    drawingDensity = Density;
}

TRect ViewRectCovering(const TRect& R, int32_t K) {
    return TRect{FloorDiv(R.Left, K), FloorDiv(R.Top, K), CeilDiv(R.Right, K),
                 CeilDiv(R.Bottom, K)};
}
