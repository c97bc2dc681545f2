// The real game guiding the player and keeping the game under a real X
// server: the status line through a game, Ctrl+Z against the computer, the
// hint, the records of two games and a game surviving a close and restart.
// With CUBANGO_E2E_SHOTS set to a folder, the views looked at are saved there.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/MainWindow.h"
#include "tests/e2e/XSession.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

constexpr QPoint StartButton(95, 329);
constexpr int AnswerMs = 15000;

void Keep(const TView& View, const QString& Name) {
    const QString folder = qEnvironmentVariable("CUBANGO_E2E_SHOTS");
    if (!folder.isEmpty())
        View.Image.save(QDir(folder).filePath(Name + ".png"));
}

// Waits until the computer answered: Cells cells differ from Start.
std::optional<TView> WaitForCells(const TWindow& W, const TView& Start, int Cells) {
    return WaitForView(W, AnswerMs,
                       [&](const TView& v) { return v.CellsChangedFrom(Start) == Cells; });
}

// The cells, as flat numbers, that look different in View than in Start.
std::vector<int> ChangedCells(const TView& View, const TView& Start) {
    std::vector<int> cells;
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                if (!View.CellLooksAsIn(Start, X, Y, Q))
                    cells.push_back((X - 1) * 16 + (Y - 1) * 4 + Q - 1);
    return cells;
}

// The status line under the board: idle, a person to move, the computer
// thinking, and back; the looks differ from each other.
TEST(EndToEndGuide, StatusLineChangesThroughAGame) {
    SKIP_WITHOUT_X("1024x768x24");
    TInstall install;
    install.Write("prog/players.dat", "Zoe\r\nRobo*4\r\n");
    TGame game(x, install);
    const std::optional<TWindow> w = OpenGame(x);
    ASSERT_TRUE(w) << "no main window";
    const TView idle = w->View();
    Keep(idle, "status-idle");

    w->Click(StartButton);
    const auto toMove =
        WaitForView(*w, 3000, [&](const TView& v) { return !v.ResultLineAsIn(idle); });
    ASSERT_TRUE(toMove) << "Start did not change the status line";
    Keep(*toMove, "status-to-move");

    w->Click(CellCentre(2, 2, 1));
    const auto thinking = WaitForView(*w, 3000, [&](const TView& v) {
        return !v.CellLooksAsIn(idle, 2, 2, 1) && !v.ResultLineAsIn(*toMove);
    });
    ASSERT_TRUE(thinking) << "no thinking status after our move";
    EXPECT_FALSE(thinking->ResultLineAsIn(idle));
    Keep(*thinking, "status-thinking");

    const auto answered = WaitForCells(*w, idle, 2);
    ASSERT_TRUE(answered) << "the computer did not answer";
    EXPECT_TRUE(WaitForView(*w, 2000, [&](const TView& v) { return v.ResultLineAsIn(*toMove); }))
        << "the status line did not return to our turn";

    // A click on a taken cell is refused with a note, which goes again.
    w->Click(CellCentre(2, 2, 1));
    const auto note = WaitForView(*w, 3000, [&](const TView& v) {
        return !v.ResultLineAsIn(*toMove) && !v.ResultLineAsIn(*thinking);
    });
    ASSERT_TRUE(note) << "no note for a taken cell";
    Keep(*note, "status-note");
    EXPECT_TRUE(WaitForView(*w, 8000, [&](const TView& v) { return v.ResultLineAsIn(*toMove); }))
        << "the note did not go";
    ASSERT_TRUE(game.CloseAsPlayer(x, w->Id));
}

// Ctrl+Z takes back the computer's answer and our move, and the hint
// flashes a cell without playing it.
TEST(EndToEndGuide, CtrlZRestoresTheBoardAndTheHintFlashesACell) {
    SKIP_WITHOUT_X("1024x768x24");
    TInstall install;
    install.Write("prog/players.dat", "Robo*4\r\n");
    TGame game(x, install);
    const std::optional<TWindow> w = OpenGame(x);
    ASSERT_TRUE(w) << "no main window";
    const TView start = w->View();
    w->Click(StartButton);
    const auto toMove =
        WaitForView(*w, 3000, [&](const TView& v) { return !v.ResultLineAsIn(start); });
    ASSERT_TRUE(toMove);

    w->Click(CellCentre(3, 3, 4));
    const auto answered = WaitForCells(*w, start, 2);
    ASSERT_TRUE(answered) << "the computer did not answer";
    Keep(*answered, "undo-before");
    x.Key("ctrl+z");
    const auto undone = WaitForCells(*w, start, 0);
    ASSERT_TRUE(undone) << "Ctrl+Z did not clear both moves";
    Keep(*undone, "undo-after");
    EXPECT_TRUE(WaitForView(*w, 2000, [&](const TView& v) { return v.ResultLineAsIn(*toMove); }))
        << "not our turn after undo";
    // Redo puts both back.
    x.Key("ctrl+y");
    EXPECT_TRUE(WaitForCells(*w, start, 2)) << "Ctrl+Y did not bring the moves back";

    // The hint: an empty cell changes its look (the last move may still be
    // flashing on its own cell), then every empty cell shows as before.
    x.Key("h");
    const auto flashing =
        WaitForView(*w, 3000, [&](const TView& v) { return v.CellsChangedFrom(start) == 3; });
    ASSERT_TRUE(flashing) << "no empty cell flashed after H";
    Keep(*flashing, "hint");
    EXPECT_TRUE(WaitForView(*w, 6000, [&](const TView& v) {
        return ChangedCells(v, start) == ChangedCells(*answered, start);
    })) << "the hint did not end, or it played a move";
    ASSERT_TRUE(game.CloseAsPlayer(x, w->Id));
}

