#include "game/Hint.h"

#include "game/CbgGame.h"
#include "game/ExpertSearch.h"

bool HintCell(const TCbgGame& Game, TCellPos& Cell) {
    const uint8_t Player = Game.FCurrentPlayer;
    if (Player != 1 && Player != 2)
        return false;
    const TBitboard Board = TBitboard::FromBoard(Game.FBoard);
    if (Board.Empty() == 0)
        return false;
    TExpertSearch Search;
    Cell = Search.BestCell(Board, Player, TSearchLimits{HintThinkMs, 0}).Cell;
    return true;
}
