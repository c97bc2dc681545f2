#pragma once
// TFormCBG: the game's one main window. The game itself (board, opponent,
// game flow) is TCbgGame; this class gives it a face: the form's controls,
// the image library and the working surface "_WORK_" into which the whole
// board view is drawn, the player panels on the two player buttons, and the
// view operations that the game calls. Everything drawn into FWork reaches
// the screen only through FlushDisplay, which shows the surface's damage.
//
// Construction runs FormCreate; a failure there is shown to the player and
// sets the context's StartupFailed, leaving a window that must not be shown.
// Destruction saves the roster.

#include "a11y/AccessibleHost.h"
#include "controls/FocusMark.h"
#include "dialogs/DialogHooks.h"
#include "game/CbgGame.h"
#include "platform/Rect.h"
#include "play/ExpertSeat.h"
#include "play/ExpertWorker.h"
#include "play/HintFlash.h"
#include "play/ThreatLens.h"
#include "settings/GameContext.h"
#include "store/PictureTile.h"
#include "store/Roster.h"
#include "window/ViewSurfaces.h"

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The result strip under the board, in view pixels: the result and the
// status line are drawn in it. Its frame closes inside the view's right edge.
constexpr int32_t ResultStripLeft = 192;
constexpr int32_t ResultStripWidth = 398;
constexpr int32_t ResultStripTop = 380;
constexpr int32_t ResultStripHeight = 25;
// The title in the panel's top-left corner; clicks on it, ends included,
// open the About dialog.
constexpr TPoint TitleAt{55, 7};
constexpr int32_t TitleRight = 136;
constexpr int32_t TitleBottom = 127;

class QTimer;
class TAccessibleEvents;
class TGameSounds;
class TSoundPlayer;
class TBoardKeyboard;
class TGameActions;
class TStatusLine;
class TLanguagePictures;
class TContextMenu;
class TRecordsFile;
class TSavedGameFile;
struct TSavedTiles;
class TImageNode;
class TRK8Font;
class TRK8ImageData;
class TRK8Library;
class TVelButton;
struct TLibraryChoice;
struct TViewPictures;
namespace Ui {
class FormCBG;
}

