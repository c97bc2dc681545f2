#pragma once
#include "platform/Rect.h"

// R's size with its top-left corner at P; neither normalised nor clipped.
inline TRect RectAtPoint(const TRect& R, const TPoint& P) {
    return TRect{P.X, P.Y, P.X + R.Right - R.Left, P.Y + R.Bottom - R.Top};
}
