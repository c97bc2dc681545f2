// Construction and the view operations' defaults: a game without a window
// draws nothing, has no work surface and is never the active window.

#include "game/CbgGame.h"

TCbgGame::TCbgGame() {
    BuildWeightTables();
    InitBoard();
}

void TCbgGame::RedrawCell(uint8_t, uint8_t, uint8_t) {}
void TCbgGame::RedrawBoard() {}
bool TCbgGame::CellOrigin(uint8_t, uint8_t, TCellPoint&, uint8_t) {
    return false;
}
void TCbgGame::DrawTile(const TCellPoint&, const TBoardCell&, bool) {}
void TCbgGame::FlushDisplay() {}
void TCbgGame::SetTileSet(uint8_t, bool) {}
void TCbgGame::DrawTurnIndicator(uint8_t, bool) {}
void TCbgGame::ShowTurnIndicator(uint8_t, bool) {}
void TCbgGame::DrawPlayerName(uint8_t, const std::string&, const std::string&) {}
std::string TCbgGame::GetPlayerEntry(uint8_t Slot) const {
    return Slot == 1 || Slot == 2 ? FPlayerEntry[Slot] : std::string();
}
std::string TCbgGame::ResultLine(TResultText Text, const std::string& Winner) const {
    return ComposeResult(ResultWording(Text), Winner);
}
void TCbgGame::DrawStatusText(const std::string&) {}
void TCbgGame::EraseStatusText(const std::string&) {}
void TCbgGame::SetButtonEnabled(TButtonId, bool) {}
void TCbgGame::SetButtonChecked(TButtonId, bool) {}
void TCbgGame::SetButtonVisible(TButtonId, bool) {}
void TCbgGame::ClearLeftArea() {}
void TCbgGame::DrawRulesPage() {}
void TCbgGame::RedrawPlayerButtons() {}
bool TCbgGame::WorkSurfaceExists() const {
    return false;
}
bool TCbgGame::IsMainWindowActive() const {
    return false;
}
void TCbgGame::OpenPlayersDialog(uint8_t) {}
void TCbgGame::ComputerTurnChanged() {}
void TCbgGame::GameFinished(TWinner) {}
void TCbgGame::GameReopened(TWinner) {}
