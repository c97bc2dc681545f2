#pragma once
// A game whose view operations record what they were asked to do, as short
// text lines, so flow tests can check the order and the arguments.

#include "game/CbgGame.h"

#include <string>
#include <vector>

class TFakeView : public TCbgGame {
public:
    std::vector<std::string> Log;
    bool Active = true;
    bool Surface = true;
    int FailDrawTileAt = 0; // the n-th DrawTile call throws (0: never)
    int DrawTileCalls = 0;
    bool Checked[13] = {};
    bool Visible[13] = {};
    bool Enabled[13] = {};
    // The owner each cell was last drawn with (HighlightLook: the
    // highlight), as the screen would show it.
    static constexpr uint8_t HighlightLook = 3;
    TCellGrid<uint8_t> Shown{};

    // Lines of the log that start with Prefix, and forgetting the log.
    std::vector<std::string> Calls(const std::string& Prefix) const;
    void Clear() { Log.clear(); }
    // Cells on the screen with a look they must not have: anything but their
    // owner, or the highlight on a cell of the flash that is running. Each
    // as "XYQ shown/owner".
    std::vector<std::string> MisdrawnCells() const;

    void RedrawCell(uint8_t X, uint8_t Y, uint8_t Q) override;
    void RedrawBoard() override;
    bool CellOrigin(uint8_t X, uint8_t Y, TCellPoint& Pos, uint8_t Q) override;
    void DrawTile(const TCellPoint& Pos, const TBoardCell& Cell, bool Highlight) override;
    void FlushDisplay() override;
    void SetTileSet(uint8_t SetIndex, bool On) override;
    void DrawTurnIndicator(uint8_t Slot, bool On) override;
    void ShowTurnIndicator(uint8_t Slot, bool On) override;
    void DrawPlayerName(uint8_t Slot, const std::string& OldName,
                        const std::string& NewName) override;
    void DrawStatusText(const std::string& Text) override;
    void EraseStatusText(const std::string& Text) override;
    void SetButtonEnabled(TButtonId Button, bool Value) override;
    void SetButtonChecked(TButtonId Button, bool Value) override;
    void SetButtonVisible(TButtonId Button, bool Value) override;
    void ClearLeftArea() override;
    void DrawRulesPage() override;
    void RedrawPlayerButtons() override;
    bool WorkSurfaceExists() const override { return Surface; }
    bool IsMainWindowActive() const override { return Active; }
    void OpenPlayersDialog(uint8_t Slot) override;
};

const char* ButtonName(TButtonId Button);
