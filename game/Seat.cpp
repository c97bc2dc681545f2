/*
 * Produces the move for three kinds of seat: two work it out during the call, the third hands out
 * what Push queued earlier.
 */
#include "game/Seat.h"

#include "game/CbgGame.h"
#include "game/PlayerEntry.h"

bool TComputerSeat::TakeMove(TCbgGame& Game, TCellPos& Cell) {
    int32_t Passes = 0;
    return Game.ChooseComputerCell(Cell, Passes);
}

bool TExpertSeat::TakeMove(TCbgGame& Game, TCellPos& Cell) {
    if (Game.FLevel[Game.FCurrentPlayer] == PerfectLevel)
        Cell = Game.FPerfect
                   .BestCell(TBitboard::FromBoard(Game.FBoard), Game.FCurrentPlayer,
                             Game.FExpertLimits)
                   .Cell;
    else
        Cell = Game.FExpert.BestCell(Game.FBoard, Game.FCurrentPlayer, Game.FExpertLimits).Cell;
    return true;
}

void TRemoteSeat::Push(const TCellPos& Cell) {
    // Queued before the call, so a TakeMove made from inside FArrived already finds the move.
    FMoves.push_back(Cell);
    if (FArrived)
        FArrived();
}

bool TRemoteSeat::TakeMove(TCbgGame& Game, TCellPos& Cell) {
    while (!FMoves.empty()) {
        const TCellPos C = FMoves.front();
        FMoves.pop_front();
        // The range is tested before the coordinates index FBoard; a move with X = 5 is counted
        // and the next one tried.
        const bool OnBoard = C.X >= 1 && C.X <= 4 && C.Y >= 1 && C.Y <= 4 && C.Q >= 1 && C.Q <= 4;
        if (OnBoard && Game.FBoard[C.X][C.Y][C.Q].Owner == TOwner::owEmpty) {
            Cell = C;
            return true;
        }
        ++FRefused;
    }
    return false;
}
