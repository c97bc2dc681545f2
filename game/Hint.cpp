#include "game/Hint.h"

#include "game/CbgGame.h"

#include <climits>

bool HintCell(const TCbgGame& Game, TCellPos& Cell) {
    const uint8_t Player = Game.FCurrentPlayer;
    if (Player != 1 && Player != 2)
        return false;
    TCandidates Candidates;
    int32_t MinPositive = INT32_MAX;
    const int32_t Best = TCbgGame::SelectionPass(Player == 1 ? Game.FScores1 : Game.FScores2,
                                                 INT32_MAX, MinPositive, Candidates);
    // A full board scores 0 everywhere; its candidates are occupied cells.
    if (Best <= 0 || Candidates.Count == 0)
        return false;
    Cell = Candidates.Cells[0];
    return true;
}
