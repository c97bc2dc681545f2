// The window's guidance and keeping of the game: the status line through a
// game, notes on refused moves, the commands' enabled states and the
// right-click menu, the hint, the records of finished games and a game
// surviving the window's close.

#include "controls/RK8Font.h"
#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"
#include "platform/Palette.h"
#include "settings/PlayerChoices.h"
#include "store/Records.h"
#include "store/SavedGame.h"
#include "store/SavedGameFile.h"
#include "tests/support/SmallTmpfs.h"
#include "tests/window/CellLooks.h"
#include "tests/window/GameWindow.h"
#include "ui_FormCBG.h"
#include "window/AbandonQuestion.h"
#include "window/BoardGeometry.h"
#include "window/ContextMenu.h"
#include "window/GameActions.h"
#include "window/StatusLine.h"

#include <QAction>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// A win for player 1 along the row Y = 1, Q = 1, players taking turns.
const TCellPos ShortWin[] = {{1, 1, 1}, {1, 1, 4}, {2, 1, 1}, {2, 1, 4},
                             {3, 1, 1}, {3, 1, 4}, {4, 1, 1}};

// The status line as drawn, after the window showed what changed.
std::string StatusShown(TFormCBG& F) {
    F.FlushDisplay();
    return F.Status->Drawn();
}

// The strip under the board that the status line and the result share.
constexpr int32_t StripLines = 25;
constexpr TRect Strip{ResultStripLeft, ResultStripTop, ResultStripLeft + ResultStripWidth,
                      ResultStripTop + StripLines};

// How many pixels of the strip Counts holds for.
int CountInStrip(const std::function<bool(int32_t X, int32_t Y)>& Counts) {
    int n = 0;
    for (int32_t y = Strip.Top; y < Strip.Bottom; ++y)
        for (int32_t x = Strip.Left; x < Strip.Right; ++x)
            n += Counts(x, y);
    return n;
}

// No ink in the strip under the board outside the status line's text.
int InkBesideTheStatus(TFormCBG& F) {
    const uint8_t background = F.FFont->BackgroundIndex();
    const TRect keep = F.Status->DrawnBounds();
    return CountInStrip([&](int32_t x, int32_t y) {
        return (x < keep.Left || x >= keep.Right || y < keep.Top || y >= keep.Bottom) &&
               F.FWork->GetPixel(TPoint{x, y}) != background;
    });
}

void ClickCell(TFormCBG& F, const TCellPos& C) {
    const TRect cellBox = CellRect(TCellPos{C.X, C.Y, C.Q});
    const TPoint pos{cellBox.Left, cellBox.Top};
    F.pbxMainMouseDown(pos.X + 10, pos.Y + 10);
}

// A game of the window's "Human" in seat 1 against Opponent.
void StartAgainst(TFormCBG& F, const std::string& Opponent) {
    F.Game().SetPlayerEntry(2, Opponent);
    F.Game().StartButtonClick();
}

// Against the computer, Robo: our move, then a click on another cell before
// it answers.
void ClickBeforeRoboAnswers(TFormCBG& F) {
    StartAgainst(F, "Robo*1");
    ClickCell(F, {1, 1, 1});
    ClickCell(F, {3, 3, 3});
}

void TickUntilMoved(TFormCBG& F) {
    const size_t made = F.Game().FHistory.Applied();
    for (int tick = 0; tick < 40 && F.Game().FHistory.Applied() == made; ++tick)
        F.GameTimerTick();
}

TEST(StatusLine, FollowsTheGameAndGivesWayToTheResult) {
    TGameWindow w;
    w->Game().SetPlayerEntry(2, "Computer*0");
    EXPECT_EQ(StatusShown(*w), "Press Start to play");
    w->Game().StartButtonClick();
    EXPECT_EQ(StatusShown(*w), "Human to move");
    EXPECT_EQ(InkBesideTheStatus(*w), 0);
    ClickCell(*w, {1, 1, 1});
    EXPECT_EQ(StatusShown(*w), "Computer is thinking...");
    EXPECT_EQ(InkBesideTheStatus(*w), 0);
    TickUntilMoved(*w);
    EXPECT_EQ(StatusShown(*w), "Human to move");

    w->Game().RulesButtonClick(true);
    EXPECT_EQ(StatusShown(*w), "");
    w->Game().RulesButtonClick(false);
    EXPECT_EQ(StatusShown(*w), "Human to move");
    w->Game().ExitButtonClick();
    EXPECT_EQ(StatusShown(*w), "Press Start to play");
    EXPECT_EQ(InkBesideTheStatus(*w), 0);

    // Two people; the result text takes the strip, undo gives it back.
    StartAgainst(*w, "Bob");
    for (const TCellPos& C : ShortWin)
        w->Game().HumanMove(C);
    ASSERT_EQ(w->Game().FGameState, TGameState::gsOver);
    EXPECT_EQ(StatusShown(*w), "");
    EXPECT_EQ(w->Game().FStatusText, "Human wins");
    w->Actions->Undo->trigger();
    EXPECT_EQ(StatusShown(*w), "Human to move");
    EXPECT_EQ(InkBesideTheStatus(*w), 0);
}

