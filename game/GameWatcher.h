#pragma once
// IGameWatcher: told what happens in a game, after the game has done it.
// Any number of watchers (the records, sounds, a peer on the network) are
// added to a game; each overrides what it cares about. A watcher must not
// be added or removed while it is being told something.

#include "game/CellTypes.h"
#include "game/GameValues.h"

class IGameWatcher {
public:
    virtual ~IGameWatcher() = default;
    // Start began a game: the board is empty, player 1 to move.
    virtual void GameStarted() {}
    // Player's tile was put on Cell, by any kind of seat or by redo; before
    // GameFinished when the move ended the game.
    virtual void MoveMade(const TCellPos&, TOwner) {}
    // Undo took Player's move on Cell back.
    virtual void MoveTakenBack(const TCellPos&, TOwner) {}
    // Player is to move now (NobodyToMove outside a game).
    virtual void TurnChanged(TOwner) {}
    // The game ended: wnNone a draw, a player's win, or wnAbandoned (Exit
    // during a game).
    virtual void GameFinished(TWinner) {}
    // Undo reopened a game that had ended with Winner, taking that result back.
    virtual void GameReopened(TWinner) {}
};
