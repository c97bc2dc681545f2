#pragma once
// Where the board's cells lie in the view, in view pixels: the one
// geometry that drawing, the mouse and accessibility all go by.

#include "game/CellTypes.h"
#include "platform/Rect.h"

#include <cstdint>

// A cell's box (its frame and the tile inside it); an empty rectangle for
// a cell outside the board.
TRect CellRect(const TCellPos& Cell);
// The cell whose box holds At; false in the gaps between blocks and off the board.
bool CellAt(const TPoint& At, TCellPos& Cell);
