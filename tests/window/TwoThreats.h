#pragma once
// A game of two people in which both have a line of three to complete.

#include "window/Cbg_main.h"

// Player 1 holds three of the row Y = 1, Q = 1 and player 2 two of the
// column X = 4, Q = 1 with cell 411 open, so the lens marks 411 for player
// 1; player 2 is to move.
inline void PlayTwoThreats(TFormCBG& F) {
    F.Game().SetPlayerEntry(1, "Ann");
    F.Game().SetPlayerEntry(2, "Bob");
    F.Game().StartButtonClick();
    for (const TCellPos& C : {TCellPos{1, 1, 1}, {4, 2, 1}, {2, 1, 1}, {4, 3, 1}, {3, 1, 1}})
        F.Game().HumanMove(C);
}
