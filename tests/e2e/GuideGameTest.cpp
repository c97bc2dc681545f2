// The real game guiding the player and keeping the game under a real X
// server: the status line through a game, Ctrl+Z against the computer, the
// hint, the records of two games and a game surviving a close and restart.
// With CUBANGO_E2E_SHOTS set to a folder, the views looked at are saved there.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/MainWindow.h"

#include <QDir>
#include <QFile>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using EndToEndGuide = TGameOnX;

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

// The status line under the board: idle, a person to move, the computer
// thinking, and back; the looks differ from each other.
TEST_F(EndToEndGuide, StatusLineChangesThroughAGame) {
    ASSERT_TRUE(Open("Zoe\r\nRobo*4\r\n"));
    const TView idle = Window->View();
    Keep(idle, "status-idle");

    Window->Click(StartButton);
    const auto toMove =
        WaitForView(*Window, ShownMs, [&](const TView& v) { return !v.ResultLineAsIn(idle); });
    ASSERT_TRUE(toMove) << "Start did not change the status line";
    Keep(*toMove, "status-to-move");

    Window->Click(CellCentre(2, 2, 1));
    const auto thinking = WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.CellLooksAsIn(idle, 2, 2, 1) && !v.ResultLineAsIn(*toMove);
    });
    ASSERT_TRUE(thinking) << "no thinking status after our move";
    EXPECT_FALSE(thinking->ResultLineAsIn(idle));
    Keep(*thinking, "status-thinking");

    const auto answered = WaitForCells(*Window, idle, 2);
    ASSERT_TRUE(answered) << "the computer did not answer";
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return v.ResultLineAsIn(*toMove);
    })) << "the status line did not return to our turn";

    // A click on a taken cell is refused with a note, which goes again.
    Window->Click(CellCentre(2, 2, 1));
    const auto note = WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.ResultLineAsIn(*toMove) && !v.ResultLineAsIn(*thinking);
    });
    ASSERT_TRUE(note) << "no note for a taken cell";
    Keep(*note, "status-note");
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return v.ResultLineAsIn(*toMove);
    })) << "the note did not go";
    ASSERT_TRUE(Close());
}

// Ctrl+Z takes back the computer's answer and our move, and the hint
// flashes a cell without playing it.
TEST_F(EndToEndGuide, CtrlZRestoresTheBoardAndTheHintFlashesACell) {
    ASSERT_TRUE(Open("Robo*4\r\n"));
    const TView start = Window->View();
    Window->Click(StartButton);
    const auto toMove =
        WaitForView(*Window, ShownMs, [&](const TView& v) { return !v.ResultLineAsIn(start); });
    ASSERT_TRUE(toMove) << "Start did not change the status line";

    Window->Click(CellCentre(3, 3, 4));
    const auto answered = WaitForCells(*Window, start, 2);
    ASSERT_TRUE(answered) << "the computer did not answer";
    Keep(*answered, "undo-before");
    X.Key("ctrl+z");
    const auto undone = WaitForCells(*Window, start, 0);
    ASSERT_TRUE(undone) << "Ctrl+Z did not clear both moves";
    Keep(*undone, "undo-after");
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return v.ResultLineAsIn(*toMove);
    })) << "not our turn after undo";
    // Redo puts both back.
    X.Key("ctrl+y");
    EXPECT_TRUE(WaitForCells(*Window, start, 2)) << "Ctrl+Y did not bring the moves back";

    // The hint: an empty cell changes its look (the last move may still be
    // flashing on its own cell), then every empty cell shows as before.
    X.Key("h");
    const auto flashing = WaitForView(
        *Window, ShownMs, [&](const TView& v) { return v.CellsChangedFrom(start) == 3; });
    ASSERT_TRUE(flashing) << "no empty cell flashed after H";
    Keep(*flashing, "hint");
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return v.ChangedCells(start) == answered->ChangedCells(start);
    })) << "the hint did not end, or it played a move";
    ASSERT_TRUE(Close());
}

