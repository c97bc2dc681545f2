// The real game played with key presses alone, as a player without a mouse
// does: a whole game against the computer and a whole game between two
// people, from Start to the result and out with Ctrl+Q; and one move made
// through the accessibility bus by a screen reader's library.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/XSession.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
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

class KeyboardGame : public testing::Test {
protected:
    // Starts the game, closes the start-up About box with the key given and
    // waits for the main window's first frame.
    bool Open(const TXSession& X, const QString& CloseAbout = "Return") {
        Main = X.WaitForWindow("Cubango", 15000);
        if (Main.isEmpty())
            return false;
        const QString about = X.WaitForWindow("Cubango: About", 5000);
        if (!about.isEmpty()) {
            X.Activate(about);
            X.Key(CloseAbout);
            if (!WaitFor(3000, [&] { return X.Windows("Cubango: About").isEmpty(); }))
                return false;
        }
        X.Activate(Main);
        Area = X.Geometry(Main);
        return Area.size() == QSize(592, 413);
    }
    TView View(const TXSession& X) const { return TView{X.Screenshot(Area)}; }
    void Keys(const TXSession& X, const QStringList& List) const {
        for (const QString& k : List)
            X.Key(k);
    }

    // Plays from Ctrl+N to the result with keys only: each move goes to the
    // first empty cell in reading order. Against the computer each move
    // waits for its answer.
    void PlayToTheEnd(const TXSession& X, bool BothPeople) {
        const TView start = View(X);
        X.Key("ctrl+n");
        std::optional<TView> v;
        ASSERT_TRUE(WaitFor(3000, [&] { return !(v = View(X))->ResultLineAsIn(start); }))
            << "Ctrl+N started no game";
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
        QElapsedTimer timer;
        timer.start();
        while (!over && timer.elapsed() < 120000) {
            const auto next = std::find_if(order.begin(), order.end(), [&](const TGridCell& C) {
                return now.CellLooksAsIn(start, C.X(), C.Y(), C.Q());
            });
            ASSERT_NE(next, order.end());
            Keys(X, cursor.KeysTo(next->Column, next->Row));
            ++moves;
            std::optional<TView> ours;
            ASSERT_TRUE(WaitFor(
                3000,
                [&] {
                    return !(ours = View(X))->CellLooksAsIn(start, next->X(), next->Y(), next->Q());
                }))
                << "Return did not play move " << moves;
            if (moves == 1)
                running.push_back(*ours);
            const int shown = BothPeople ? moves : 2 * moves;
            std::optional<TView> answer;
            ASSERT_TRUE(WaitFor(15000,
                                [&] {
                                    answer = View(X);
                                    return answer->CellsChangedFrom(start) >= shown ||
                                           isResult(*answer);
                                }))
                << "no answer to move " << moves;
            now = *answer;
            over = isResult(now);
        }
        ASSERT_TRUE(over) << "no result after " << moves << " moves";
        EXPECT_GE(now.CellsChangedFrom(start), 7) << "four in a line and the moves before";
    }

    // Ctrl+Q ends the game as closing its window does.
    static bool QuitWithKeys(const TXSession& X, TGame& Game, const QString& Main) {
        for (int press = 0; press < 3; ++press) {
            X.Activate(Main);
            X.Key("ctrl+q");
            if (Game.Process.waitForFinished(5000))
                return Game.Process.exitStatus() == QProcess::NormalExit &&
                       Game.Process.exitCode() == 0;
        }
        return false;
    }

    QString Main;
    QRect Area;
};

TEST_F(KeyboardGame, AWholeGameAgainstTheComputer) {
    SKIP_WITHOUT_X("1024x768x24");
    TInstall install;
    install.Write("prog/players.dat", "Zoe\r\nRobo*3\r\n");
    TGame game(x, install);
    ASSERT_TRUE(Open(x, "Escape")) << "no main window, or Escape left the About box";
    PlayToTheEnd(x, false);
    ASSERT_TRUE(QuitWithKeys(x, game, Main));
    EXPECT_EQ(install.Read("prog/players.dat"), "Robo*3\r\nZoe\r\n") << "the roster was saved";
}

TEST_F(KeyboardGame, AWholeGameBetweenTwoPeople) {
    SKIP_WITHOUT_X("1024x768x24");
    TInstall install;
    TGame game(x, install);
    ASSERT_TRUE(Open(x)) << "no main window";
    // Slot 2 starts as the computer: Tab to its panel (past Start, Rules,
    // player 1 and the exchange button; Exit is off until a game runs),
    // open the Players dialog with Space, step up from "Computer" to the new
    // player's entry, take it with Return and name the person.
    // The name lines, inside the focus mark that the panels show.
    const QRect panel1(19 + 8, 157 + 35, 134, 20);
    const QRect panel2(19 + 8, 229 + 35, 134, 20);
    const TView before = View(x);
    // Escape leaves the Players dialog without a change.
    Keys(x, {"Tab", "Tab", "Tab", "space"});
    ASSERT_FALSE(x.WaitForWindow("Select Player #1", 5000).isEmpty())
        << "Space on player 1's panel opened no dialog";
    x.Key("Up");
    x.Key("Escape");
    ASSERT_TRUE(WaitFor(3000, [&] { return x.Windows("Select Player #1").isEmpty(); }))
        << "Escape did not close the dialog";
    EXPECT_TRUE(View(x).SameAt(before, panel1)) << "Escape changed player 1";
    Keys(x, {"Tab", "Tab", "space"});
    const QString players = x.WaitForWindow("Select Player #2", 5000);
    ASSERT_FALSE(players.isEmpty()) << "Space on player 2's panel opened no dialog";
    x.Key("Up");
    x.Key("Return");
    x.Run("xdotool", {"type", "--delay", "50", "Bob"});
    x.Key("Return");
    ASSERT_TRUE(WaitFor(3000, [&] { return x.Windows("Select Player #2").isEmpty(); }))
        << "Return did not close the dialog";
    ASSERT_TRUE(WaitFor(3000, [&] { return !View(x).SameAt(before, panel2); }))
        << "player 2's name did not change";
    PlayToTheEnd(x, true);
    ASSERT_TRUE(QuitWithKeys(x, game, Main));
}

TEST(ScreenReader, PlaysAMoveThroughTheAccessibilityBus) {
    SKIP_WITHOUT_X("1024x768x24");
    if (!QFileInfo::exists("/usr/bin/dbus-run-session") ||
        QProcess::execute("/usr/bin/python3", {"-c", "import pyatspi"}) != 0)
        GTEST_SKIP() << "dbus or python3-pyatspi missing";
    TInstall install;
    QProcess reader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", install.Path("home"));
    env.insert("XDG_CONFIG_HOME", install.Path("home/.config"));
    env.insert("XDG_RUNTIME_DIR", install.Path("run"));
    reader.setProcessEnvironment(env);
    reader.setProcessChannelMode(QProcess::MergedChannels);
    // A session bus of its own, on which the accessibility bus starts on demand.
    reader.start("/usr/bin/dbus-run-session",
                 {"--", "/usr/bin/python3", ATSPI_SCRIPT, install.Path("prog/cubango")});
    ASSERT_TRUE(reader.waitForFinished(120000)) << "the reader did not finish";
    const QByteArray output = reader.readAll();
    EXPECT_EQ(reader.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("\npassed\n")) << output.constData();
}

} // namespace
