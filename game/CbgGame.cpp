// Construction, and the game's view, watchers and seats.

#include "game/CbgGame.h"

#include "game/PlayerEntry.h"

#include <algorithm>

TCbgGame::TCbgGame() {
    BuildWeightTables();
    InitBoard();
}

std::string TCbgGame::GetPlayerEntry(uint8_t Slot) const {
    return Slot == 1 || Slot == 2 ? FPlayerEntry[Slot] : std::string();
}

// FView is never null, so the game calls its view without testing it.
void TCbgGame::SetView(ICbgView* View) {
    FView = View ? View : &FNullView;
}

// A null or already listed watcher is ignored, so Tell reaches each watcher once per event.
void TCbgGame::AddWatcher(IGameWatcher* Watcher) {
    if (Watcher && std::find(FWatchers.begin(), FWatchers.end(), Watcher) == FWatchers.end())
        FWatchers.push_back(Watcher);
}

void TCbgGame::RemoveWatcher(IGameWatcher* Watcher) {
    FWatchers.erase(std::remove(FWatchers.begin(), FWatchers.end(), Watcher), FWatchers.end());
}

// Slot must be 1 or 2. A seat set from outside goes before the slot's own kind.
ISeat& TCbgGame::Seat(uint8_t Slot) {
    if (ISeat* S = FSeated[Slot])
        return *S;
    return FIsComputer[Slot] ? static_cast<ISeat&>(FComputerSeat) : FPersonSeat;
}

void TCbgGame::SetSeat(uint8_t Slot, ISeat* Seat) {
    if (Slot != 1 && Slot != 2)
        return;
    // The outgoing seat loses its callback first, because the callback holds this game and would
    // otherwise still trigger moves.
    if (FSeated[Slot])
        FSeated[Slot]->SetMoveArrived({});
    FSeated[Slot] = Seat;
    if (Seat)
        Seat->SetMoveArrived([this] { SeatMoveArrived(); });
    // An outside seat that is not the local person's counts as a computer, so the game waits for
    // its move instead of a click.
    const bool IsComputer = Seat ? !Seat->IsLocalPerson() : EntryIsComputer(FPlayerEntry[Slot]);
    if (FIsComputer[Slot] != IsComputer) {
        FIsComputer[Slot] = IsComputer;
        // A changed kind matters at once only for the slot to move; the other slot's turn has not
        // come.
        if (PlayerOfSlot(Slot) == FCurrentPlayer)
            SetComputerToMove(FGameState == TGameState::gsPlaying && IsComputer);
    }
}

void TCbgGame::SetExpertSeat(ISeat* Seat) {
    FExpertSeat = Seat ? Seat : &FOwnExpertSeat;
}

void TCbgGame::SeatMoveArrived() {
    if (FGameState == TGameState::gsPlaying && !FRulesMode && FComputerToMove && !FFlashing) {
        SeatMove();
        FView->FlushDisplay();
    }
}

void TCbgGame::TurnChanged() {
    for (uint8_t Slot = 1; Slot <= 2; ++Slot)
        if (FSeated[Slot])
            FSeated[Slot]->TurnChanged(*this);
    // The Expert seat is kept apart from FSeated, so the loop above does not reach it.
    FExpertSeat->TurnChanged(*this);
}
