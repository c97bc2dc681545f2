#pragma once
// TBoardCursor: the keyboard's place on the board. The board's 64 cells are
// seen as one grid of 8 columns and 8 rows across the blocks, so the arrows
// step from a block's right-hand cell into the next block's left-hand one.

#include "game/CellTypes.h"

#include <cstdint>

class TBoardCursor {
public:
    static constexpr int32_t GridSize = 8;

    // Starts on the top-left cell: block 1, 1, quadrant 1.
    TBoardCursor() = default;

    int32_t Column() const { return FColumn; }
    int32_t Row() const { return FRow; }
    TCellPos Cell() const { return CellAt(FColumn, FRow); }

    // Steps for an arrow key, Home or End (a Qt::Key). False when the cursor
    // stays: another key, or a step that would leave the board.
    bool Move(int Key);
    // Places the cursor on a grid cell; false when it stays (outside, or
    // already there).
    bool MoveTo(int32_t Column, int32_t Row);

    static TCellPos CellAt(int32_t Column, int32_t Row);
    static int32_t ColumnOf(const TCellPos& Cell);
    static int32_t RowOf(const TCellPos& Cell);

private:
    int32_t FColumn = 0;
    int32_t FRow = 0;
};
