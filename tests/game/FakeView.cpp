/*
 * Turns the drawing calls of the game into lines of Log, in the order they came, and keeps in
 * Shown the look each cell was last drawn with. MisdrawnCells then holds Shown against the game's
 * own board, so a cell left highlighted or changed without a redraw comes to light. DrawCell can
 * be told to throw at a chosen call, which lets tests cut a flash short in the middle of a line.
 */
#include "tests/game/FakeView.h"

#include <set>
#include <stdexcept>

namespace {

// The digits stand without separators, so (1, 2, 3) gives "123"; this is unambiguous because board
// coordinates run from 1 to 4.
std::string Cell3(int X, int Y, int Q) {
    return std::to_string(X) + std::to_string(Y) + std::to_string(Q);
}

} // namespace

const char* ButtonName(TButtonId Button) {
    // Indexed by the enum's value, so the order here has to follow TButtonId.
    static const char* const Names[] = {
        "cmdStart", "cmdExit",     "cmdRules", "cmdPlayer1", "cmdPlayer2", "cmdEx1", "cmdEx2",
        "cmdEx3",   "cmdExchange", "cmdT0",    "cmdT1",      "cmdT2",      "cmdT3"};
    return Names[static_cast<int>(Button)];
}

// Returns copies in log order, so a result outlives Clear. An empty Prefix matches each line, and
// a line shorter than Prefix does not match.
std::vector<std::string> TFakeView::Calls(const std::string& Prefix) const {
    std::vector<std::string> Found;
    for (const std::string& Line : Log)
        if (Line.compare(0, Prefix.size(), Prefix) == 0)
            Found.push_back(Line);
    return Found;
}

std::vector<std::string> TFakeView::MisdrawnCells() const {
    std::set<std::string> Flashing;
    if (FFlashing) {
        // An example line or a finished game's winning line has four marked cells; during a game
        // just the last move, FMarkCells[1], flashes.
        const int Count = FRulesMode || FGameState != TGameState::gsPlaying ? 4 : 1;
        for (int I = 1; I <= Count; ++I)
            Flashing.insert(Cell3(FMarkCells[I].X, FMarkCells[I].Y, FMarkCells[I].Q));
    }
    std::vector<std::string> Wrong;
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q) {
                const uint8_t Look = Shown[X][Y][Q];
                const uint8_t Owner = SlotOf(FBoard[X][Y][Q].Owner);
                // The highlight passes on a cell of the running flash and nowhere else. Player 1's
                // cell 111 left highlighted after the flash is reported as "111 3/1".
                if (Look != Owner && !(Look == HighlightLook && Flashing.count(Cell3(X, Y, Q))))
                    Wrong.push_back(Cell3(X, Y, Q) + " " + std::to_string(Look) + "/" +
                                    std::to_string(Owner));
            }
    return Wrong;
}

// Reads the owner from the board, so the board must be changed before this is called.
void TFakeView::RedrawCell(const TCellPos& C) {
    Log.push_back("RedrawCell " + Cell3(C.X, C.Y, C.Q));
    Shown[C.X][C.Y][C.Q] = SlotOf(FBoard[C.X][C.Y][C.Q].Owner);
}
void TFakeView::RedrawBoard() {
    Log.push_back("RedrawBoard");
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                Shown[X][Y][Q] = SlotOf(FBoard[X][Y][Q].Owner);
}
void TFakeView::DrawCell(const TCellPos& C, const TCellLook& Look) {
    // The count starts at 0 and goes up before the comparison, so a FailDrawTileAt of 0 does not
    // match. The throw comes before Log and Shown are touched: a failed tile leaves no line and
    // the old look.
    if (++DrawTileCalls == FailDrawTileAt)
        throw std::runtime_error("DrawImage: failed");
    const uint8_t Shows = Look.Highlight ? HighlightLook : SlotOf(Look.Owner);
    Log.push_back("DrawTile " + Cell3(C.X, C.Y, C.Q) + " " + std::to_string(Shows));
    Shown[C.X][C.Y][C.Q] = Shows;
}
void TFakeView::FlushDisplay() {
    Log.push_back("Flush");
}
void TFakeView::SetTileSet(uint8_t SetIndex, bool On) {
    Log.push_back("SetTileSet " + std::to_string(SetIndex) + (On ? " on" : " off"));
}
void TFakeView::DrawTurnIndicator(uint8_t Slot, bool On) {
    Log.push_back("DrawTurn " + std::to_string(Slot) + (On ? " on" : " off"));
}
void TFakeView::ShowTurnIndicator(uint8_t Slot, bool On) {
    Log.push_back("ShowTurn " + std::to_string(Slot) + (On ? " on" : " off"));
}
void TFakeView::DrawPlayerName(uint8_t Slot, const std::string& OldName,
                               const std::string& NewName) {
    Log.push_back("Name " + std::to_string(Slot) + " " + OldName + " -> " + NewName);
}
void TFakeView::DrawStatusText(const std::string& Text) {
    Log.push_back("Status '" + Text + "'");
}
void TFakeView::EraseStatusText(const std::string& Text) {
    Log.push_back("Erase '" + Text + "'");
}
void TFakeView::SetButtonEnabled(TButtonId Button, bool Value) {
    // Kept as state without a log line, so tests read Enabled instead of Calls.
    Enabled[static_cast<int>(Button)] = Value;
}
void TFakeView::SetButtonChecked(TButtonId Button, bool Value) {
    Checked[static_cast<int>(Button)] = Value;
    Log.push_back(std::string("Checked ") + ButtonName(Button) + (Value ? " 1" : " 0"));
}
void TFakeView::SetButtonVisible(TButtonId Button, bool Value) {
    Visible[static_cast<int>(Button)] = Value;
}
void TFakeView::ClearLeftArea() {
    Log.push_back("ClearLeftArea");
}
void TFakeView::DrawRulesPage() {
    Log.push_back("DrawRulesPage");
}
void TFakeView::RedrawPlayerButtons() {
    Log.push_back("RedrawPlayerButtons");
}
void TFakeView::OpenPlayersDialog(uint8_t Slot) {
    Log.push_back("PlayersDialog " + std::to_string(Slot));
}
