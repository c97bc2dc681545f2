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

// Owners of a cell. A player's owner value is also its number and the number
// of its slot, so it indexes the slot arrays (TRangeArray takes it as it is).
enum class TOwner : uint8_t { owEmpty = 0, owPlayer1 = 1, owPlayer2 = 2 };

constexpr bool IsPlayer(TOwner Owner) {
    return Owner == TOwner::owPlayer1 || Owner == TOwner::owPlayer2;
}
// The slot number 1 or 2 of a player, 0 for nobody.
constexpr uint8_t SlotOf(TOwner Player) {
    return uint8_t(Player);
}
constexpr TOwner PlayerOfSlot(uint8_t Slot) {
    return Slot == 1 || Slot == 2 ? TOwner(Slot) : TOwner::owEmpty;
}

// Picture: 1..4, 0 for a cell without one.
struct TBoardCell {
    TOwner Owner = TOwner::owEmpty;
    uint8_t Picture = 0;
    friend bool operator==(const TBoardCell&, const TBoardCell&) = default;
};

// Flat cell indexes 0..63 count X outermost, then Y, then Q, as a TCellGrid
// lies in memory, so a flat index also addresses a grid's cells directly.
constexpr int CellCount = 64;
constexpr int FlatCell(int X, int Y, int Q) {
    return (X - 1) * 16 + (Y - 1) * 4 + (Q - 1);
}
constexpr int FlatOfCell(const TCellPos& Cell) {
    return FlatCell(Cell.X, Cell.Y, Cell.Q);
}
constexpr TCellPos CellOfFlat(int Flat) {
    return TCellPos{uint8_t(Flat / 16 + 1), uint8_t(Flat / 4 % 4 + 1), uint8_t(Flat % 4 + 1)};
}

template <typename T> using TCellGrid = TRangeArray<TRangeArray<TRangeArray<T, 1, 4>, 1, 4>, 1, 4>;

using TBoard = TCellGrid<TBoardCell>;
using TScores = TCellGrid<int32_t>;
using TWeights = TRangeArray<int32_t, 1, 81>;
using TMarkCells = TRangeArray<TCellPos, 1, 4>;
