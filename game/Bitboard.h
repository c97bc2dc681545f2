#pragma once
// The board as two 64-bit sets of cells, one per player, for the search and
// the threat finder: bit I is the cell with flat index I (FlatCell's order).
// The 76 winning lines are masks of four bits, derived from the game's own
// line table, so the two can never disagree about what a line is.

#include "game/CellTypes.h"

#include <cstdint>

inline constexpr int WinningLineCount = 76;
inline constexpr int MaxLinesThroughCell = 7;

struct TLineMasks {
    uint64_t Line[WinningLineCount];
    // The numbers of the lines through each flat cell.
    uint8_t Through[CellCount][MaxLinesThroughCell];
    uint8_t ThroughCount[CellCount];
};

// Built once, at first use.
const TLineMasks& LineMasks();

inline constexpr uint64_t CellBit(int Flat) {
    return uint64_t(1) << Flat;
}

struct TBitboard {
    uint64_t Own[2] = {0, 0}; // [0] player 1, [1] player 2

    // The owners of Board; owners other than 1 and 2 count as empty.
    static TBitboard FromBoard(const TBoard& Board);
    uint64_t Occupied() const { return Own[0] | Own[1]; }
    uint64_t Empty() const { return ~Occupied(); }
};
