/*
 * Keeps one bit mask of winning cells per player and reports which cells differ after a refresh;
 * hiding the marks counts as two empty masks, so the old ones get redrawn.
 */
#include "play/ThreatLens.h"

#include "game/CbgGame.h"
#include "game/ThreatFinder.h"

uint64_t TThreatLens::Refresh(const TCbgGame& Game) {
    const bool Shown = FOn && Game.FGameState == TGameState::gsPlaying && !Game.FRulesMode;
    if (!FStale && Shown == FShown)
        return 0;
    FStale = false;
    FShown = Shown;
    uint64_t Now[2] = {0, 0};
    if (Shown) {
        const TBitboard Board = TBitboard::FromBoard(Game.FBoard);
        Now[0] = TThreatFinder::WinningCells(Board, TOwner::owPlayer1);
        Now[1] = TThreatFinder::WinningCells(Board, TOwner::owPlayer2);
    }
    // Masks 0110 before and 0011 now give 0101: one mark gone, one new.
    const uint64_t Changed = (Now[0] ^ FMarked[0]) | (Now[1] ^ FMarked[1]);
    FMarked[0] = Now[0];
    FMarked[1] = Now[1];
    return Changed;
}

TRect TThreatLens::MarkRect(int32_t Left, int32_t Top, int32_t TileSize, TOwner Player) {
    const int32_t Near = MarkInset;
    // For a tile of 40 this is 27, so the mark ends at 37.
    const int32_t Far = TileSize - MarkInset - MarkSize;
    const int32_t X = Left + (Player == TOwner::owPlayer2 ? Far : Near);
    const int32_t Y = Top + (Player == TOwner::owPlayer2 ? Far : Near);
    return TRect{X, Y, X + MarkSize, Y + MarkSize};
}
