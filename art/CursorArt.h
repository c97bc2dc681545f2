#pragma once
// The two pointing-hand cursors, 32 x 32 with alpha, and their hot spots.

#include <QImage>
#include <QPoint>

namespace art {

constexpr QPoint Cursor3000HotSpot{13, 7};
constexpr QPoint Cursor3001HotSpot{12, 5};

// The hand with its fingertip at `tip`; `pressing` draws the finger tapping.
QImage HandCursor(QPoint tip, bool pressing);

} // namespace art