// A name too long for the strip is cut to the longest start that fits, so
// that nothing is drawn past the strip.
TEST(StatusLine, ALongNameIsCutToTheStrip) {
    TGameWindow w;
    const std::string name(80, 'W');
    w->Game().SetPlayerEntry(1, name);
    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    const std::string full = name + " to move";
    const std::string shown = StatusShown(*w);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(full.compare(0, shown.size(), shown), 0) << shown;
    EXPECT_LE(w->FFont->TextWidth(shown), ResultStripWidth);
    EXPECT_GT(w->FFont->TextWidth(full.substr(0, shown.size() + 1)), ResultStripWidth);
    EXPECT_EQ(InkBesideTheStatus(*w), 0);
}

TEST(StatusLine, NotesARefusedMoveForAWhile) {
    TGameWindow w;
    StartAgainst(*w, "Bob");
    ClickCell(*w, {2, 2, 2});
    ClickCell(*w, {2, 2, 2});
    EXPECT_EQ(StatusShown(*w), "That cell is taken");
    EXPECT_EQ(InkBesideTheStatus(*w), 0);
    w->Status->ExpireNote();
    EXPECT_EQ(w->Status->Drawn(), "Bob to move");

    w->Game().ExitButtonClick();
    ClickBeforeRoboAnswers(*w);
    EXPECT_EQ(StatusShown(*w), "Wait for Robo");
    EXPECT_EQ(w->Game().FBoard[3][3][3].Owner, TOwner::owEmpty);
    w->Status->ExpireNote();
    EXPECT_EQ(w->Status->Drawn(), "Robo is thinking...");
    // The hint's key on the computer's turn says the same.
    QKeyEvent h(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
    QApplication::sendEvent(w.Form.get(), &h);
    EXPECT_EQ(w->Status->Drawn(), "Wait for Robo");
}

// A note speaks of the turn it was made in; the next move, an undo or a
// new game ends it at once.
TEST(StatusLine, DropsANoteWhenTheGameMovesOn) {
    TGameWindow w;
    ClickBeforeRoboAnswers(*w);
    ASSERT_EQ(StatusShown(*w), "Wait for Robo");
    TickUntilMoved(*w);
    EXPECT_EQ(StatusShown(*w), "Human to move");

    ClickCell(*w, {1, 1, 1});
    ASSERT_EQ(StatusShown(*w), "That cell is taken");
    w->Actions->Undo->trigger();
    ASSERT_EQ(w->Game().FBoard[1][1][1].Owner, TOwner::owEmpty);
    EXPECT_EQ(StatusShown(*w), "Human to move");

    ClickCell(*w, {1, 1, 1});
    ClickCell(*w, {2, 2, 2});
    ASSERT_EQ(StatusShown(*w), "Wait for Robo");
    // Exchanged, the person sits where the computer was thinking.
    w->Game().ExchangeButtonClick();
    EXPECT_EQ(StatusShown(*w), "Human to move");
    ClickCell(*w, {1, 1, 1});
    ASSERT_EQ(StatusShown(*w), "That cell is taken");
    w->Game().ExitButtonClick();
    EXPECT_EQ(StatusShown(*w), "Press Start to play");
}

// The status line can change in the paint of another part of the board (the
// paint shows what changed before it): the screen still comes to show it whole.
TEST(StatusLine, ReachesTheScreenWhenItChangesInThePaintOfAnotherPart) {
    TGameWindow w;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.Form.get()));
    w->Game().SetPlayerEntry(2, "Computer*0");
    w->Game().StartButtonClick();
    ASSERT_EQ(StatusShown(*w), "Human to move");

    const std::string note = "That cell is taken by a much longer note";
    w->Status->Note(w->Game(), QString::fromStdString(note));
    w->ui->pbxMain->repaint(QRect(10, 10, 20, 20));
    ASSERT_EQ(w->Status->Drawn(), note);
    const QImage& screen = w->ui->pbxMain->DC()->Target();
    const uint32_t* colours = w->GameLibrary()->GetHPal()->Pixels().data();
    // Strip pixels whose screen colour is not the working surface's.
    const auto stale = [&] {
        return CountInStrip([&](int32_t x, int32_t y) {
            return screen.pixel(x, y) != (colours[w->FWork->GetPixel(TPoint{x, y})] | 0xFF000000u);
        });
    };
    // Before the note goes and the strip is drawn anew anyway.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Status->Drawn() != note || stale() == 0; }));
    EXPECT_EQ(w->Status->Drawn(), note) << "the note went before the screen showed it";
    EXPECT_EQ(stale(), 0);
}

