// The menu bar, the window that grows, the computer's quick pace, the seats
// kept and the question before a game is abandoned, in the real game under
// a real X server, driven as a player would.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/MainWindow.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using EndToEndMenuBar = TGameOnX;

// The height of the menu bar over the view of a window at the view's size.
int MenuBarHeight(const TXSession& X, const TWindow& W) {
    return X.Geometry(W.Id).height() - W.Area.height();
}

// Game > New game from the keyboard starts a game, as Ctrl+N does; Ctrl+M
// hides the menu bar, the window shrinking to the view, and shows it again.
TEST_F(EndToEndMenuBar, NewGameFromTheMenuAndTheBarHidesAndShows) {
    ASSERT_TRUE(Open());
    const TView idle = Window->View();
    X.Key("alt+g");
    X.Key("Return"); // the menu's first command, New game
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.ResultLineAsIn(idle);
    })) << "New game from the Game menu started no game";

    const int bar = MenuBarHeight(X, *Window);
    ASSERT_GT(bar, 0);
    X.Key("ctrl+m");
    EXPECT_TRUE(WaitFor(ShownMs, [&] { return X.Geometry(Window->Id).height() == 413; }))
        << "Ctrl+M left the window " << X.Geometry(Window->Id).height() << " high";
    X.Key("ctrl+m");
    EXPECT_TRUE(WaitFor(ShownMs, [&] { return X.Geometry(Window->Id).height() == 413 + bar; }))
        << "the second Ctrl+M did not bring the bar back";
    EXPECT_TRUE(Install.Settings().contains("MenuBar=1")) << Install.Settings().constData();
    ASSERT_TRUE(Close());
}

// In full screen the view sits in the middle of the felt, with no black
// anywhere, and takes clicks there; Escape gives the window back.
TEST_F(EndToEndMenuBar, FullScreenIsFeltAroundTheViewAndTakesClicks) {
    ASSERT_TRUE(Open());
    const int bar = MenuBarHeight(X, *Window);
    X.Key("F11");
    const QSize screen(1024, 768);
    ASSERT_TRUE(WaitFor(ShownMs, [&] { return X.Geometry(Window->Id).size() == screen; }))
        << "F11 left the window at " << X.Geometry(Window->Id).width() << " x "
        << X.Geometry(Window->Id).height();
    const QRect client = X.Geometry(Window->Id);
    const TWindow full{X, Window->Id,
                       QRect(client.x() + (screen.width() - 592) / 2,
                             client.y() + bar + (screen.height() - bar - 413) / 2, 592, 413)};
    // Once the view has moved to the middle, everything under the menu
    // bar (whose words are black) is painted.
    std::optional<TView> idle;
    ASSERT_TRUE(WaitFor(ShownMs, [&] {
        const QImage shot = X.Screenshot(client.adjusted(0, bar, 0, 0));
        int black = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                black += qGray(shot.pixel(x, y)) < 8;
        return black == 0;
    })) << "black beyond the felt in full screen";
    idle = full.View();
    full.Click(StartButton);
    const auto started =
        WaitForView(full, ShownMs, [&](const TView& v) { return !v.ResultLineAsIn(*idle); });
    ASSERT_TRUE(started) << "Start in the middle of the screen took no click";
    full.Click(CellCentre(3, 2, 4));
    EXPECT_TRUE(WaitForView(full, ShownMs, [&](const TView& v) {
        return !v.CellLooksAsIn(*started, 3, 2, 4);
    })) << "the click did not land on its cell";

    X.Key("Escape");
    EXPECT_TRUE(WaitFor(ShownMs, [&] { return X.Geometry(Window->Id).width() == 592; }))
        << "Escape did not leave full screen";
    ASSERT_TRUE(Close());
}

// At the quick pace the computer's tile comes within 1.5 s of our click.
TEST_F(EndToEndMenuBar, QuickPaceAnswersWithinASecondAndAHalf) {
    QDir().mkpath(Install.Path("home/.config/Velworks"));
    Install.Write("home/.config/Velworks/CBG.conf", "[General]\nPace=1\n");
    ASSERT_TRUE(Open());
    const TView idle = Window->View();
    Window->Click(StartButton);
    ASSERT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.ResultLineAsIn(idle);
    })) << "Start began no game";
    const TView before = Window->View();
    Window->Click(CellCentre(2, 2, 2));
    EXPECT_TRUE(WaitForView(*Window, 1500, [&](const TView& v) {
        return v.CellsChangedFrom(before) >= 2;
    })) << "the computer's tile did not come within 1.5 s";
    ASSERT_TRUE(Close());
}

// Exit in a game with moves asks; Keep playing (Escape) keeps the game as it was.
TEST_F(EndToEndMenuBar, ExitAsksAndKeepPlayingKeepsTheGame) {
    ASSERT_TRUE(Open());
    Window->Click(StartButton);
    const TView start = Window->View();
    Window->Click(CellCentre(1, 1, 1));
    const auto answered = WaitForView(*Window, AnswerMs, [&](const TView& v) {
        return v.CellsChangedFrom(start) >= 2 && v.ResultLineAsIn(start);
    });
    ASSERT_TRUE(answered) << "the computer did not answer";
    Window->Click(QPoint(95, 359)); // Exit
    ASSERT_TRUE(WaitFor(ShownMs, [&] { return X.Windows("Cubango").size() == 2; }))
        << "Exit asked nothing";
    X.Key("Escape");
    ASSERT_TRUE(WaitFor(ShownMs, [&] { return X.Windows("Cubango").size() == 1; }))
        << "the question did not go on Escape";
    X.Activate(Window->Id);
    const TView kept = Window->View();
    EXPECT_EQ(kept.CellsChangedFrom(*answered), 0) << "the board changed";
    EXPECT_TRUE(kept.ResultLineAsIn(*answered)) << "the game did not go on";
    ASSERT_TRUE(Close());
}

// The players seated at exit are seated at the next start.
TEST_F(EndToEndMenuBar, SeatsAreKeptAcrossARestart) {
    ASSERT_TRUE(Open("Amy\r\n"));
    const TView before = Window->View();
    Window->Click(QPoint(94, 187)); // cmdPlayer1, "Human"
    const QString players = X.WaitForWindow("Select Player #1", ShownMs);
    ASSERT_FALSE(players.isEmpty()) << "the Players dialog did not open";
    X.Activate(players);
    const QRect dialog = X.Geometry(players);
    X.Click(dialog.x() + 120, dialog.y() + 30); // the name box
    X.Key("Up");                                // Computer
    X.Key("Up");                                // Amy
    X.Click(dialog.x() + 46, dialog.y() + 224); // OK
    ASSERT_TRUE(X.WaitForGone("Select Player #1", ShownMs));
    X.Activate(Window->Id);
    const auto seated = WaitForView(
        *Window, ShownMs, [&](const TView& v) { return !v.SameAt(before, PlayerNameLine(1)); });
    ASSERT_TRUE(seated) << "seat 1's name did not change";
    ASSERT_TRUE(Close());
    EXPECT_TRUE(Install.Settings().contains("Seat1=Amy")) << Install.Settings().constData();

    // The second start shows no About box only when told so; close it as before.
    ASSERT_TRUE(Open());
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return v.SameAt(*seated, PlayerNameLine(1));
    })) << "Amy is not in seat 1 after the restart";
    ASSERT_TRUE(Close());
}

} // namespace
