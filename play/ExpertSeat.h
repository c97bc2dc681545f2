#pragma once
// TWorkerExpertSeat: the Expert and the Perfect level for a game with a window. Its search runs on
// the worker thread while its pause lasts, so the window never waits; any
// other change of turn or board stops it. Set as the game's Expert seat.

#include "game/Seat.h"
#include "play/ExpertWorker.h"

class TWorkerExpertSeat : public ISeat {
public:
    explicit TWorkerExpertSeat(TExpertWorker& Worker) : FWorker(Worker) {}

    bool IsLocalPerson() const override { return false; }
    // Starts the search when the Expert's pause runs in a game, else stops it.
    void TurnChanged(const TCbgGame& Game) override;
    // The answer of the search made for this position.
    bool TakeMove(TCbgGame& Game, TCellPos& Cell) override;

private:
    TExpertWorker& FWorker;
};