TEST(Commands, AreEnabledExactlyWhenTheyApply) {
    TGameWindow w;
    w->Game().SetPlayerEntry(2, "Computer*0");
    struct TState {
        const char* Name;
        bool Start, Undo, Redo, Hint, Players;
    };
    const auto check = [&](const TState& S) {
        w->FlushDisplay();
        const TGameActions& A = *w->Actions;
        EXPECT_EQ(A.Start->isEnabled(), S.Start) << S.Name;
        EXPECT_EQ(A.Undo->isEnabled(), S.Undo) << S.Name;
        EXPECT_EQ(A.Redo->isEnabled(), S.Redo) << S.Name;
        EXPECT_EQ(A.Hint->isEnabled(), S.Hint) << S.Name;
        EXPECT_EQ(A.Players1->isEnabled(), S.Players) << S.Name;
        EXPECT_TRUE(A.Rules->isEnabled() && A.Quit->isEnabled()) << S.Name;
    };
    // Without the dialogs (made after the first frame) there are no players to choose.
    check({"idle", true, false, false, false, false});
    w->Game().StartButtonClick();
    // New stays: during a game it asks before the game is abandoned.
    check({"started", true, false, false, true, false});
    w->Game().HumanMove({1, 1, 1});
    check({"computer thinking", true, true, false, false, false});
    TickUntilMoved(*w);
    check({"person to move", true, true, false, true, false});
    w->Actions->Undo->trigger();
    check({"after undo", true, false, true, true, false});
    w->Game().RulesButtonClick(true);
    check({"rules page", false, false, false, false, false});
    w->Game().RulesButtonClick(false);
    w->Game().ExitButtonClick();
    check({"abandoned", true, false, false, false, false});
}

