#pragma once
// Threats: the empty cells where one more tile of a player completes a line
// of which that player already owns the other three cells. The search
// answers them exactly; the threat lens shows them.

#include "game/Bitboard.h"

#include <cstdint>

class TThreatFinder {
public:
    // Player 1 or 2; the cells as bits of flat indexes.
    static uint64_t WinningCells(const TBitboard& Board, uint8_t Player);
    static uint64_t WinningCells(const TBoard& Board, uint8_t Player);
};
