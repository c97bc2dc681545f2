#pragma once
// A game with a view that records what it was asked to do, as short text
// lines, so flow tests can check the order and the arguments.

#include "game/CbgGame.h"

#include <string>
#include <vector>

class TFakeView : public TCbgGame, public ICbgView {
public:
    TFakeView() { SetView(this); }
    ~TFakeView() override { SetView(nullptr); }

    std::vector<std::string> Log;
    bool Active = true;
    bool Surface = true;
    int FailDrawTileAt = 0; // the n-th DrawTile call throws (0: never)
    int DrawTileCalls = 0;
    bool Checked[ButtonCount] = {};
    bool Visible[ButtonCount] = {};
    bool Enabled[ButtonCount] = {};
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

    void RedrawCell(const TCellPos& Cell) override;
    void RedrawBoard() override;
    void DrawCell(const TCellPos& Cell, const TCellLook& Look) override;
    void FlushDisplay() override;
    void SetTileSet(uint8_t SetIndex, bool On) override;
    void DrawTurnIndicator(uint8_t Slot, bool On) override;
    void ShowTurnIndicator(uint8_t Slot, bool On) override;
    void DrawPlayerName(uint8_t Slot, const std::string& OldName,
                        const std::string& NewName) override;
    void RedrawPlayerButtons() override;
    void OpenPlayersDialog(uint8_t Slot) override;
    std::string ResultLine(TResultText Text, const std::string& Winner) const override {
        return TNullView().ResultLine(Text, Winner);
    }
    void DrawStatusText(const std::string& Text) override;
    void EraseStatusText(const std::string& Text) override;
    void SetButtonEnabled(TButtonId Button, bool Value) override;
    void SetButtonChecked(TButtonId Button, bool Value) override;
    void SetButtonVisible(TButtonId Button, bool Value) override;
    void ClearLeftArea() override;
    void DrawRulesPage() override;
    bool HasSurface() const override { return Surface; }
    bool IsActive() const override { return Active; }
};

const char* ButtonName(TButtonId Button);
