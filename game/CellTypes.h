#pragma once
// Cell addresses and cell states of the board, and the grids built of them.

#include "game/RangeArray.h"

#include <cstdint>

// X: block column 1..4 from the left; Y: block row 1..4 from the top;
// Q: quadrant in the block, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
struct TCellPos {
    uint8_t X = 0;
    uint8_t Y = 0;
    uint8_t Q = 0;
    friend bool operator==(const TCellPos&, const TCellPos&) = default;
};

// Owner: 0 empty, 1 or 2 the player; 3 (the highlight tile) only for the
// duration of one drawing call. Picture: 1..4, 0 for a cell without one.
struct TBoardCell {
    uint8_t Owner = 0;
    uint8_t Picture = 0;
    friend bool operator==(const TBoardCell&, const TBoardCell&) = default;
};

// A pixel position in the board view, as the view reports a cell's corner.
struct TCellPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TCellPoint&, const TCellPoint&) = default;
};

template <typename T> using TCellGrid = TRangeArray<TRangeArray<TRangeArray<T, 1, 4>, 1, 4>, 1, 4>;

using TBoard = TCellGrid<TBoardCell>;
using TScores = TCellGrid<int32_t>;
using TWeights = TRangeArray<int32_t, 1, 81>;
using TMarkCells = TRangeArray<TCellPos, 1, 4>;
