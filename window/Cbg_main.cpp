#include "window/Cbg_main.h"

#include "CubangoVersion.h"

#include "a11y/Accessibility.h"
#include "a11y/AccessibleTexts.h"
#include "controls/EventErrors.h"
#include "controls/FocusMark.h"
#include "controls/PaintBox.h"
#include "controls/RK8Font.h"
#include "controls/RK8FontMetrics.h"
#include "controls/RK8Tile.h"
#include "controls/VelButton.h"
#include "game/Bitboard.h"
#include "game/PlayerEntry.h"
#include "game/Random.h"
#include "game/StrategyBook.h"
#include "imagelib/RK8Lib.h"
#include "pictures/LanguagePictures.h"
#include "pictures/LibraryCheck.h"
#include "pictures/LibraryPalette.h"
#include "pictures/LibraryProblem.h"
#include "pictures/ScreenDensity.h"
#include "pictures/ScreenRatioWatch.h"
#include "platform/Density.h"
#include "platform/DeviceContext.h"
#include "platform/KeyboardIndicators.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/ScreenCursors.h"
#include "play/BoardKeyboard.h"
#include "play/GameSounds.h"
#include "settings/GameContext.h"
#include "settings/Language.h"
#include "settings/Startup.h"
#include "sound/SoundPlayer.h"
#include "store/Records.h"
#include "store/SavedGameFile.h"
#include "store/Windows1252.h"
#include "surfaces/RK8ImageData.h"
#include "ui_FormCBG.h"
#include "window/AbandonQuestion.h"
#include "window/BoardGeometry.h"
#include "window/ContextMenu.h"
#include "window/GameActions.h"
#include "window/HandCursors.h"
#include "window/KeyWatch.h"
#include "window/StatusLine.h"
#include "window/ViewPictures.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

const char* const VersionDate = "1999-10-16";

// The view's fixed size: every place below is drawn for it.
constexpr int32_t ViewWidth = 592;
constexpr int32_t ViewHeight = 413;
constexpr int32_t GameTimerMs = 400;

// Board geometry in view pixels.
constexpr int32_t TileSize = 32;
// Bright lines of the keyboard's cursor ring.
constexpr int32_t CursorMarkWidth = 2;

// Player panels: the name's line, the turn indicator's corner.
constexpr int32_t NameTop = 33;
constexpr TPoint TurnIndicatorAt{29, 7};

// The part of the panel under the buttons that the rules page covers, and
// the page's corner in it.
constexpr TRect LeftArea{0, 131, 190, 374};
constexpr TPoint RulesPageAt{6, 149};

// The tile column of the highlight, after those of the owners 0..2.
constexpr int32_t HighlightTileColumn = 3;

// The tile row of a cell without a picture, below the 16 rows of pictures
// (4 tile sets of 4).
constexpr int32_t NoPictureTileRow = 16;

// The hand cursors' resource ids follow this one, for cursor numbers 1 and 2.
constexpr int HandCursorIdBase = 2999;

} // namespace

TFormCBG::TFormCBG(TGameContext& Context, QWidget* Parent)
    : QWidget(Parent), ui(std::make_unique<Ui::FormCBG>()), FContext(Context) {
    FGame.SetView(this);
    FGame.AddWatcher(this);
    FGame.SetExpertSeat(&ExpertSeat);
    // Before any control exists: Qt keeps the first interface it made for each.
    InstallGameAccessibility();
    ui->setupUi(this);
    FButtons = {ui->cmdStart, ui->cmdExit, ui->cmdRules, ui->cmdPlayer1,  ui->cmdPlayer2,
                ui->cmdEx1,   ui->cmdEx2,  ui->cmdEx3,   ui->cmdExchange, ui->cmdT0,
                ui->cmdT1,    ui->cmdT2,   ui->cmdT3};
    // The view's own size at least; a larger window centres it on the felt.
    setMinimumSize(ViewWidth, ViewHeight);
    resize(ViewWidth, ViewHeight);
    // The keys reach the window through the board and the buttons, which
    // hold the focus in turn; the window itself is no stop for Tab.
    setFocusPolicy(Qt::NoFocus);
    tmrGame = new QTimer(this);
    tmrGame->setObjectName("tmrGame");
    tmrGame->setInterval(GameTimerMs);
    Actions = new TGameActions(*this);
    WireEvents();
    WireActions();
    WireKeyboard();
    WireGuide();
    AccessibleEvents = std::make_unique<TAccessibleEvents>(*this);
    OnFlush(
        [this] {
            // Every change of the board ends in a flush, so the lens's marks follow it.
            if (FWork && FGameLibrary)
                for (uint64_t changed = ThreatLens.Refresh(FGame); changed != 0;
                     changed &= changed - 1)
                    DrawBoardCell(CellOfFlat(__builtin_ctzll(changed)));
        },
        [this] { UpdateGuide(); },
        [this] {
            AccessibleEvents->Update();
            // The cues look once the event that flushed is over, at all it
            // changed: undo's two moves back against the computer are one undo.
            if (SoundCues && !FSoundCuesDue) {
                FSoundCuesDue = true;
                QTimer::singleShot(0, this, [this] {
                    FSoundCuesDue = false;
                    SoundCues->Update(FGame, Hint.Active());
                });
            }
        });
    FormCreate();
    NameButtons(*this);
    // The first layout, as the window gets its size.
    FormResize();
    if (!FContext.StartupFailed) {
        new TScreenRatioWatch(*this, [this](double Ratio) {
            RunEventHandler([this, Ratio] { ScreenRatioChanged(Ratio); });
        });
        tmrGame->start();
    }
}