TEST(ContextMenu, RightClickOpensTheCommandsAndMovesNothing) {
    TGameWindow w;
    StartAgainst(*w, "Bob");
    QStringList texts;
    for (QAction* a : w->ContextMenu->actions())
        if (!a->isSeparator())
            texts << a->text();
    EXPECT_EQ(texts, QStringList({"New game", "Exit game", "Statistics...", "Quit", "Undo", "Redo",
                                  "Hint", "Threat lens", "Rules", "Full screen", "Show menu bar",
                                  "Player 1...", "Player 2...", "Computer's pace", "Sound",
                                  "Manual", "Keys...", "About..."}));
    // The desktop's standard keys may follow.
    EXPECT_EQ(w->Actions->Redo->shortcuts().mid(0, 2),
              QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_EQ(w->Actions->Undo->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(w->Actions->Hint->shortcut(), QKeySequence("H"));

    const TRect cellBox = CellRect(TCellPos{1, 1, 1});
    const TPoint pos{cellBox.Left, cellBox.Top};
    QTest::mousePress(w->ui->pbxMain, Qt::RightButton, {}, QPoint(pos.X + 10, pos.Y + 10));
    EXPECT_TRUE(w->ContextMenu->isVisible());
    EXPECT_EQ(w->Game().FBoard[1][1][1].Owner, TOwner::owEmpty);
    w->ContextMenu->hide();
}

TEST(Hint, FlashesTheStrongestCellAndNeverMoves) {
    TGameWindow w;
    StartAgainst(*w, "Bob");
    // Player 1 holds three of a row: the hint is the fourth cell.
    for (const TCellPos& C : {TCellPos{1, 1, 1}, TCellPos{1, 4, 4}, TCellPos{2, 1, 1},
                              TCellPos{2, 4, 4}, TCellPos{3, 1, 1}, TCellPos{4, 3, 3}})
        w->Game().HumanMove(C);
    const TBoard before = w->Game().FBoard;
    w->Actions->Hint->trigger();
    ASSERT_TRUE(w->Hint.Active());
    EXPECT_EQ(w->Hint.Cell(), (TCellPos{4, 1, 1}));
    const std::vector<uint8_t> looks = {3, 0, 3, 0, 3, 0};
    for (size_t step = 0; step < looks.size(); ++step) {
        SCOPED_TRACE(step);
        ExpectCellShows(*w, {4, 1, 1}, looks[step]);
        w->GameTimerTick();
    }
    EXPECT_FALSE(w->Hint.Active());
    ExpectCellShows(*w, {4, 1, 1}, 0);
    EXPECT_TRUE(w->Game().FBoard == before);
    EXPECT_EQ(w->Game().FHistory.Applied(), 6u);

    // A move ends the hint at once; the rules page allows none.
    w->Actions->Hint->trigger();
    w->Game().HumanMove({3, 3, 3});
    ClickCell(*w, {2, 2, 2});
    EXPECT_FALSE(w->Hint.Active());
    ExpectCellShows(*w, {4, 1, 1}, 0);
    w->Game().RulesButtonClick(true);
    w->ShowHint();
    EXPECT_FALSE(w->Hint.Active());
}

TEST(RecordsOfTheWindow, FinishedGamesCountAndUndoTakesTheResultBack) {
    TGameWindow w;
    StartAgainst(*w, "Bob");
    for (const TCellPos& C : ShortWin)
        w->Game().HumanMove(C);
    const auto onDisk = [&] {
        TRecordsFile file;
        file.Load(w.Home.Path("records.dat").toStdString());
        return file.Records;
    };
    EXPECT_EQ(onDisk().Against("Human", "Bob"), (TTally{1, 0, 0, 0}));
    w->Actions->Undo->trigger();
    EXPECT_EQ(onDisk().Against("Bob", "Human"), TTally{});
    w->Actions->Redo->trigger();
    EXPECT_EQ(onDisk().Against("Bob", "Human"), (TTally{0, 0, 1, 0}));
    w->Game().StartButtonClick();
    w->Game().HumanMove({1, 1, 1});
    w->Game().ExitButtonClick();
    EXPECT_EQ(onDisk().Total("Bob"), (TTally{0, 0, 1, 1}));
    EXPECT_EQ(w.Home.Read("records.dat"),
              "Cubango records 1\r\nBob\tHuman\t0\t0\t1\t1\r\nHuman\tBob\t1\t0\t0\t1\r\n");
}

// A full disk: every file the game writes gives its box, and the files
// from before stay whole with nothing left beside them.
TEST(FullDisk, EverySaveOfTheGameIsToldAndKeepsTheOldFiles) {
    const TSmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    const QByteArray roster = "Ann\r\nBob\r\n";
    const QByteArray records = "Cubango records 1\r\nAnn\tBob\t1\t0\t0\t0\r\n";
    disk.Write("players.dat", roster);
    disk.Write("records.dat", records);
    TGameWindow w({}, CBG_BIN_DIR, disk.Path());
    disk.Fill();
    const QStringList before = QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden);
    StartAgainst(*w, "Bob");
    for (const TCellPos& C : ShortWin)
        w->Game().HumanMove(C);
    w->Game().StartButtonClick();
    w->Game().HumanMove({1, 1, 1});
    w.Form.reset();
    const std::string full = std::strerror(ENOSPC);
    ASSERT_EQ(w.Boxes.Texts.size(), 3u);
    for (const char* file : {"records.dat", "players.dat", "savedgame.dat"}) {
        SCOPED_TRACE(file);
        const auto box =
            std::find_if(w.Boxes.Texts.begin(), w.Boxes.Texts.end(), [&](const std::string& t) {
                return t.find(disk.Path(file).toStdString()) != std::string::npos;
            });
        ASSERT_NE(box, w.Boxes.Texts.end());
        EXPECT_NE(box->find(full), std::string::npos) << *box;
        EXPECT_EQ(w.Boxes.Kinds[size_t(box - w.Boxes.Texts.begin())], TMessageKind::mkError);
    }
    EXPECT_EQ(disk.Read("players.dat"), roster);
    EXPECT_EQ(disk.Read("records.dat"), records);
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden), before);
}

