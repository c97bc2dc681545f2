#include "game/Hint.h"

#include "game/CbgGame.h"

bool HintCell(const TCbgGame& Game, TCellPos& Cell) {
    const TOwner Player = Game.FCurrentPlayer;
    if (!IsPlayer(Player))
        return false;
    const TBitboard Board = TBitboard::FromBoard(Game.FBoard);
    if (Board.Empty() == 0)
        return false;
    TSearchLimits Limits;
    Limits.Nodes = HintNodes;
    Cell = TExpertSearch().BestCell(Board, Player, Limits).Cell;
    return true;
}
