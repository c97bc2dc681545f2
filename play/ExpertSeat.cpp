#include "play/ExpertSeat.h"

#include "game/CbgGame.h"
#include "game/PlayerEntry.h"

void TWorkerExpertSeat::TurnChanged(const TCbgGame& Game) {
    const uint8_t Level = IsPlayer(Game.FCurrentPlayer) ? Game.FLevel[Game.FCurrentPlayer] : 0;
    const bool Due = Game.FGameState == TGameState::gsPlaying && !Game.FRulesMode &&
                     Game.FComputerToMove && IsPlayer(Game.FCurrentPlayer) &&
                     (Level == ExpertLevel || Level == PerfectLevel);
    if (Due)
        FWorker.Start(Game.FBoard, Game.FCurrentPlayer, Game.FExpertLimits, Level == PerfectLevel);
    else
        FWorker.Cancel();
}

bool TWorkerExpertSeat::TakeMove(TCbgGame& Game, TCellPos& Cell) {
    // Without a search for this position (never in a normal pause), one
    // stopped at once answers without holding up the window; Start keeps
    // the one under way for it.
    FWorker.Start(Game.FBoard, Game.FCurrentPlayer, Game.FExpertLimits,
                  Game.FLevel[Game.FCurrentPlayer] == PerfectLevel);
    const std::optional<TCellPos> Found = FWorker.Take(Game.FBoard, Game.FCurrentPlayer);
    if (!Found)
        return false;
    Cell = *Found;
    return true;
}