// The records as the file holds them now.
TRecords RecordsOnDisk(const TTempHome& Home) {
    TRecordsFile File;
    File.Load(Home.Path("records.dat").toStdString());
    return File.Records;
}

// Another player in a seat after the game ended: undo takes the result back
// from the players it was counted for, and the game ends again for the new one.
TEST(RecordsOfTheWindow, UndoTakesTheResultBackFromThePlayersItWasCountedFor) {
    TGameWindow w("Ann\r\nBob\r\nCarl\r\n");
    w->Game().SetPlayerEntry(1, "Ann");
    StartAgainst(*w, "Bob");
    for (const TCellPos& C : ShortWin)
        w->Game().HumanMove(C);
    ASSERT_EQ(RecordsOnDisk(w.Home).Against("Ann", "Bob"), (TTally{1, 0, 0, 0}));
    w->Game().SetPlayerEntry(1, "Carl");
    w->Actions->Undo->trigger();
    ASSERT_EQ(w->Game().FGameState, TGameState::gsPlaying);
    EXPECT_EQ(RecordsOnDisk(w.Home).Total("Ann"), TTally{});
    EXPECT_EQ(RecordsOnDisk(w.Home).Total("Bob"), TTally{});
    EXPECT_EQ(RecordsOnDisk(w.Home).Total("Carl"), TTally{});
    w->Actions->Redo->trigger();
    ASSERT_EQ(w->Game().FGameState, TGameState::gsOver);
    EXPECT_EQ(RecordsOnDisk(w.Home).Total("Ann"), TTally{});
    EXPECT_EQ(RecordsOnDisk(w.Home).Against("Carl", "Bob"), (TTally{1, 0, 0, 0}));
    EXPECT_EQ(RecordsOnDisk(w.Home).Against("Bob", "Carl"), (TTally{0, 0, 1, 0}));
}

// Told once at the start; games then count in the window but never reach
// the file.
TEST(RecordsOfTheWindow, AFileThatCannotBeReadIsToldOnceAndNeverWritten) {
    TGameWindow w;
    w.Form.reset();
    const QByteArray Text = "Cubango records 1\r\nHuman\tBob\t12\t3\r\n";
    w.Home.Write("records.dat", Text);
    w.Form = std::make_unique<TFormCBG>(w.Context);
    ASSERT_EQ(w.Boxes.Texts.size(), 1u);
    EXPECT_EQ(w.Boxes.Kinds[0], TMessageKind::mkError);
    const std::string Path = w.Home.Path("records.dat").toStdString();
    EXPECT_NE(w.Boxes.Texts[0].find("\"" + Path + "\" cannot be read: line 2 is not"),
              std::string::npos)
        << w.Boxes.Texts[0];
    StartAgainst(*w, "Bob");
    for (const TCellPos& C : ShortWin)
        w->Game().HumanMove(C);
    w.Form.reset();
    EXPECT_EQ(w.Boxes.Texts.size(), 1u);
    EXPECT_EQ(w.Home.Read("records.dat"), Text);
}

TEST(Resume, AGameInProgressSurvivesTheWindowsClose) {
    TGameWindow w("Bob\r\n");
    StartAgainst(*w, "Bob");
    for (const TCellPos& C : {TCellPos{1, 1, 1}, TCellPos{2, 2, 2}, TCellPos{3, 3, 3}})
        w->Game().HumanMove(C);
    w->Game().TakeBackMove();
    const TBoard board = w->Game().FBoard;
    w.Form.reset();
    // The tiles dealt at the start, from the first set.
    const QByteArray saved = w.Home.Read("savedgame.dat");
    EXPECT_TRUE(saved.startsWith("Cubango saved game 2\nseat1 Human\nseat2 Bob\ntiles 1000 "))
        << saved.toStdString();
    EXPECT_TRUE(saved.endsWith("\nmoves 2 111 222 333\n")) << saved.toStdString();

    w.Form = std::make_unique<TFormCBG>(w.Context);
    w->SetActiveForTests(true);
    EXPECT_EQ(w->Game().FGameState, TGameState::gsPlaying);
    EXPECT_TRUE(w->Game().FBoard == board);
    EXPECT_EQ(w->Game().FCurrentPlayer, TOwner::owPlayer1);
    EXPECT_EQ(w->Game().FPlayerEntry[2], "Bob");
    ExpectCellShows(*w, {2, 2, 2}, 2);
    w->Actions->Redo->trigger();
    EXPECT_EQ(w->Game().FBoard[3][3][3].Owner, TOwner::owPlayer1);

    // An ended game leaves nothing to resume.
    w->Game().ExitButtonClick();
    w.Form.reset();
    EXPECT_FALSE(QFile::exists(w.Home.Path("savedgame.dat")));
}

