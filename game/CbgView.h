#pragma once
// ICbgView: whatever shows the game. The core tells it which cells changed
// and how a cell looks, what the named buttons and the player panels show,
// and when all of it may reach the screen; the view alone knows where
// anything goes. TNullView shows nothing, for games without a window.

#include "game/CellTypes.h"
#include "game/ResultText.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The image buttons that the game enables, checks or shows.
enum class TButtonId : uint8_t {
    cmdStart,
    cmdExit,
    cmdRules,
    cmdPlayer1,
    cmdPlayer2,
    cmdEx1,
    cmdEx2,
    cmdEx3,
    cmdExchange,
    cmdT0,
    cmdT1,
    cmdT2,
    cmdT3,
};
constexpr size_t ButtonCount = size_t(TButtonId::cmdT3) + 1;

// How a cell is to be drawn: its tile as the board has it, or the
// highlight of a flash or a hint over it.
struct TCellLook {
    TOwner Owner = TOwner::owEmpty;
    uint8_t Picture = 0;
    bool Highlight = false;
    friend bool operator==(const TCellLook&, const TCellLook&) = default;
};

class ICbgView {
public:
    virtual ~ICbgView() = default;

    // --- The board ----------------------------------------------------------
    // Cell's tile changed on the board: it is drawn again as the board has it.
    virtual void RedrawCell(const TCellPos& Cell) = 0;
    virtual void RedrawBoard() = 0;
    // One step of a flash or a hint: Cell drawn with Look, the board
    // unchanged. May throw; the game then stops the flash.
    virtual void DrawCell(const TCellPos& Cell, const TCellLook& Look) = 0;
    // Everything drawn so far may reach the screen now.
    virtual void FlushDisplay() = 0;
    // Tile set SetIndex (0..3) switched on or off: the pictures are dealt again.
    virtual void SetTileSet(uint8_t SetIndex, bool On) = 0;

    // --- The player panels (Slot 1 or 2) ------------------------------------
    // The turn indicator (On: its look while it blinks on) drawn into the
    // player button without painting it, and drawn and painted at once.
    virtual void DrawTurnIndicator(uint8_t Slot, bool On) = 0;
    virtual void ShowTurnIndicator(uint8_t Slot, bool On) = 0;
    // OldName erased from the slot's panel and NewName drawn.
    virtual void DrawPlayerName(uint8_t Slot, const std::string& OldName,
                                const std::string& NewName) = 0;
    virtual void RedrawPlayerButtons() = 0;
    virtual void OpenPlayersDialog(uint8_t Slot) = 0;

    // --- The result line ----------------------------------------------------
    // Text in the player's language, in the bitmap font's codes.
    virtual std::string ResultLine(TResultText Text, const std::string& Winner) const = 0;
    // The view measures Text and remembers where it went, to erase it later.
    virtual void DrawStatusText(const std::string& Text) = 0;
    virtual void EraseStatusText(const std::string& Text) = 0;

    // --- Buttons and the area under them ------------------------------------
    virtual void SetButtonEnabled(TButtonId Button, bool Enabled) = 0;
    virtual void SetButtonChecked(TButtonId Button, bool Checked) = 0;
    virtual void SetButtonVisible(TButtonId Button, bool Visible) = 0;
    virtual void ClearLeftArea() = 0;
    virtual void DrawRulesPage() = 0;

    // --- The view's state ---------------------------------------------------
    // Whether there is anything to draw on yet.
    virtual bool HasSurface() const = 0;
    // Timer steps are skipped unless the view is the active window.
    virtual bool IsActive() const = 0;
};

// Shows nothing, has no surface and is never active; the result line in
// English. The game's view until it is given another.
class TNullView : public ICbgView {
public:
    void RedrawCell(const TCellPos&) override {}
    void RedrawBoard() override {}
    void DrawCell(const TCellPos&, const TCellLook&) override {}
    void FlushDisplay() override {}
    void SetTileSet(uint8_t, bool) override {}
    void DrawTurnIndicator(uint8_t, bool) override {}
    void ShowTurnIndicator(uint8_t, bool) override {}
    void DrawPlayerName(uint8_t, const std::string&, const std::string&) override {}
    void RedrawPlayerButtons() override {}
    void OpenPlayersDialog(uint8_t) override {}
    std::string ResultLine(TResultText Text, const std::string& Winner) const override {
        return ComposeResult(ResultWording(Text), Winner);
    }
    void DrawStatusText(const std::string&) override {}
    void EraseStatusText(const std::string&) override {}
    void SetButtonEnabled(TButtonId, bool) override {}
    void SetButtonChecked(TButtonId, bool) override {}
    void SetButtonVisible(TButtonId, bool) override {}
    void ClearLeftArea() override {}
    void DrawRulesPage() override {}
    bool HasSurface() const override { return false; }
    bool IsActive() const override { return false; }
};