// Two people's games: the first resumed from a saved game one move from
// the end, the second played from Ctrl+N; the records count both.
TEST(EndToEndGuide, RecordsAfterTwoGames) {
    SKIP_WITHOUT_X("1024x768x24");
    TInstall install;
    install.Write("prog/players.dat", "Bob\r\n");
    install.Write("prog/savedgame.dat", "Cubango saved game 1\nseat1 Human\nseat2 Bob\n"
                                        "moves 6 111 114 211 214 311 314\n");
    TGame game(x, install);
    const std::optional<TWindow> w = OpenGame(x);
    ASSERT_TRUE(w) << "no main window";
    const TView resumed = w->View();
    Keep(resumed, "records-resumed");
    w->Click(CellCentre(4, 1, 1));
    const auto won =
        WaitForView(*w, 3000, [&](const TView& v) { return !v.ResultLineAsIn(resumed); });
    ASSERT_TRUE(won) << "no result after the winning move";
    Keep(*won, "records-first-win");
    EXPECT_TRUE(WaitFor(3000, [&] { return install.Read("prog/records.dat").contains("\t1\t"); }));

    x.Key("ctrl+n");
    const auto fresh =
        WaitForView(*w, 3000, [&](const TView& v) { return !v.CellLooksAsIn(*won, 1, 1, 1); });
    ASSERT_TRUE(fresh) << "Ctrl+N did not start a new game";
    for (const auto& c : {std::array{1, 2, 1},
                          {1, 1, 1},
                          {2, 2, 1},
                          {2, 1, 1},
                          {3, 2, 1},
                          {3, 1, 1},
                          {1, 4, 4},
                          {4, 1, 1}}) {
        const TView now = w->View();
        w->Click(CellCentre(c[0], c[1], c[2]));
        ASSERT_TRUE(WaitForView(*w, 3000, [&](const TView& v) {
            return !v.CellLooksAsIn(now, c[0], c[1], c[2]);
        })) << "a click did not play";
    }
    const auto second =
        WaitForView(*w, 3000, [&](const TView& v) { return !v.ResultLineAsIn(*fresh); });
    ASSERT_TRUE(second);
    Keep(*second, "records-second-win");
    ASSERT_TRUE(game.CloseAsPlayer(x, w->Id));
    EXPECT_EQ(install.Read("prog/records.dat"),
              "Cubango records 1\r\nBob\tHuman\t1\t0\t1\t0\r\nHuman\tBob\t1\t0\t1\t0\r\n");
    // A finished game is not resumed.
    EXPECT_EQ(install.Read("prog/savedgame.dat"), "<missing>");
}

// A game against the computer closed in the middle comes back at the next
// start with its board and its undo history.
TEST(EndToEndGuide, AGameSurvivesACloseAndARestart) {
    SKIP_WITHOUT_X("1024x768x24");
    TInstall install;
    install.Write("prog/players.dat", "Robo*4\r\n");
    TView start, closed;
    {
        TGame game(x, install);
        const std::optional<TWindow> w = OpenGame(x);
        ASSERT_TRUE(w) << "no main window";
        start = w->View();
        w->Click(StartButton);
        int cells = 0;
        for (const auto& c : {std::array{1, 1, 1}, {4, 4, 4}}) {
            w->Click(CellCentre(c[0], c[1], c[2]));
            cells += 2;
            const auto answered = WaitForCells(*w, start, cells);
            ASSERT_TRUE(answered) << "the computer did not answer";
            closed = *answered;
        }
        Keep(closed, "resume-closed");
        ASSERT_TRUE(game.CloseAsPlayer(x, w->Id));
    }
    EXPECT_TRUE(install.Read("prog/savedgame.dat").startsWith("Cubango saved game 1\n"));

    // The tiles are dealt again at each start, so the restarted board is
    // judged against its own empty board, reached by undoing both rounds.
    TGame again(x, install);
    const std::optional<TWindow> w = OpenGame(x);
    ASSERT_TRUE(w) << "no main window after the restart";
    const TView restored = w->View();
    Keep(restored, "resume-restarted");
    x.Key("ctrl+z");
    ASSERT_TRUE(WaitForView(*w, 3000, [&](const TView& v) {
        return v.CellsChangedFrom(restored) == 2;
    })) << "the undo history did not come back";
    x.Key("ctrl+z");
    const auto empty =
        WaitForView(*w, 3000, [&](const TView& v) { return v.CellsChangedFrom(restored) == 4; });
    ASSERT_TRUE(empty) << "the first round was not in the undo history";
    EXPECT_EQ(ChangedCells(restored, *empty), ChangedCells(closed, start))
        << "the board came back with other cells";
    ASSERT_TRUE(again.CloseAsPlayer(x, w->Id));
}

} // namespace
