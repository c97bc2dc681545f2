#pragma once
// For every cell, the winning lines through it as flat cell indexes, so the
// score correction and the win test after a move touch only those cells.
// Internal to the game core; derived once from the constant picture table.

#include "game/CellTypes.h"
#include "game/GameValues.h"

#include <cstdint>

struct TLineThrough {
    TWinKind Kind;     // TWinKind::wkRow .. TWinKind::wkPictureAntiDiagonal
    uint8_t Cells[4];  // flat indexes in line order
    uint8_t MovedAt;   // position 0..3 of the cell the table entry belongs to
    uint8_t Others[3]; // the other three cells, whose scores a move there corrects
};

struct TCellLines {
    uint8_t Count; // 3 to 6 lines
    TLineThrough Lines[7];
};

// The lines through the cell with flat index Cell (0..63).
const TCellLines& LinesThrough(int Cell);
