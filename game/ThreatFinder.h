#pragma once
// Threats: the empty cells where one more tile of a player completes a line
// of which that player already owns the other three cells. The search
// answers them exactly; the threat lens shows them.

#include "game/Bitboard.h"

#include <cstdint>

class TThreatFinder {
public:
    // Player 1 or 2; the cells as bits of flat indexes.
    static uint64_t WinningCells(const TBitboard& Board, TOwner Player);
    static uint64_t WinningCells(const TBoard& Board, TOwner Player);

    // The same for the player owning Mine against Theirs; inline, so the
    // search's copy for each processor level scans at that level's width.
    static uint64_t WinningCellsOf(const TLineMasks& Masks, uint64_t Mine, uint64_t Theirs) {
        uint64_t Cells = 0;
        for (const uint64_t Line : Masks.Line) {
            // Exactly one cell of the line is not mine, and nobody owns it.
            const uint64_t Rest = Line & ~Mine;
            if (Rest != 0 && (Rest & (Rest - 1)) == 0 && (Rest & Theirs) == 0)
                Cells |= Rest;
        }
        return Cells;
    }
};
