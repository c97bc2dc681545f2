#pragma once
// The fixed tables of the board: the picture on every cell and the pictures
// that the rules page uses for its picture-line examples.

#include "game/CellTypes.h"

#include <cstdint>

// 64 picture numbers, Y outermost, then X, then Q innermost; 0 is a cell
// without a picture (one in each of the twelve border blocks). This order is
// the table's alone: read it through CellPicture.
extern const uint8_t BoardPictures[64];

uint8_t CellPicture(int X, int Y, int Q);

// [X][Y][P]: the quadrant of block (X, Y) showing picture P, 0 when the block
// lacks it. Derived once from BoardPictures.
const TCellGrid<uint8_t>& PictureQuadrants();

// Indexed 0..19: entries 2(X-1), 2(X-1)+1 are the pictures that make picture
// columns in block column X; 6+2Y, 6+2Y+1 those of block row Y; 16, 17 the
// diagonal's; 18, 19 the anti-diagonal's.
extern const uint8_t ExamplePictures[20];
