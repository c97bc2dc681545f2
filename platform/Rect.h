#pragma once
// Rectangles and points of the drawing code. Rectangles are half-open:
// Right and Bottom are the first column and line outside.

#include <cstdint>

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return TRect{left, top, right, bottom};
}

inline bool IsRectEmpty(const TRect& r) {
    return r.Left >= r.Right || r.Top >= r.Bottom;
}

// Writes the intersection of a and b to dst and tells whether it is non-empty.
// An empty intersection is always (0, 0, 0, 0), never an inverted rectangle.
inline bool IntersectRect(TRect& dst, const TRect& a, const TRect& b) {
    TRect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top,
            a.Right < b.Right ? a.Right : b.Right, a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
    if (IsRectEmpty(r) || IsRectEmpty(a) || IsRectEmpty(b)) {
        dst = TRect{};
        return false;
    }
    dst = r;
    return true;
}