TFormCBG::~TFormCBG() {
    // The board's focus leaves as the window goes, when there is nothing left to draw on.
    delete BoardKeys;
    BoardKeys = nullptr;
    tmrGame->stop();
    FormDestroy();
    FGame.SetExpertSeat(nullptr);
    FGame.RemoveWatcher(this);
    FGame.SetView(nullptr);
    // The library, a child, goes after this object's fields.
    if (FGameLibrary)
        FGameLibrary->RemoveReference(&FGameLibrary);
}

TVelButton* TFormCBG::Button(TButtonId Id) const {
    return FButtons[size_t(Id)];
}

TVelButton* TFormCBG::PlayerButton(uint8_t Slot) const {
    if (Slot != 1 && Slot != 2)
        return nullptr;
    return Button(Slot == 1 ? TButtonId::cmdPlayer1 : TButtonId::cmdPlayer2);
}

TVelButton* TFormCBG::TileSetButton(uint8_t Set) const {
    return Set < 4 ? Button(TButtonId(size_t(TButtonId::cmdT0) + Set)) : nullptr;
}

QWidget* TFormCBG::BoardView() const {
    return ui ? ui->pbxMain : nullptr;
}

QRect TFormCBG::CellBox(const TCellPos& Cell) {
    const TRect box = CellRect(Cell);
    return QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

QRect TFormCBG::ResultStripBox() const {
    return QRect(ResultStripLeft, ResultStripTop, ResultStripWidth, ResultStripHeight);
}

void TFormCBG::WireEvents() {
    ui->pbxMain->OnPaint = [this] { pbxMainPaint(); };
    ui->pbxMain->OnMouseDown = [this](Qt::MouseButton Button, int32_t X, int32_t Y) {
        // The right button opens the menu of commands instead.
        if (Button == Qt::RightButton)
            ShowContextMenu(ui->pbxMain->mapToGlobal(QPoint(X, Y)));
        else
            pbxMainMouseDown(X, Y);
    };
    ui->pbxMain->OnMouseMove = [this](Qt::MouseButton, int32_t X, int32_t Y) {
        pbxMainMouseMove(X, Y);
    };
    ui->cmdStart->OnClick = [this](TVelButton*) {
        FGame.StartButtonClick();
        ui->pbxMain->setFocus(Qt::OtherFocusReason);
    };
    ui->cmdExit->OnClick = [this](TVelButton*) {
        if (MayAbandon(this, FGame.FHistory.Applied()))
            FGame.ExitButtonClick();
    };
    ui->cmdRules->OnClick = [this](TVelButton* B) { FGame.RulesButtonClick(B->Checked()); };
    ui->cmdExchange->OnClick = [this](TVelButton*) { FGame.ExchangeButtonClick(); };
    for (TVelButton* b : {ui->cmdEx1, ui->cmdEx2, ui->cmdEx3})
        b->OnClick = [this](TVelButton* B) {
            FGame.ExButtonClick(static_cast<TExample>(B->Tag()), B->Checked());
        };
    for (TVelButton* b : {ui->cmdT0, ui->cmdT1, ui->cmdT2, ui->cmdT3})
        b->OnClick = [this](TVelButton* B) {
            FGame.TileSetButtonClick(static_cast<uint8_t>(B->Tag()), B->Checked());
        };
    for (TVelButton* b : {ui->cmdPlayer1, ui->cmdPlayer2}) {
        b->OnClick = [this](TVelButton* B) {
            FGame.PlayerButtonClick(static_cast<uint8_t>(B->Tag()));
        };
        b->OnDecorate = [this](TVelButton* B) { cmdPlayerDecorate(B); };
    }
    connect(tmrGame, &QTimer::timeout, this,
            [this] { RunEventHandler([this] { GameTimerTick(); }); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState S) {
        // The application was activated (AppActivate).
        if (S == Qt::ApplicationActive)
            RunEventHandler([this] { RealizeLibraryPalette(this, FGameLibrary); });
    });
}

// A shortcut does what a click on its button does; quitting is closing the window.
void TFormCBG::WireActions() {
    const auto clicks = [this](QAction* Action, TVelButton* Button) {
        connect(Action, &QAction::triggered, this,
                [Button] { RunEventHandler([Button] { Button->Click(); }); });
        Button->setToolTip(TGameActions::ToolTipWithShortcut(*Action));
    };
    connect(Actions->Start, &QAction::triggered, this,
            [this] { RunEventHandler([this] { NewGame(); }); });
    ui->cmdStart->setToolTip(TGameActions::ToolTipWithShortcut(*Actions->Start));
    clicks(Actions->ExitGame, ui->cmdExit);
    clicks(Actions->Rules, ui->cmdRules);
    connect(Actions->Quit, &QAction::triggered, this, &QWidget::close);
    {
        const QSignalBlocker quiet(Actions->ThreatLens);
        Actions->ThreatLens->setChecked(ReadThreatLensSetting());
        ThreatLens.SetOn(Actions->ThreatLens->isChecked());
    }
    connect(Actions->ThreatLens, &QAction::toggled, this,
            [this](bool On) { RunEventHandler([this, On] { SetThreatLens(On); }); });
    WirePace();
    Sounds = std::make_unique<TSoundPlayer>(FContext.ProgramFolder, [](const std::string& Line) {
        std::fprintf(stderr, "%s\n", Line.c_str());
    });
    Sounds->SetVolume(ReadSoundVolumeSetting(TSoundPlayer::FullVolume));
    {
        const QSignalBlocker quiet(Actions->Sound);
        Actions->Sound->setChecked(ReadSoundSetting());
        Sounds->SetOn(Actions->Sound->isChecked());
    }
    connect(Actions->Sound, &QAction::toggled, this,
            [this](bool On) { RunEventHandler([this, On] { SetSound(On); }); });
}

void TFormCBG::WireKeyboard() {
    BoardKeys = new TBoardKeyboard(*ui->pbxMain);
    BoardKeys->Showable = [this] { return !FGame.FRulesMode && FWork != nullptr; };
    BoardKeys->OnPress = [this](const TCellPos& Cell) { CellClick(Cell); };
    BoardKeys->OnChange = [this](const TCellPos& Old) {
        const TCellPos now = BoardKeys->Cursor().Cell();
        RedrawCell(Old);
        RedrawCell(now);
        FlushDisplay();
    };
    new TKeyWatch(*this, [this] { UpdateVersionLabel(); });
    // Tab follows the view from the board through the buttons down the left
    // and then the tile sets; hidden and disabled buttons drop out by themselves.
    QWidget* order[] = {ui->pbxMain,     ui->cmdStart,   ui->cmdExit, ui->cmdRules, ui->cmdPlayer1,
                        ui->cmdExchange, ui->cmdPlayer2, ui->cmdT0,   ui->cmdT1,    ui->cmdT2,
                        ui->cmdT3,       ui->cmdEx1,     ui->cmdEx3,  ui->cmdEx2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    ui->pbxMain->setFocus(Qt::OtherFocusReason);
}

// --- Set-up ------------------------------------------------------------------

void TFormCBG::FormCreate() {
    // Arial 11 pixels, black, over whatever lies below it.
    QFont versionFont("Arial");
    versionFont.setPixelSize(11);
    ui->lblVersion->setFont(versionFont);
    QPalette versionColours = ui->lblVersion->palette();
    versionColours.setColor(QPalette::WindowText, Qt::black);
    ui->lblVersion->setPalette(versionColours);
    ui->lblVersion->setText(QString("V%1 (%2)").arg(CubangoVersion, VersionDate));
    LoadCursors();
    // The frame's edges lie just outside the client area; FormResize
    // centres the view on it.
    ui->Frame->setGeometry(-2, -2, width() + 4, height() + 4);
    ui->Frame->setEnabled(false);
    try {
        // Drawn at the screen's density, with the layout in view pixels.
        UsePictures(OpenPictures(LibraryForScreen(FContext.ProgramFolder, devicePixelRatioF())));
        Pictures->AttachButtons(*this);
        UseBook();

        TileSetButton(0)->SetChecked(true);

        SetUpSlots();
        FGame.SetRulesMode(false);
        FGame.ResetGame();
        SetTileSet(0, true);
        SetUpGuide();
    } catch (const ELibraryUnusable& e) {
        ShowMessageBox(TMessageKind::mkError, e.what());
        FContext.StartupFailed = true;
    } catch (const std::exception& e) {
        // The problem itself stays as the code words it.
        ShowMessageBox(TMessageKind::mkPlain, tr("%1 encountered a problem on start-up: %2")
                                                  .arg(QGuiApplication::applicationDisplayName(),
                                                       QString::fromStdString(e.what()))
                                                  .toStdString());
        // A library that failed to open went at once: the palette handlers
        // do nothing without one, rather than report it again.
        FContext.StartupFailed = true;
    }
}

void TFormCBG::SetUpSlots() {
    const std::string file = FContext.InstallFolder + RosterFileName;
    const TStartingEntries entries = LoadRoster(Roster, file);
    if (!Roster.ReadProblem().empty())
        ShowMessageBox(
            TMessageKind::mkError,
            QCoreApplication::translate(
                "Roster", "The player list \"%1\" cannot be read: %2. This game "
                          "starts with the built-in players and leaves the file as it "
                          "is; check the file and start the game again.")
                .arg(QString::fromStdString(file), QString::fromStdString(Roster.ReadProblem()))
                .toStdString());
    FRosterLoaded = true;
    FGame.SetPlayerEntry(2, entries.Slot2);
    FGame.SetPlayerEntry(1, entries.Slot1);
    SeatKeptPlayers();
}

void TFormCBG::FormDestroy() {
    if (!FRosterLoaded)
        return;
    FRosterLoaded = false;
    // The previous file stays unless the new one was written whole; a failure
    // is told rather than lost.
    try {
        SaveRoster(Roster, FContext.InstallFolder + RosterFileName);
    } catch (const std::exception& e) {
        ShowMessageBox(TMessageKind::mkError, e.what());
    }
    KeepSeats();
    try {
        KeepGameForNextStart();
    } catch (const std::exception& e) {
        ShowMessageBox(TMessageKind::mkError, e.what());
    }
}

void TFormCBG::FormResize() {
    QWidget* frame = ui->Frame;
    QWidget* pbx = ui->pbxMain;
    const int dx = (width() - frame->width()) / 2 - frame->x();
    const int dy = (height() - frame->height()) / 2 - frame->y();
    frame->move(frame->pos() + QPoint(dx, dy));
    pbx->move(pbx->pos() + QPoint(dx, dy));
    const int L = pbx->x();
    const int T = pbx->y();
    // Relative to the view, so the buttons move with it when it is centred.
    ui->cmdStart->move(L + 15, T + 316);
    ui->cmdExit->move(L + 15, T + 346);
    ui->cmdRules->move(L + 15, T + 376);
    ui->cmdPlayer1->move(L + 19, T + 157);
    ui->cmdPlayer2->move(L + 19, T + 229);
    ui->cmdExchange->move(L + 86, T + 218);
    // The example buttons sit on the rules page.
    ui->cmdEx1->move(L + RulesPageAt.X + 7, T + RulesPageAt.Y + 41);
    ui->cmdEx2->move(L + RulesPageAt.X + 7, T + RulesPageAt.Y + 150);
    ui->cmdEx3->move(L + RulesPageAt.X + 7, T + RulesPageAt.Y + 131);
    ui->lblVersion->move(L + 194, T + pbx->height() - ui->lblVersion->height());
    for (TVelButton* b : {ui->cmdT0, ui->cmdT1, ui->cmdT2, ui->cmdT3})
        b->move(b->pos() + QPoint(dx, dy));
    FGame.SetCurrentPlayer(FGame.FCurrentPlayer);
    UpdateVersionLabel();
}

void TFormCBG::LoadCursors() {
    for (int i = 1; i <= 2; ++i) {
        const std::optional<QCursor> cursor = LoadHandCursor(HandCursorIdBase + i);
        if (!cursor)
            return;
        SetScreenCursor(i, *cursor);
    }
    for (TVelButton* b : findChildren<TVelButton*>())
        b->setCursor(ScreenCursor(2));
}

void TFormCBG::UpdateVersionLabel() {
    const bool on = IsCapsLockOn();
    // Its own shown state, whether or not the window is on the screen yet.
    if (ui->lblVersion->isHidden() != on)
        return;
    // The label grows to its text when first shown: measuring text loads
    // the fonts, which would slow every start-up for a label rarely seen.
    if (on && ui->lblVersion->width() < ui->lblVersion->sizeHint().width())
        ui->lblVersion->resize(ui->lblVersion->sizeHint().width(), ui->lblVersion->height());
    ui->lblVersion->setVisible(on);
}

int TFormCBG::WMPaletteChanged(QWidget* Changer) {
    if (Changer != this)
        UpdateLibraryColors(FGameLibrary);
    return 0;
}

void TFormCBG::InstanceMessageReceived() {
    // The window that holds the view, which may be the view itself.
    QWidget* shown = window();
    if (shown->isMinimized())
        shown->showNormal();
    shown->raise();
    shown->activateWindow();
}

void TFormCBG::resizeEvent(QResizeEvent*) {
    RunEventHandler([this] { FormResize(); });
}

void TFormCBG::showEvent(QShowEvent*) {
    if (FShown)
        return;
    FShown = true;
    // After the window is on the screen, as a separate step of the loop.
    if (!OnFirstFrame)
        QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TFormCBG::FormShow() {
    if (FContext.ShowSplashScreen && AboutDialog)
        AboutDialog->ShowModal();
}

void TFormCBG::paintEvent(QPaintEvent*) {
    RunPaintHandler([this] { RealizeLibraryPalette(this, FGameLibrary); });
}

void TFormCBG::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        RunEventHandler([this] { RealizeLibraryPalette(this, FGameLibrary); });
    QWidget::changeEvent(Event);
}

void TFormCBG::keyPressEvent(QKeyEvent* Event) {
    UpdateVersionLabel();
    // The hint's key reaches here only while its command is off.
    if (Event->key() == Qt::Key_H && Event->modifiers() == Qt::NoModifier)
        RunEventHandler([this] {
            if (Status->NoteWaitForComputer(FGame))
                FlushDisplay();
        });
}

// X lifts Caps Lock on the release of its second press, so look again then.
void TFormCBG::keyReleaseEvent(QKeyEvent*) {
    UpdateVersionLabel();
}

void TFormCBG::GameTimerTick() {
    // Also here: a change of level reaches the game after the turn began.
    SyncExpertSearch();
    if (IsActive()) {
        FGame.tmrGameTimer();
        Hint.Step(FGame);
        FlushDisplay();
    }
}

void TFormCBG::SyncExpertSearch() {
    ExpertSeat.TurnChanged(FGame);
}

bool TFormCBG::IsActive() const {
    if (FActiveForTests)
        return *FActiveForTests;
    return isActiveWindow();
}

// --- Board view --------------------------------------------------------------

void TFormCBG::TileRect(const TBoardCell& Cell, bool Highlight, TRect& R) const {
    int32_t row = NoPictureTileRow;
    if (Cell.Picture >= 1 && Cell.Picture <= 4) {
        const TPictureTile& t = FPictureTiles[Cell.Picture];
        row = 4 * t.TileSet + t.TileIndex;
    }
    const int32_t left = TileSize * (Highlight ? HighlightTileColumn : SlotOf(Cell.Owner));
    R = TRect{left, TileSize * row, left + TileSize, TileSize * row + TileSize};
}

void TFormCBG::DrawCell(const TCellPos& Cell, const TCellLook& Look) {
    const TRect box = CellRect(Cell);
    if (!FWork || IsRectEmpty(box))
        return;
    FWork->DrawImage(TPoint{box.Left, box.Top}, *FBox, FBox->GetBounds());
    TRect r;
    TileRect(TBoardCell{Look.Owner, Look.Picture}, Look.Highlight, r);
    FWork->DrawImage(TPoint{box.Left + 1, box.Top + 1}, *FTiles, r);
    // The highlight covers the marks.
    if (!Look.Highlight && Look.Owner == TOwner::owEmpty)
        DrawThreatMarks(Cell, box);
    DrawBoardCursor(Cell, box);
}

void TFormCBG::SetThreatLens(bool On) {
    ThreatLens.SetOn(On);
    WriteThreatLensSetting(On);
    FlushDisplay();
}

void TFormCBG::SetSound(bool On) {
    Sounds->SetOn(On);
    WriteSoundSetting(On);
}

void TFormCBG::DrawThreatMarks(const TCellPos& Cell, const TRect& Box) {
    const uint64_t bit = CellBit(FlatOfCell(Cell));
    for (const TOwner player : {TOwner::owPlayer1, TOwner::owPlayer2}) {
        if ((ThreatLens.Marked(player) & bit) == 0)
            continue;
        // A piece from the middle of the player's tile without a picture:
        // their colour, as flat as the tile has it.
        TRect plain;
        TileRect(TBoardCell{player, 0}, false, plain);
        constexpr int32_t Margin = (TileSize - TThreatLens::MarkSize) / 2;
        const TRect from{plain.Left + Margin, plain.Top + Margin,
                         plain.Left + Margin + TThreatLens::MarkSize,
                         plain.Top + Margin + TThreatLens::MarkSize};
        const TRect to = TThreatLens::MarkRect(Box.Left + 1, Box.Top + 1, TileSize, player);
        FWork->DrawImage(TPoint{to.Left, to.Top}, *FTiles, from);
    }
}

void TFormCBG::DrawBoardCursor(const TCellPos& Cell, const TRect& Box) {
    if (!BoardKeys || !BoardKeys->Shown() || !FGameLibrary || !(BoardKeys->Cursor().Cell() == Cell))
        return;
    if (const TPalette* palette = FGameLibrary->GetHPal())
        DrawFocusMark(*FWork, Box, FCursorColours.For(*palette), CursorMarkWidth);
}

void TFormCBG::RedrawCell(const TCellPos& Cell) {
    ThreatLens.Invalidate();
    DrawBoardCell(Cell);
}

void TFormCBG::DrawBoardCell(const TCellPos& Cell) {
    if (!FGameLibrary || !FWork || IsRectEmpty(CellRect(Cell)))
        return;
    const TBoardCell& c = FGame.FBoard[Cell.X][Cell.Y][Cell.Q];
    DrawCell(Cell, TCellLook{c.Owner, c.Picture, false});
}

void TFormCBG::RedrawBoard() {
    for (int flat = 0; flat < CellCount; ++flat)
        RedrawCell(CellOfFlat(flat));
}

void TFormCBG::OnFlush(std::function<void()> Board, std::function<void()> Shown,
                       std::function<void()> After) {
    if (Board)
        FOnFlushBoard.push_back(std::move(Board));
    if (Shown)
        FOnFlushShown.push_back(std::move(Shown));
    if (After)
        FOnFlushAfter.push_back(std::move(After));
}

void TFormCBG::FlushDisplay() {
    for (const auto& watcher : FOnFlushBoard)
        watcher();
    TDeviceContext* dc = ui->pbxMain->DC();
    if (!dc || !FWork)
        return;
    for (const auto& watcher : FOnFlushShown)
        watcher();
    const TPaletteScope palette(*dc, FGameLibrary->GetHPal());
    FWork->DisplayDamage(*dc, TPoint{0, 0});
    for (const auto& watcher : FOnFlushAfter)
        watcher();
}

bool TFormCBG::InTitleArea(int32_t PX, int32_t PY) {
    return PX >= TitleAt.X && PX <= TitleRight && PY >= TitleAt.Y && PY <= TitleBottom;
}

bool TFormCBG::CellAtPoint(int32_t PX, int32_t PY, TCellPos& Cell) const {
    return CellAt(TPoint{PX, PY}, Cell);
}

void TFormCBG::pbxMainPaint() {
    TDeviceContext* dc = ui->pbxMain->DC();
    if (!dc || !FWork)
        return;
    FWork->AddDamage(dc->GetClipBox());
    FlushDisplay();
    if (!SoundCues) {
        // Once the frame is on the screen; the player connects and loads on
        // a thread of its own, and the cues count from the game as it is.
        SoundCues = std::make_unique<TGameSounds>([this](TEventSound S) { Sounds->Play(S); });
        QTimer::singleShot(0, this, [this] { Sounds->Start(); });
    }
    if (!FFirstFrameShown && OnFirstFrame) {
        FFirstFrameShown = true;
        QTimer::singleShot(0, this, OnFirstFrame);
    }
}

void TFormCBG::pbxMainMouseDown(int32_t PX, int32_t PY) {
    if (InTitleArea(PX, PY)) {
        if (AboutDialog)
            AboutDialog->ShowModal();
        return;
    }
    TCellPos cell;
    if (!CellAtPoint(PX, PY, cell))
        return;
    // The keyboard goes on from where the mouse played.
    if (BoardKeys)
        BoardKeys->PlaceCursor(cell);
    CellClick(cell);
}

void TFormCBG::CellClick(const TCellPos& Cell) {
    if (FGame.FGameState != TGameState::gsPlaying)
        return;
    if (Status->NoteRefusedMove(FGame, Cell) && SoundCues)
        SoundCues->Refused();
    Hint.Cancel(FGame);
    FGame.HumanMove(Cell);
}

void TFormCBG::pbxMainMouseMove(int32_t PX, int32_t PY) {
    TCellPos cell;
    const bool clickable = InTitleArea(PX, PY) ||
                           (FGame.FGameState == TGameState::gsPlaying &&
                            CellAtPoint(PX, PY, cell) && !FGame.FIsComputer[FGame.FCurrentPlayer] &&
                            FGame.FBoard[cell.X][cell.Y][cell.Q].Owner == TOwner::owEmpty);
    ui->pbxMain->setCursor(clickable ? ScreenCursor(2) : ScreenCursor(0));
}

void TFormCBG::SetTileSet(uint8_t SetIndex, bool On) {
    if (On)
        FTileSets |= static_cast<uint8_t>(1u << SetIndex);
    else
        FTileSets &= static_cast<uint8_t>(~(1u << SetIndex));

    int n = 0;
    for (uint8_t set = 0; set < 4; ++set)
        if (FTileSets & (1u << set))
            FPictureTiles[++n].TileSet = set;
    switch (n) {
    case 0:
        for (int p = 1; p <= 4; ++p)
            FPictureTiles[p].TileSet = static_cast<uint8_t>(Random(4));
        break;
    case 1:
        for (int p = 2; p <= 4; ++p)
            FPictureTiles[p].TileSet = FPictureTiles[1].TileSet;
        break;
    case 2:
        FPictureTiles[3].TileSet = FPictureTiles[1].TileSet;
        FPictureTiles[4].TileSet = FPictureTiles[2].TileSet;
        break;
    case 3:
        FPictureTiles[4].TileSet = FPictureTiles[Random(3) + 1].TileSet;
        break;
    default:
        break;
    }
    for (int p = 1; p <= 4; ++p)
        FPictureTiles[p].TileIndex = static_cast<uint8_t>(p - 1);
    // The indices stay a permutation, so the four pictures differ.
    for (int k = 4; k >= 2; --k) {
        const int r1 = Random(4) + 1;
        const int r2 = Random(4) + 1;
        std::swap(FPictureTiles[k].TileSet, FPictureTiles[r1].TileSet);
        std::swap(FPictureTiles[k].TileIndex, FPictureTiles[r2].TileIndex);
    }
    RedrawBoard();
    FlushDisplay();
}

// --- Roster and player panels --------------------------------------------------

void TFormCBG::DrawPlayerName(uint8_t Slot, const std::string& OldName,
                              const std::string& NewName) {
    TVelButton* button = PlayerButton(Slot);
    TRK8ImageData* surface = button ? button->GetImageData() : nullptr;
    if (!surface || !FFont)
        return;
    const int32_t w = surface->GetBounds().Right;
    std::string old = OldName;
    const int32_t oldLeft = (w - FFont->FitText(old, w - 8)) / 2;
    surface->FillRect(FFont->TextBounds(TPoint{oldLeft, NameTop}, old), FFont->BackgroundIndex());
    std::string name = NewName;
    const int32_t left = (w - FFont->FitText(name, w - 8)) / 2;
    const TRect bounds = FFont->TextBounds(TPoint{left, NameTop}, name);
    TPoint pen{bounds.Left, bounds.Top};
    FFont->DrawText(pen, *surface, name);
}

void TFormCBG::DrawTurnIndicator(uint8_t Slot, bool On, TRect& R) {
    R = TRect{};
    TVelButton* button = PlayerButton(Slot);
    if (FGame.FRulesMode || !button || !FGameLibrary)
        return;
    TRK8ImageData* surface = button->GetImageData();
    if (!surface)
        return;
    char format[16];
    std::snprintf(format, sizeof format, "p%dturn%s", Slot, On ? "" : "x");
    const std::string name = format;
    TRK8Library& library = LibraryFor(name);
    TImageNode*& node = FTurnNodes[name];
    if (!node)
        node = library.LoadImage(name);
    TRK8ImageData* picture = library.GetImageData(node);
    if (!picture) {
        library.ReleaseImageData(node);
        return;
    }
    const TRect bounds = picture->GetBounds();
    surface->DrawImage(TurnIndicatorAt, *picture, bounds);
    R = TRect{TurnIndicatorAt.X, TurnIndicatorAt.Y, TurnIndicatorAt.X + bounds.Right,
              TurnIndicatorAt.Y + bounds.Bottom};
    library.ReleaseImageData(node);
}

void TFormCBG::DrawTurnIndicator(uint8_t Slot, bool On) {
    TRect r;
    DrawTurnIndicator(Slot, On, r);
}

void TFormCBG::ShowTurnIndicator(uint8_t Slot, bool On) {
    TRect r;
    DrawTurnIndicator(Slot, On, r);
    if (TVelButton* button = PlayerButton(Slot); button && !IsRectEmpty(r))
        button->PaintArea(r);
}

void TFormCBG::cmdPlayerDecorate(TVelButton* Sender) {
    const auto slot = static_cast<uint8_t>(Sender->Tag());
    if (slot != 1 && slot != 2)
        return;
    FGame.SetPlayerEntry(slot, FGame.FPlayerEntry[slot]);
    DrawTurnIndicator(slot, FGame.FTurnBlink && FGame.FTurnPhase &&
                                FGame.FCurrentPlayer == PlayerOfSlot(slot));
}

void TFormCBG::OpenPlayersDialog(uint8_t Slot) {
    if (PlayersDialog)
        PlayersDialog->ShowModalForSlot(Slot);
    if (TVelButton* button = PlayerButton(Slot))
        button->Redraw();
}

std::string TFormCBG::ResultLine(TResultText Text, const std::string& Winner) const {
    const QString wording = QCoreApplication::translate(ResultTextScope, ResultWording(Text));
    return ComposeResult(ToWindows1252(wording), Winner);
}

void TFormCBG::DrawStatusText(const std::string& Text) {
    if (!FWork || !FFont)
        return;
    Status->Hide();
    FStatusPos =
        TPoint{(ResultStripWidth - FFont->TextWidth(Text)) / 2 + ResultStripLeft, ResultStripTop};
    TPoint pen = FStatusPos;
    FFont->DrawText(pen, *FWork, Text);
}

void TFormCBG::EraseStatusText(const std::string& Text) {
    if (!FWork || !FFont)
        return;
    FWork->FillRect(FFont->TextBounds(FStatusPos, Text), FFont->BackgroundIndex());
}

// --- Buttons and the left-hand area --------------------------------------------

void TFormCBG::SetButtonEnabled(TButtonId Id, bool Enabled) {
    if (TVelButton* b = Button(Id))
        b->SetEnabled(Enabled);
}

void TFormCBG::SetButtonChecked(TButtonId Id, bool Checked) {
    if (TVelButton* b = Button(Id))
        b->SetChecked(Checked);
}

void TFormCBG::SetButtonVisible(TButtonId Id, bool Visible) {
    if (TVelButton* b = Button(Id))
        b->setVisible(Visible);
}

void TFormCBG::ClearLeftArea() {
    if (!FWork || !FPanel)
        return;
    FWork->DrawImage(TPoint{LeftArea.Left, LeftArea.Top}, *FPanel, LeftArea);
}

void TFormCBG::DrawRulesPage() {
    if (!FWork || !FGameLibrary)
        return;
    TRK8Library& library = LibraryFor("rules");
    TImageNode* node = library.LoadImage("rules");
    TRK8ImageData* rules = library.GetImageData(node);
    if (rules)
        FWork->DrawImage(RulesPageAt, *rules, rules->GetBounds());
    library.ReleaseImageData(node);
    library.FreeImage(node);
}

TRK8Library& TFormCBG::LibraryFor(const std::string& Name) const {
    return Pictures ? Pictures->For(Name) : *FGameLibrary;
}

void TFormCBG::RedrawPlayerButtons() {
    ui->cmdPlayer1->Redraw();
    ui->cmdPlayer2->Redraw();
}

bool TFormCBG::HasSurface() const {
    return FWork != nullptr;
}

void TFormCBG::UseBook() {
    const std::string Path = FContext.ProgramFolder + BookFileName;
    if (!std::filesystem::exists(Path))
        return;
    const auto Book = std::make_shared<const TStrategyBook>(TStrategyBook::FromFile(Path));
    FGame.FPerfect.SetBook(Book);
    ExpertWorker.SetBook(Book);
}
