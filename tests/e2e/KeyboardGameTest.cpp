// The real game played with key presses alone, as a player without a mouse
// does: a whole game against the computer and a whole game between two
// people, from Start to the result and out with Ctrl+Q; and one move made
// through the accessibility bus by a screen reader's library.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/MainWindow.h"

#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The keyboard's cursor as the game moves it: one grid cell per arrow.
struct TCursor {
    int Column = 0, Row = 0;
    // The keys from here to (Column, Row) and Return there.
    QStringList KeysTo(int ToColumn, int ToRow) {
        QStringList keys;
        for (; Row < ToRow; ++Row)
            keys << "Down";
        for (; Row > ToRow; --Row)
            keys << "Up";
        for (; Column < ToColumn; ++Column)
            keys << "Right";
        for (; Column > ToColumn; --Column)
            keys << "Left";
        return keys << "Return";
    }
};

// Cells of the grid in reading order, as the board's X, Y and Q.
struct TGridCell {
    int Column, Row;
    int X() const { return Column / 2 + 1; }
    int Y() const { return Row / 2 + 1; }
    int Q() const { return 1 + Column % 2 + 2 * (Row % 2); }
};

std::vector<TGridCell> ReadingOrder() {
    std::vector<TGridCell> cells;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            cells.push_back({column, row});
    return cells;
}

class KeyboardGame : public TGameOnX {
protected:
    TView View() const { return Window->View(); }
    void Keys(const QStringList& List) const {
        for (const QString& k : List)
            X.Key(k);
    }

    // Plays from Ctrl+N to the result with keys only: each move goes to the
    // first empty cell in reading order. Against the computer each move
    // waits for its answer.
    void PlayToTheEnd(bool BothPeople) {
        const TView start = View();
        X.Key("ctrl+n");
        const std::optional<TView> v = WaitForView(
            *Window, ShownMs, [&](const TView& Now) { return !Now.ResultLineAsIn(start); });
        ASSERT_TRUE(v) << "Ctrl+N started no game";
        // The result line's looks while the game runs: the first player to
        // move, then what follows the first move (the other's turn, or the
        // computer thinking).
        std::vector<TView> running{*v};
        const auto isResult = [&](const TView& Now) {
            return std::none_of(running.begin(), running.end(),
                                [&](const TView& S) { return Now.ResultLineAsIn(S); });
        };
        TCursor cursor;
        const std::vector<TGridCell> order = ReadingOrder();
        TView now = *v;
        int moves = 0;
        bool over = false;
        // Each wait below has its own timeout; the game is bounded by the
        // cells: 64 moves between people, our share of them against the computer.
        const int mostMoves = BothPeople ? 64 : 32;
        while (!over && moves < mostMoves) {
            const auto next = std::find_if(order.begin(), order.end(), [&](const TGridCell& C) {
                return now.CellLooksAsIn(start, C.X(), C.Y(), C.Q());
            });
            ASSERT_NE(next, order.end()) << "no empty cell left after " << moves << " moves";
            Keys(cursor.KeysTo(next->Column, next->Row));
            ++moves;
            const std::optional<TView> ours = WaitForView(*Window, ShownMs, [&](const TView& Now) {
                return !Now.CellLooksAsIn(start, next->X(), next->Y(), next->Q());
            });
            ASSERT_TRUE(ours) << "Return did not play move " << moves;
            if (moves == 1)
                running.push_back(*ours);
            const int shown = BothPeople ? moves : 2 * moves;
            const std::optional<TView> answer =
                WaitForView(*Window, AnswerMs, [&](const TView& Now) {
                    return Now.CellsChangedFrom(start) >= shown || isResult(Now);
                });
            ASSERT_TRUE(answer) << "no answer to move " << moves;
            now = *answer;
            over = isResult(now);
        }
        ASSERT_TRUE(over) << "no result after " << moves << " moves";
        EXPECT_GE(now.CellsChangedFrom(start), 7) << "four in a line and the moves before";
    }
};