// The tile-set buttons that are on, bit n for button n.
uint8_t SetsChecked(TFormCBG& F) {
    uint8_t on = 0;
    for (uint8_t set = 0; set < 4; ++set)
        on |= uint8_t(F.TileSetButton(set)->Checked() << set);
    return on;
}

TEST(Resume, TheGameComesBackWithTheTilesItWasPlayedWith) {
    TGameWindow w("Bob\r\n");
    // The second and fourth sets in place of the first: never the deal of a start.
    for (TVelButton* b : {w->ui->cmdT1, w->ui->cmdT3, w->ui->cmdT0})
        b->Click();
    ASSERT_EQ(w->FTileSets, 0b1010);
    const auto tiles = w->FPictureTiles;
    StartAgainst(*w, "Bob");
    w->Game().HumanMove({1, 1, 1});
    w.Form.reset();

    w.Form = std::make_unique<TFormCBG>(w.Context);
    w->SetActiveForTests(true);
    ASSERT_EQ(w->Game().FGameState, TGameState::gsPlaying);
    EXPECT_EQ(w->FTileSets, 0b1010);
    EXPECT_EQ(SetsChecked(*w), 0b1010);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(w->FPictureTiles[p].TileSet, tiles[p].TileSet) << "picture " << p;
        EXPECT_EQ(w->FPictureTiles[p].TileIndex, tiles[p].TileIndex) << "picture " << p;
    }
    ExpectCellShows(*w, {1, 1, 1}, 1);
    ExpectCellShows(*w, {2, 1, 1}, 0);
}

// Files an older game wrote, or an editor saved with CR LF line ends.
TEST(Resume, OlderAndHandEditedSavedGamesResume) {
    const struct {
        const char* What;
        QByteArray Text;
        uint8_t Sets; // switched on after the resume
    } Cases[] = {
        {"without tiles", "Cubango saved game 1\nseat1 Human\nseat2 Bob\nmoves 1 111\n", 0b0001},
        {"without tiles, CR LF",
         "Cubango saved game 1\r\nseat1 Human\r\nseat2 Bob\r\nmoves 1 111\r\n", 0b0001},
        {"with tiles, CR LF",
         "Cubango saved game 2\r\nseat1 Human\r\nseat2 Bob\r\ntiles 0100 10 12 13 11\r\n"
         "moves 1 111\r\n",
         0b0010},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        TGameWindow w("Bob\r\n");
        w.Form.reset();
        w.Home.Write("savedgame.dat", C.Text);
        w.Form = std::make_unique<TFormCBG>(w.Context);
        w->SetActiveForTests(true);
        EXPECT_EQ(w->Game().FGameState, TGameState::gsPlaying);
        EXPECT_EQ(w->Game().FPlayerEntry[2], "Bob");
        EXPECT_EQ(w->FTileSets, C.Sets);
        EXPECT_EQ(SetsChecked(*w), C.Sets);
        ExpectCellShows(*w, {1, 1, 1}, 1);
    }
}

