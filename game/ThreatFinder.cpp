#include "game/ThreatFinder.h"

uint64_t TThreatFinder::WinningCells(const TBitboard& Board, uint8_t Player) {
    const int Mine = Player == owPlayer2 ? 1 : 0;
    return WinningCellsOf(LineMasks(), Board.Own[Mine], Board.Own[Mine ^ 1]);
}

uint64_t TThreatFinder::WinningCells(const TBoard& Board, uint8_t Player) {
    return WinningCells(TBitboard::FromBoard(Board), Player);
}
