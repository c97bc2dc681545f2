/*
 * Compares a small snapshot of the game with the one from the previous Update and plays sounds for
 * what differs. The snapshot is replaced before a sound is chosen, so a change counts once. A win
 * carries over between calls: FWinDue holds it until the flash lights the line or the game is no
 * longer over.
 */
#include "play/GameSounds.h"

TGameSounds::TLook TGameSounds::LookOf(const TCbgGame& Game, bool HintShown) {
    return {Game.FHistory.Applied(), Game.FGameState,      Game.FWinner,     Game.FRulesMode,
            Game.FExample,           Game.FExampleCounter, Game.FFlashPhase, HintShown};
}

void TGameSounds::Update(const TCbgGame& Game, bool HintShown) {
    const TLook now = LookOf(Game, HintShown);
    if (!FSeen) {
        FSeen = true;
        FLast = now;
        return;
    }
    const TLook was = FLast;
    FLast = now;
    // The rules page keeps the game aside and gives it back: neither is a
    // move, a new game or a result.
    if (now.Rules || was.Rules) {
        // The sounds must follow ExampleBlocks in the order the examples follow exBlockLines,
        // since the offset from one is added to the other.
        if (now.Rules && now.Example != TExample::exNone &&
            (now.Example != was.Example || now.ExampleCount != was.ExampleCount))
            FPlay(static_cast<TEventSound>(static_cast<int>(TEventSound::ExampleBlocks) +
                                           static_cast<int>(now.Example) -
                                           static_cast<int>(TExample::exBlockLines)));
        return;
    }
    // Tested before Undo because a new game also lowers the count, say from 12 to 0; taking back
    // the first move of a running game leaves the state alone and plays Undo.
    if (was.State != TGameState::gsPlaying && now.State == TGameState::gsPlaying &&
        now.Moves == 0) {
        FPlay(TEventSound::NewGame);
    } else if (now.Moves < was.Moves) {
        FPlay(TEventSound::Undo);
    } else if (now.Moves > was.Moves) {
        const TMoveRecord& last = Game.FHistory.Moves()[now.Moves - 1];
        FPlay(Game.FIsComputer[last.Player]      ? TEventSound::ComputerMove
              : last.Player == TOwner::owPlayer1 ? TEventSound::PlaceSeat1
                                                 : TEventSound::PlaceSeat2);
    }
    // Separate from the move sounds, so a last tile that draws the game plays both.
    if (was.State != TGameState::gsOver && now.State == TGameState::gsOver) {
        if (now.Winner == TWinner::wnNone)
            FPlay(TEventSound::Draw);
        FWinDue = now.Winner == TWinner::wnPlayer1 || now.Winner == TWinner::wnPlayer2;
    }
    if (now.State != TGameState::gsOver)
        FWinDue = false;
    // The step that drew the line highlighted turned the phase to the normal look.
    if (FWinDue && Game.FFlashing && !was.FlashPhase && now.FlashPhase) {
        FWinDue = false;
        FPlay(TEventSound::Win);
    }
    if (!was.Hint && now.Hint)
        FPlay(TEventSound::Hint);
}
