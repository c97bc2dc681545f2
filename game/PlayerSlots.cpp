// The two player slots and the window's buttons that only pass through.

#include "game/CbgGame.h"
#include "game/PlayerEntry.h"

void TCbgGame::SetPlayerEntry(uint8_t Slot, const std::string& Entry) {
    if (Slot != 1 && Slot != 2)
        return;
    const std::string Old = EntryDisplayName(FPlayerEntry[Slot]);
    FPlayerEntry[Slot] = Entry;
    // A seat from outside keeps its kind whatever the entry says.
    const bool IsComputer =
        FSeated[Slot] ? !FSeated[Slot]->IsLocalPerson() : EntryIsComputer(Entry);
    if (FIsComputer[Slot] != IsComputer) {
        // The slot to move changes kind: start or cancel the computer's move.
        if (PlayerOfSlot(Slot) == FCurrentPlayer)
            SetComputerToMove(FGameState == TGameState::gsPlaying && IsComputer);
        FIsComputer[Slot] = IsComputer;
    }
    FLevel[Slot] = EntryLevel(Entry);
    FView->DrawPlayerName(Slot, Old, EntryDisplayName(Entry));
}

void TCbgGame::PlayerButtonClick(uint8_t Slot) {
    FView->OpenPlayersDialog(Slot);
}

void TCbgGame::TileSetButtonClick(uint8_t Tag, bool Checked) {
    FView->SetTileSet(Tag, Checked);
}
