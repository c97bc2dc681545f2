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

// The number of cells in a set, inline (the baseline x86-64 set has no
// popcount instruction, and the builtin becomes a library call).
inline constexpr int CellCountOf(uint64_t X) {
    X = X - ((X >> 1) & 0x5555555555555555ULL);
    X = (X & 0x3333333333333333ULL) + ((X >> 2) & 0x3333333333333333ULL);
    X = (X + (X >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return int((X * 0x0101010101010101ULL) >> 56);
}
// Whether a set holds exactly two cells.
inline constexpr bool HoldsTwo(uint64_t X) {
    const uint64_t Rest = X & (X - 1);
    return Rest != 0 && (Rest & (Rest - 1)) == 0;
}

struct TBitboard {
    uint64_t Own[2] = {0, 0}; // [0] player 1, [1] player 2

    // The owners of Board; owners other than 1 and 2 count as empty.
    static TBitboard FromBoard(const TBoard& Board);
    uint64_t Occupied() const { return Own[0] | Own[1]; }
    uint64_t Empty() const { return ~Occupied(); }
};