// Two people's games: the first resumed from a saved game one move from
// the end, the second played from Ctrl+N; the records count both.
TEST_F(EndToEndGuide, RecordsAfterTwoGames) {
    Install.Write("prog/savedgame.dat", "Cubango saved game 1\nseat1 Human\nseat2 Bob\n"
                                        "moves 6 111 114 211 214 311 314\n");
    ASSERT_TRUE(Open("Bob\r\n"));
    const TView resumed = Window->View();
    Keep(resumed, "records-resumed");
    Window->Click(CellCentre(4, 1, 1));
    const auto won =
        WaitForView(*Window, ShownMs, [&](const TView& v) { return !v.ResultLineAsIn(resumed); });
    ASSERT_TRUE(won) << "no result after the winning move";
    Keep(*won, "records-first-win");
    EXPECT_TRUE(WaitFor(ShownMs, [&] {
        return Install.Read("prog/records.dat").contains("\t1\t");
    })) << "the first win was not recorded";

    X.Key("ctrl+n");
    const auto fresh = WaitForView(*Window, ShownMs,
                                   [&](const TView& v) { return !v.CellLooksAsIn(*won, 1, 1, 1); });
    ASSERT_TRUE(fresh) << "Ctrl+N did not start a new game";
    for (const auto& c : {std::array{1, 2, 1},
                          {1, 1, 1},
                          {2, 2, 1},
                          {2, 1, 1},
                          {3, 2, 1},
                          {3, 1, 1},
                          {1, 4, 4},
                          {4, 1, 1}}) {
        const TView now = Window->View();
        Window->Click(CellCentre(c[0], c[1], c[2]));
        ASSERT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
            return !v.CellLooksAsIn(now, c[0], c[1], c[2]);
        })) << "a click did not play";
    }
    const auto second =
        WaitForView(*Window, ShownMs, [&](const TView& v) { return !v.ResultLineAsIn(*fresh); });
    ASSERT_TRUE(second) << "no result after the second game's winning move";
    Keep(*second, "records-second-win");
    ASSERT_TRUE(Close());
    EXPECT_EQ(Install.Read("prog/records.dat"),
              "Cubango records 1\r\nBob\tHuman\t1\t0\t1\t0\r\nHuman\tBob\t1\t0\t1\t0\r\n");
    // A finished game is not resumed.
    EXPECT_EQ(Install.Read("prog/savedgame.dat"), "<missing>");
}

// Whether every cell that differs from Start shows Player1's or Player2's
// colour: a move's flash, which ends in the owner's colour, is over.
bool TilesShowTheirOwners(const TView& View, const TView& Start, QRgb Player1, QRgb Player2) {
    for (const auto& [x, y, q] : View.ChangedCells(Start)) {
        const QRgb c = View.TileColour(x, y, q);
        if (c != Player1 && c != Player2)
            return false;
    }
    return true;
}

// A game against the computer closed in the middle comes back at the next
// start with its board and its undo history.
TEST_F(EndToEndGuide, AGameSurvivesACloseAndARestart) {
    ASSERT_TRUE(Open("Robo*4\r\n"));
    const TView start = Window->View();
    Window->Click(StartButton);
    Window->Click(CellCentre(1, 1, 1));
    const auto first = WaitForCells(*Window, start, 2);
    ASSERT_TRUE(first) << "the computer did not answer move 1";
    // The computer moves once our tile's flash is over, and our next move
    // ends the flash of its answer: from then on its first tile shows its
    // colour. Its second answer flashes for a few steps; the board is kept
    // once that is over, as the game draws it at the next start.
    const std::vector<TView::TCell> firstRound = first->ChangedCells(start);
    const TView::TCell answer =
        firstRound[0] == TView::TCell{1, 1, 1} ? firstRound[1] : firstRound[0];
    // The far corner, unless the computer took it.
    const std::array<int, 3> second =
        first->CellLooksAsIn(start, 4, 4, 4) ? std::array{4, 4, 4} : std::array{4, 1, 1};
    Window->Click(CellCentre(second[0], second[1], second[2]));
    const auto closed = WaitForView(*Window, AnswerMs, [&](const TView& v) {
        return v.CellsChangedFrom(start) == 4 &&
               TilesShowTheirOwners(v, start, v.TileColour(1, 1, 1),
                                    v.TileColour(answer[0], answer[1], answer[2]));
    });
    ASSERT_TRUE(closed) << "the computer did not answer move 2, or its tile kept flashing: cells "
                        << testing::PrintToString(Window->View().ChangedCells(start))
                        << " differ from the start";
    Keep(*closed, "resume-closed");
    ASSERT_TRUE(Close());
    EXPECT_TRUE(Install.Read("prog/savedgame.dat").startsWith("Cubango saved game 2\n"));

    // The board comes back as it was closed, tiles and all, once the last
    // move's flash, which the restart shows again, is over; undoing both
    // rounds then reaches the empty board of the start.
    ASSERT_TRUE(Open()) << "after the restart";
    const auto restored = WaitForView(
        *Window, ShownMs, [&](const TView& v) { return v.ChangedCells(*closed).empty(); });
    ASSERT_TRUE(restored) << "the board came back with other tiles: cells "
                          << testing::PrintToString(Window->View().ChangedCells(*closed))
                          << " differ";
    Keep(*restored, "resume-restarted");
    X.Key("ctrl+z");
    ASSERT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return v.CellsChangedFrom(*restored) == 2;
    })) << "the undo history did not come back";
    X.Key("ctrl+z");
    const auto empty = WaitForView(
        *Window, ShownMs, [&](const TView& v) { return v.CellsChangedFrom(*restored) == 4; });
    ASSERT_TRUE(empty) << "the first round was not in the undo history";
    EXPECT_EQ(restored->ChangedCells(*empty), closed->ChangedCells(start))
        << "the board came back with other cells";
    ASSERT_TRUE(Close());
}

} // namespace
