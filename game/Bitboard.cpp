/*
 * Turns the game's table of lines through each cell into 64-bit masks, and a board into one set of
 * cells per player. The masks are built in two passes, first the distinct lines and then the list
 * of lines for each cell. LineMasks does this on its first call and returns the same object
 * afterwards; a line count other than 76 throws instead.
 */
#include "game/Bitboard.h"

#include "game/LineTable.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct TBuiltMasks : TLineMasks {
    TBuiltMasks() : TLineMasks{} {
        // Every line appears once per cell on it; keep each mask once, in
        // the order first met.
        int Count = 0;
        for (int Cell = 0; Cell < CellCount; ++Cell) {
            const TCellLines& Lines = LinesThrough(Cell);
            for (int L = 0; L < Lines.Count; ++L) {
                uint64_t Mask = 0;
                for (uint8_t C : Lines.Lines[L].Cells)
                    Mask |= CellBit(C);
                if (std::find(Line, Line + Count, Mask) != Line + Count)
                    continue;
                // Tested before the write, because Line has no room for a 77th mask.
                if (Count == WinningLineCount)
                    throw std::logic_error("the line table holds more than 76 lines");
                Line[Count++] = Mask;
            }
        }
        if (Count != WinningLineCount)
            throw std::logic_error("the line table holds fewer than 76 lines");
        // M &= M - 1 clears the lowest set bit, so a mask with bits 1 and 3 would give cell 1,
        // then cell 3.
        for (int L = 0; L < WinningLineCount; ++L)
            for (uint64_t M = Line[L]; M != 0; M &= M - 1) {
                const int Cell = __builtin_ctzll(M);
                Through[Cell][ThroughCount[Cell]++] = uint8_t(L);
            }
    }
};

} // namespace

const TLineMasks& LineMasks() {
    static const TBuiltMasks Masks;
    return Masks;
}

TBitboard TBitboard::FromBoard(const TBoard& Board) {
    TBitboard B;
    for (int Flat = 0; Flat < CellCount; ++Flat) {
        const TCellPos C = CellOfFlat(Flat);
        const TOwner Owner = Board[C.X][C.Y][C.Q].Owner;
        if (IsPlayer(Owner))
            B.Own[SlotOf(Owner) - 1] |= CellBit(Flat);
    }
    return B;
}
