#pragma once
// TGameSounds: which event sound the game calls for. The window shows it
// the game after every flush of the view, where the screen reader hears of
// the same change; from what changed since the last look it plays: a tile
// put (its slot's click, or the computer's sound), a move taken back, a
// new game, a draw at once and a win with the first highlight of the
// winning line's flash, a hint shown and each line a rules-page example
// lights. A click that does nothing is told by the window itself.

#include "game/CbgGame.h"
#include "sound/EventSounds.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TGameSounds {
public:
    explicit TGameSounds(std::function<void(TEventSound)> Play) : FPlay(std::move(Play)) {}

    // The game as it stands after a flush; HintShown while the hint's cell
    // flashes. The first look only sets where the changes count from.
    void Update(const TCbgGame& Game, bool HintShown);
    // A click on the board refused: the cell is taken, or it is not the
    // player's turn.
    void Refused() { FPlay(TEventSound::Refused); }

private:
    struct TLook {
        size_t Moves = 0;
        TGameState State = TGameState::gsIdle;
        TWinner Winner = TWinner::wnNone;
        bool Rules = false;
        TExample Example = TExample::exNone;
        int32_t ExampleCount = -1;
        bool FlashPhase = false;
        bool Hint = false;
    };
    static TLook LookOf(const TCbgGame& Game, bool HintShown);

    std::function<void(TEventSound)> FPlay;
    TLook FLast;
    bool FSeen = false;
    // A win waits for the flash to light its line.
    bool FWinDue = false;
};
