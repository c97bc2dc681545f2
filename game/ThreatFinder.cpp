/*
 * Picks the two masks that WinningCellsOf scans; a Player other than owPlayer2 is treated as
 * player 1.
 */
#include "game/ThreatFinder.h"

uint64_t TThreatFinder::WinningCells(const TBitboard& Board, TOwner Player) {
    const int Mine = Player == TOwner::owPlayer2 ? 1 : 0;
    return WinningCellsOf(LineMasks(), Board.Own[Mine], Board.Own[Mine ^ 1]);
}

uint64_t TThreatFinder::WinningCells(const TBoard& Board, TOwner Player) {
    return WinningCells(TBitboard::FromBoard(Board), Player);
}