class TFormCBG : public QWidget,
                 public ICbgView,
                 public IGameWatcher,
                 public TViewSurfaces,
                 public IAccessibleHost {
    Q_OBJECT
    // Before every other member: they may reach it as they go.
    TCbgGame FGame;

public:
    // Context holds the folders and the start's state; it outlives the window.
    explicit TFormCBG(TGameContext& Context, QWidget* Parent = nullptr);
    TGameContext& Context() const { return FContext; }
    // The picture library the view draws from; null until the form has one.
    TRK8Library* GameLibrary() const { return FGameLibrary; }
    ~TFormCBG() override;

    // --- The form's controls ------------------------------------------------
    std::unique_ptr<Ui::FormCBG> ui;
    QTimer* tmrGame = nullptr;
    // The window's commands with their shortcuts; owned by the window.
    TGameActions* Actions = nullptr;
    // The board's cursor and keys; owned by the board.
    TBoardKeyboard* BoardKeys = nullptr;
    // Tells assistive technology what each flush of the view changed.
    std::unique_ptr<TAccessibleEvents> AccessibleEvents;
    // The button of a game button id, the player button of slot 1 or 2 and
    // the button of tile set 0 to 3, from the table made with the form.
    TVelButton* Button(TButtonId Id) const override;
    TVelButton* PlayerButton(uint8_t Slot) const;
    TVelButton* TileSetButton(uint8_t Set) const;

    // --- Set-up, layout and palette -----------------------------------------
    void FormCreate();
    void FormResize();
    void FormDestroy();
    void LoadCursors();
    void UpdateVersionLabel();
    // The answer to a palette change made by Changer; 0 when it was this window.
    int WMPaletteChanged(QWidget* Changer);
    // A later copy of the program was started: bring this window forward.
    void InstanceMessageReceived();
    // The window's first showing: the About box when the setting asks for it.
    void FormShow();
    // Called once, from the event loop, right after the board view's first
    // frame is on the screen; the entry makes the dialogs there, so that
    // their fonts do not hold up the first frame. While it is set, showing
    // the window leaves FormShow to it.
    std::function<void()> OnFirstFrame;

    // --- Pictures (Cbg_pictures.cpp) ----------------------------------------
    // The libraries of Choice's density and every surface the view draws
    // from, made without touching the ones in use; throws what opening and
    // loading throw.
    // Throws ELibraryUnusable naming Choice's file.
    TViewPictures OpenPictures(const TLibraryChoice& Choice);
    TViewPictures OpenPicturesOf(const TLibraryChoice& Choice);
    // Puts View in place of the pictures in use, which go with their
    // libraries; the controls let go of theirs first.
    void UsePictures(TViewPictures&& View);
    // The window's device pixel ratio changed: at another density the view
    // is drawn again from that density's libraries. When they fail to open
    // it stays as it is, with a note on stderr.
    void ScreenRatioChanged(double Ratio);
    // After the pictures changed: the controls load theirs again and the
    // game is drawn on the new working surface as it stands.
    void RedrawView();

    // --- Board view ---------------------------------------------------------
    uint8_t FTileSets = 0; // bit n: tile set n is switched on
    TRangeArray<TPictureTile, 1, 4> FPictureTiles{};

    // The tile of Cell, or its highlight.
    void TileRect(const TBoardCell& Cell, bool Highlight, TRect& R) const;
    // The keyboard's cursor over Cell, whose box is Box, when it is there and shown.
    void DrawBoardCursor(const TCellPos& Cell, const TRect& Box);
    bool CellAtPoint(int32_t PX, int32_t PY, TCellPos& Cell) const override;
    // The area that opens the About dialog: x 55..136, y 7..127.
    static bool InTitleArea(int32_t PX, int32_t PY);
    void pbxMainPaint();
    void pbxMainMouseDown(int32_t PX, int32_t PY);
    // A click on a cell, by the mouse, the keyboard or assistive technology.
    void CellClick(const TCellPos& Cell);
    void pbxMainMouseMove(int32_t PX, int32_t PY);

    // --- Roster and player panels -------------------------------------------
    TRoster Roster;
    TPoint FStatusPos{};
    // Set by the program entry once the dialogs exist; null until then.
    IPlayersDialog* PlayersDialog = nullptr;
    IAboutDialog* AboutDialog = nullptr;
    IStatisticsDialog* StatisticsDialog = nullptr;

    void DrawTurnIndicator(uint8_t Slot, bool On, TRect& R);
    void cmdPlayerDecorate(TVelButton* Sender);

    // --- View operations of the game ----------------------------------------
    void RedrawCell(const TCellPos& Cell) override;
    void RedrawBoard() override;
    void DrawCell(const TCellPos& Cell, const TCellLook& Look) override;
    // Each flush first lets OnFlush's watchers draw what follows the board
    // (Board), then, when there is a screen, what follows the game's state
    // (Shown), shows the damage and tells those who report it (After).
    void FlushDisplay() override;
    void OnFlush(std::function<void()> Board, std::function<void()> Shown,
                 std::function<void()> After);
    void SetTileSet(uint8_t SetIndex, bool On) override;
    void DrawTurnIndicator(uint8_t Slot, bool On) override;
    void ShowTurnIndicator(uint8_t Slot, bool On) override;
    void DrawPlayerName(uint8_t Slot, const std::string& OldName,
                        const std::string& NewName) override;
    std::string ResultLine(TResultText Text, const std::string& Winner) const override;
    void DrawStatusText(const std::string& Text) override;
    void EraseStatusText(const std::string& Text) override;
    void SetButtonEnabled(TButtonId Id, bool Enabled) override;
    void SetButtonChecked(TButtonId Id, bool Checked) override;
    void SetButtonVisible(TButtonId Id, bool Visible) override;
    void ClearLeftArea() override;
    void DrawRulesPage() override;
    void RedrawPlayerButtons() override;
    bool HasSurface() const override;
    bool IsActive() const override;
    void OpenPlayersDialog(uint8_t Slot) override;

    // Searches for the Expert off the GUI thread while it is to move; any
    // other change of turn or board stops it. The game's Expert seat.
    TExpertWorker ExpertWorker;
    TWorkerExpertSeat ExpertSeat{ExpertWorker};
    // The Perfect level's book beside the pictures, for the game, the
    // worker and the hint; without it Perfect proves what it can live.
    void UseBook();
    void SyncExpertSearch();

    // Each tick of tmrGame: a timer step, only while this is the active window.
    void GameTimerTick();

    // The threat lens: T or its menu item; the marks follow every change
    // of the board as the display is flushed.
    TThreatLens ThreatLens;
    // RedrawCell without telling the lens the board changed: for its own marks.
    void DrawBoardCell(const TCellPos& Cell);
    void SetThreatLens(bool On);

    // The game's sounds: M or its menu item switches them. They begin after
    // the first frame; the cues hear of every event that flushed the view,
    // as the screen reader does.
    std::unique_ptr<TSoundPlayer> Sounds;
    std::unique_ptr<TGameSounds> SoundCues;
    void SetSound(bool On);
    void DrawThreatMarks(const TCellPos& Cell, const TRect& Box);

    // --- Guidance and keeping the game (Cbg_guide.cpp) ----------------------
    TStatusLine* Status = nullptr;
    // The pictures with words in the player's language, over cbg.rk8.
    std::unique_ptr<TLanguagePictures> Pictures;
    THintFlash Hint;
    std::unique_ptr<TRecordsFile> Records;
    std::unique_ptr<TSavedGameFile> SavedGame; // null until the start looked for one
    TContextMenu* ContextMenu = nullptr;
    void WireGuide();
    // After FormCreate made the surfaces: the records and the game kept
    // from the last run.
    void SetUpGuide();
    // The status line and the commands' enabled states, as the game stands.
    void UpdateGuide();
    void ShowContextMenu(const QPoint& Global);
    // New game from the menu or its key: a game in play is exited first,
    // which asks when it has moves; Keep playing keeps it.
    void NewGame();
    // The computer's pace from the Settings menu, kept in the settings.
    void SetPace(TPace Pace);
    // The manual in the desktop's browser: the player's language's, or the
    // English one. Throws std::runtime_error when it is not installed.
    void OpenManual();
    // The seats' names for the next start, and the seats filled from them:
    // a name the roster no longer has leaves the seat's built-in player.
    void KeepSeats() const;
    void SeatKeptPlayers();
    void ShowHint();
    // The records follow the game's results.
    void GameFinished(TWinner Winner) override;
    void GameReopened(TWinner Winner) override;
    void SaveRecords();
    void ResumeSavedGame();
    // The tile sets switched on and the tile of each picture, as a saved game
    // keeps them, and showing them again with the buttons to match.
    TSavedTiles ShownTiles() const;
    void ShowTiles(const TSavedTiles& Tiles);
    // At exit: the game in progress saved, or this run's ended game cleared.
    // Throws ESaveFailed.
    void KeepGameForNextStart();

    // Tests run without a window manager: they decide whether the window
    // counts as active (unset: ask the window system).
    void SetActiveForTests(std::optional<bool> Active) { FActiveForTests = Active; }

    // --- What accessibility reads (IAccessibleHost) --------------------------
    QWidget& HostWidget() override { return *this; }
    QWidget* BoardView() const override;
    bool ViewReady() const override { return ui && FWork; }
    const TCbgGame& Game() const override { return FGame; }
    TCbgGame& Game() { return FGame; }
    TPictureTile PictureTile(uint8_t Picture) const override { return FPictureTiles[Picture]; }
    TBoardKeyboard* BoardKeyboard() const override { return BoardKeys; }
    QRect CellBox(const TCellPos& Cell) override;
    QRect ResultStripBox() const override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    std::vector<std::function<void()>> FOnFlushBoard, FOnFlushShown, FOnFlushAfter;

    void WireEvents();
    void WireActions();
    void WirePace();
    void WireKeyboard();
    void SetUpSlots();
    // The library to load Name from: the language's when it has Name, else
    // the game's.
    TRK8Library& LibraryFor(const std::string& Name) const;

    // The buttons in the order of TButtonId, filled with the form.
    std::array<TVelButton*, ButtonCount> FButtons{};
    TGameContext& FContext;
    // A child of the window; the library clears this as it goes.
    TRK8Library* FGameLibrary = nullptr;
    bool FRosterLoaded = false;
    bool FShown = false;
    bool FFirstFrameShown = false;
    bool FSoundCuesDue = false;
    std::optional<bool> FActiveForTests;
    // The turn-indicator pictures, loaded at first use and kept.
    std::map<std::string, TImageNode*> FTurnNodes;
    TFocusMarkColourCache FCursorColours;
};