TEST_F(KeyboardGame, AWholeGameAgainstTheComputer) {
    ASSERT_TRUE(Open("Zoe\r\nRobo*3\r\n", "Escape"));
    PlayToTheEnd(false);
    ASSERT_TRUE(Close("ctrl+q")) << "Ctrl+Q did not end the game as closing it does";
    EXPECT_EQ(Install.Read("prog/players.dat"), "Robo*3\r\nZoe\r\n") << "the roster was saved";
}

TEST_F(KeyboardGame, AWholeGameBetweenTwoPeople) {
    ASSERT_TRUE(Open());
    // Slot 2 starts as the computer: Tab to its panel (past Start, Rules,
    // player 1 and the exchange button; Exit is off until a game runs),
    // open the Players dialog with Space, step up from "Computer" to the new
    // player's entry, take it with Return and name the person.
    const TView before = View();
    // Escape leaves the Players dialog without a change.
    Keys({"Tab", "Tab", "Tab", "space"});
    ASSERT_FALSE(X.WaitForWindow("Select Player #1", ShownMs).isEmpty())
        << "Space on player 1's panel opened no dialog";
    X.Key("Up");
    X.Key("Escape");
    ASSERT_TRUE(X.WaitForGone("Select Player #1", ShownMs)) << "Escape did not close the dialog";
    EXPECT_TRUE(View().SameAt(before, PlayerNameLine(1))) << "Escape changed player 1";
    Keys({"Tab", "Tab", "space"});
    const QString players = X.WaitForWindow("Select Player #2", ShownMs);
    ASSERT_FALSE(players.isEmpty()) << "Space on player 2's panel opened no dialog";
    X.Key("Up");
    X.Key("Return");
    X.Run("xdotool", {"type", "--delay", "50", "Bob"});
    X.Key("Return");
    ASSERT_TRUE(X.WaitForGone("Select Player #2", ShownMs)) << "Return did not close the dialog";
    ASSERT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.SameAt(before, PlayerNameLine(2));
    })) << "player 2's name did not change";
    PlayToTheEnd(true);
    ASSERT_TRUE(Close("ctrl+q")) << "Ctrl+Q did not end the game as closing it does";
}

using ScreenReader = TGameOnX;

// Runs Script, a pyatspi reader, on the game inside a session bus of its own,
// on which the accessibility bus starts on demand; what it printed.
testing::AssertionResult RunReader(const TXSession& X, const TInstall& Install,
                                   const char* Script) {
    QProcess reader;
    reader.setProcessEnvironment(GameEnvironment(X, Install));
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start("/usr/bin/dbus-run-session",
                 {"--", "/usr/bin/python3", Script, Install.Path("prog/cubango")});
    if (!reader.waitForFinished(120000))
        return testing::AssertionFailure() << "the reader did not finish";
    const QByteArray output = reader.readAll();
    if (reader.exitCode() != 0 || !output.contains("\npassed\n"))
        return testing::AssertionFailure() << output.constData();
    return testing::AssertionSuccess();
}

bool HaveReaderTools() {
    return QFileInfo::exists("/usr/bin/dbus-run-session") &&
           QProcess::execute("/usr/bin/python3", {"-c", "import pyatspi"}) == 0;
}

TEST_F(ScreenReader, PlaysAMoveThroughTheAccessibilityBus) {
    if (!HaveReaderTools())
        GTEST_SKIP() << "dbus or python3-pyatspi missing";
    EXPECT_TRUE(RunReader(X, Install, ATSPI_SCRIPT));
}

// Any program on the bus may ask the board about cells it does not have.
TEST_F(ScreenReader, QuestionsAboutCellsOffTheBoardGetAnAnswer) {
    if (!HaveReaderTools())
        GTEST_SKIP() << "dbus or python3-pyatspi missing";
    EXPECT_TRUE(RunReader(X, Install, ATSPI_OUT_OF_RANGE_SCRIPT));
}

} // namespace
