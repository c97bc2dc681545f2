#pragma once
// The board: the picture tiles of every owner, the frame under each tile, the view's
// background and the wallpaper around the view.

#include "art/ArtPicture.h"

#include <QPainter>

namespace art {

constexpr int TileSize = 32;
enum Owner { Empty = 0, Player1 = 1, Player2 = 2, Highlight = 3 };

// A 32 x 32 tile face of `owner` at `r`, without its picture.
void DrawTileFace(QPainter& p, const QRect& r, int owner);

ArtPicture MakeTileSet();   // "tileset2"
ArtPicture MakeEurobox();   // "eurobox"
ArtPicture MakePanel();     // "panel", without the title
ArtPicture MakeWallpaper(); // "tile"

// The panel as drawn, for the pictures that sit on it and copy its look at their edges.
const QImage& PanelImage();

} // namespace art
