#include "game/Hint.h"

#include "game/CbgGame.h"

bool HintCell(TCbgGame& Game, TCellPos& Cell) {
    const uint8_t Player = Game.FCurrentPlayer;
    if (Player != owPlayer1 && Player != owPlayer2)
        return false;
    bool Empty = false;
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                Empty = Empty || Game.FBoard[X][Y][Q].Owner == owEmpty;
    if (!Empty)
        return false;
    TSearchLimits Limits;
    Limits.Nodes = HintNodes;
    Cell = Game.FExpert.BestCell(Game.FBoard, Player, Limits).Cell;
    return true;
}
