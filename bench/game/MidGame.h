#pragma once
// The position both game benchmarks measure from: a fresh game twelve moves
// in, so scores vary and the search meets threats as they do in play.

#include "game/CbgGame.h"

inline void PlayMidGame(TCbgGame& Game) {
    Game.ResetGame();
    Game.StartButtonClick();
    for (const TCellPos& C : {TCellPos{1, 1, 1},
                              {4, 4, 2},
                              {2, 1, 3},
                              {3, 2, 4},
                              {1, 3, 1},
                              {2, 4, 4},
                              {4, 1, 2},
                              {3, 2, 1},
                              {1, 4, 3},
                              {2, 3, 4},
                              {3, 1, 4},
                              {4, 2, 2}})
        Game.CarryOutMove(C);
}
