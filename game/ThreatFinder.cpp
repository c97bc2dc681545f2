#include "game/ThreatFinder.h"

uint64_t TThreatFinder::WinningCells(const TBitboard& Board, uint8_t Player) {
    const uint64_t Mine = Board.Own[Player == owPlayer2 ? 1 : 0];
    const uint64_t Theirs = Board.Own[Player == owPlayer2 ? 0 : 1];
    const TLineMasks& Masks = LineMasks();
    uint64_t Cells = 0;
    for (const uint64_t Line : Masks.Line) {
        // Exactly one cell of the line is not mine, and nobody owns it.
        const uint64_t Rest = Line & ~Mine;
        if (Rest != 0 && (Rest & (Rest - 1)) == 0 && (Rest & Theirs) == 0)
            Cells |= Rest;
    }
    return Cells;
}

uint64_t TThreatFinder::WinningCells(const TBoard& Board, uint8_t Player) {
    return WinningCells(TBitboard::FromBoard(Board), Player);
}
