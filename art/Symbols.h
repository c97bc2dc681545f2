#pragma once
// The sixteen pictures of the four tile sets: shapes, card suits, fruit, weather.

#include <QPainter>
#include <QRectF>

namespace art {

constexpr int TileSetCount = 4;
constexpr int PicturesPerSet = 4;

// Draws picture `picture` (0..3) of tile set `set` (0..3) into `box`. Every picture
// carries a dark outline and a light halo, so it reads on any tile colour.
void DrawSymbol(QPainter& p, int set, int picture, const QRectF& box, bool halo = true);

} // namespace art