// A saved game this run cannot use stays as it is, for a later start or a
// newer program: only one read and resumed, or one of this run's games, goes.
TEST(Resume, ASavedGameThatDoesNotFitIsLeftAsItIsWithANote) {
    const std::string longName(2100, 'n');
    const struct {
        const char* What;
        QByteArray Roster; // empty: none; "/": a folder in its place
        QByteArray Text;
        const char* Note;
    } Cases[] = {
        {"not in the roster",
         {},
         "Cubango saved game 1\nseat1 Human\nseat2 Zed\nmoves 1 111\n",
         "\"Zed\" is not in the roster"},
        {"a level the roster no longer has", "Bob*1\r\n",
         "Cubango saved game 1\nseat1 Human\nseat2 Bob*5\nmoves 1 111\n",
         "\"Bob*5\" is not in the roster"},
        {"a roster that cannot be read", "/",
         "Cubango saved game 1\nseat1 Human\nseat2 Bob\nmoves 1 111\n",
         "\"Bob\" is not in the roster"},
        {"a newer version",
         {},
         "Cubango saved game 3\nseat1 Human\nseat2 Human\ntiles 1000 00 01 02 03\nmoves 0\n",
         "does not start with"},
        {"corrupt",
         {},
         "Cubango saved game 1\nseat1 Human\nseat2 Human\nmoves 1 1\n",
         "is not a cell"},
        {"too large", {}, QByteArray(100000, '\n'), "too large"},
        {"a name too long", QByteArray::fromStdString(longName + "\r\n"),
         QByteArray::fromStdString("Cubango saved game 1\nseat1 " + longName + "\nseat2 " +
                                   longName + "\nmoves 1 111\n"),
         "too large"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        TTempHome scratch;
        if (C.Roster == "/")
            QDir().mkpath(scratch.Path("players.dat"));
        else if (!C.Roster.isEmpty())
            scratch.Write("players.dat", C.Roster);
        scratch.Write("savedgame.dat", C.Text);
        TBoxRecorder boxes;
        testing::internal::CaptureStderr();
        {
            TGameContext context;
            context.ProgramFolder = std::string(CBG_BIN_DIR) + "/";
            context.InstallFolder = scratch.Path().toStdString() + "/";
            TFormCBG form(context);
            EXPECT_FALSE(context.StartupFailed);
            EXPECT_EQ(form.Game().FGameState, TGameState::gsIdle);
            EXPECT_EQ(form.Game().FBoard[1][1][1].Owner, TOwner::owEmpty);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("the saved game in"), std::string::npos) << err;
        EXPECT_NE(err.find(C.Note), std::string::npos) << err;
        EXPECT_EQ(scratch.Read("savedgame.dat"), C.Text);
    }
}

// The kept game ends as the records count its result, so a start after a
// kill never resumes it to count it again; a link the player made stays and
// leads to a file that holds no game. Undo keeps the reopened game again.
TEST(Resume, AGameThatEndedIsNeverResumedToBeCountedAgain) {
    const QByteArray OneMoveBeforeTheWin =
        "Cubango saved game 1\nseat1 Human\nseat2 Bob\nmoves 6 111 114 211 214 311 314 411\n";
    for (const bool Linked : {false, true}) {
        SCOPED_TRACE(Linked ? "a link to the file" : "a plain file");
        TGameWindow w("Bob\r\n");
        w.Form.reset();
        const QString Saved = w.Home.Path("savedgame.dat");
        const QString Kept = Linked ? w.Home.Path("sync/game.dat") : Saved;
        w.Home.Write(Linked ? "sync/game.dat" : "savedgame.dat", OneMoveBeforeTheWin);
        if (Linked) {
            ASSERT_TRUE(QFile::link(Kept, Saved));
        }
        const auto resumable = [&] {
            TSavedGameFile File(Saved.toStdString());
            return File.Read().has_value();
        };

        w.Form = std::make_unique<TFormCBG>(w.Context);
        w->SetActiveForTests(true);
        ASSERT_EQ(w->Game().FGameState, TGameState::gsPlaying);
        w->Actions->Redo->trigger();
        ASSERT_EQ(w->Game().FGameState, TGameState::gsOver);
        EXPECT_EQ(RecordsOnDisk(w.Home).Against("Human", "Bob"), (TTally{1, 0, 0, 0}));
        EXPECT_FALSE(resumable());
        EXPECT_EQ(QFileInfo(Saved).isSymLink(), Linked);
        EXPECT_EQ(QFileInfo::exists(Kept), Linked);

        w->Actions->Undo->trigger();
        ASSERT_EQ(w->Game().FGameState, TGameState::gsPlaying);
        EXPECT_TRUE(resumable());
        EXPECT_EQ(RecordsOnDisk(w.Home).Total("Human"), TTally{});
        w->Actions->Redo->trigger();
        EXPECT_FALSE(resumable());

        w.Form.reset();
        w.Form = std::make_unique<TFormCBG>(w.Context);
        EXPECT_EQ(w->Game().FGameState, TGameState::gsIdle);
        w.Form.reset();
        EXPECT_EQ(RecordsOnDisk(w.Home).Against("Human", "Bob"), (TTally{1, 0, 0, 0}));
        EXPECT_EQ(QFileInfo(Saved).isSymLink(), Linked);
    }
}

} // namespace

namespace {

// Answers the question before abandoning and counts how often it came.
struct TAbandonAnswers {
    explicit TAbandonAnswers(TAbandonReply Reply) {
        SetAbandonQuestionHook([this, Reply] {
            ++Asked;
            return Reply;
        });
    }
    ~TAbandonAnswers() { SetAbandonQuestionHook({}); }
    int Asked = 0;
};

// Two people, one move made by each.
void TwoMovesBetweenPeople(TFormCBG& F) {
    StartAgainst(F, "Bob");
    ClickCell(F, {1, 1, 1});
    ClickCell(F, {2, 2, 2});
}

// Exit and New ask before a game with moves goes; Keep playing keeps it,
// moves and all, and "Don't ask again" with Abandon is kept for next time.
TEST(Abandoning, ExitAndNewAskAndKeepPlayingKeepsTheGame) {
    TGameWindow w;
    for (const auto& [Name, Leave] :
         {std::pair<const char*, std::function<void()>>{"Exit", [&] { w->ui->cmdExit->Click(); }},
          {"New", [&] { w->Actions->Start->trigger(); }}}) {
        SCOPED_TRACE(Name);
        TwoMovesBetweenPeople(*w);
        const uint32_t before = w->Records->Records.Total("Bob").Abandoned;
        {
            TAbandonAnswers keep({false, false});
            Leave();
            EXPECT_EQ(keep.Asked, 1);
            EXPECT_EQ(w->Game().FGameState, TGameState::gsPlaying);
            EXPECT_EQ(w->Game().FHistory.Applied(), 2u);
            EXPECT_EQ(w->Records->Records.Total("Bob").Abandoned, before);
        }
        TAbandonAnswers abandon({true, false});
        Leave();
        EXPECT_EQ(abandon.Asked, 1);
        EXPECT_EQ(w->Records->Records.Total("Bob").Abandoned, before + 1);
        // New starts the next game at once; Exit leaves the board as it is.
        EXPECT_EQ(w->Game().FGameState,
                  std::string(Name) == "New" ? TGameState::gsPlaying : TGameState::gsOver);
        w->Game().ExitButtonClick();
    }
}

TEST(Abandoning, NoQuestionWithoutAMoveOrOnceTheAnswerWasKept) {
    TGameWindow w;
    StartAgainst(*w, "Bob");
    {
        TAbandonAnswers never({false, false});
        w->ui->cmdExit->Click();
        EXPECT_EQ(never.Asked, 0) << "a game without a move goes without a question";
        EXPECT_EQ(w->Game().FGameState, TGameState::gsOver);
    }
    TwoMovesBetweenPeople(*w);
    TAbandonAnswers once({true, true});
    w->ui->cmdExit->Click();
    EXPECT_FALSE(ReadChoice(AskBeforeAbandoningChoice, true));
    TwoMovesBetweenPeople(*w);
    w->ui->cmdExit->Click();
    EXPECT_EQ(once.Asked, 1);
    EXPECT_EQ(w->Game().FGameState, TGameState::gsOver);
}

// The seated names come back at the next start, with or without a game in
// progress; a name the roster lost leaves that seat's built-in player.
TEST(Seats, AreKeptAcrossARestart) {
    TGameWindow w("Human\r\nComputer*2\r\nZed*1\r\nAmy\r\n");
    w->Game().SetPlayerEntry(1, "Zed*1");
    w->Game().SetPlayerEntry(2, "Amy");
    w.Form.reset();
    w.Form = std::make_unique<TFormCBG>(w.Context);
    EXPECT_EQ(w->Game().GetPlayerEntry(1), "Zed*1");
    EXPECT_EQ(w->Game().GetPlayerEntry(2), "Amy");

    const int amy = w->Roster.IndexOf("Amy");
    ASSERT_GE(amy, 0);
    w->Roster.Delete(amy);
    w.Form.reset();
    w.Form = std::make_unique<TFormCBG>(w.Context);
    EXPECT_EQ(w->Game().GetPlayerEntry(1), "Zed*1");
    EXPECT_EQ(w->Game().GetPlayerEntry(2), "Computer*2");
}

} // namespace
