// The About box and the Players dialog in the real game under a real X
// server, used as a player would: the start-up About box and its check box,
// and a slot handed to the computer.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

namespace {

using EndToEndDialogs = TGameOnX;

// One run of the game, and its main window once it is there, whether the
// About box comes or not.
struct TGameWindow : TGame {
    TGameWindow(const TXSession& Session, const TInstall& I)
        : TGame(Session, I), X(Session), Main(Session.WaitForWindow("Cubango", OpenedMs)) {}
    testing::AssertionResult Quit() { return CloseAsPlayer(X, Main); }
    const TXSession& X;
    QString Main;
};

// Clicks at P in the client area of Window. The game takes X's events in
// the order they were sent, so what follows needs no pause; a test waits
// only for what the click is meant to show.
void ClickIn(const TXSession& X, const QString& Window, QPoint P) {
    const QRect area = X.Geometry(Window);
    X.Click(area.x() + P.x(), area.y() + P.y());
}

// The look of area R (client coordinates) of Window.
QImage Look(const TXSession& X, const QString& Window, const QRect& R) {
    return X.Screenshot(R.translated(X.Geometry(Window).topLeft()));
}

// Whether area R of Window comes to look other than Before.
bool Changes(const TXSession& X, const QString& Window, const QRect& R, const QImage& Before) {
    return WaitFor(ShownMs, [&] { return Look(X, Window, R) != Before; });
}

TEST_F(EndToEndDialogs, UntickedAboutBoxStaysAwayFromTheNextStart) {
    {
        TGameWindow game(X, Install);
        ASSERT_FALSE(game.Main.isEmpty()) << "no main window";
        const QString about = X.WaitForWindow("Cubango: About", OpenedMs);
        ASSERT_FALSE(about.isEmpty()) << "the first start showed no About box";
        X.Activate(about);
        const QRect tick(4, 261, 17, 17); // chkShowScreen's box
        const QImage ticked = Look(X, about, tick);
        ClickIn(X, about, {12, 269});
        ASSERT_TRUE(Changes(X, about, tick, ticked)) << "the check box kept its tick";
        ClickIn(X, about, {377, 260}); // OK
        EXPECT_TRUE(X.WaitForGone("Cubango: About", ShownMs)) << "OK did not close the About box";
        ASSERT_TRUE(game.Quit());
    }
    EXPECT_TRUE(Install.Settings().contains("SplashScreen=0")) << Install.Settings().constData();
    {
        TGameWindow game(X, Install);
        ASSERT_FALSE(game.Main.isEmpty()) << "no main window";
        // A modal About box would hold back clicks on the main window: once
        // Start shows, the start has passed the point where the box opens.
        const TWindow w{X, game.Main, ViewArea(X.Geometry(game.Main))};
        const auto idle = WaitForView(w, ShownMs, [](const TView& v) { return !v.Image.isNull(); });
        ASSERT_TRUE(idle) << "no screenshot of the main window";
        w.Click(StartButton);
        EXPECT_TRUE(WaitForView(w, ShownMs, [&](const TView& v) {
            return !v.ResultLineAsIn(*idle);
        })) << "the main window took no click";
        EXPECT_TRUE(X.Windows("Cubango: About").isEmpty()) << "the About box came again";
        ASSERT_TRUE(game.Quit());
    }
    EXPECT_TRUE(Install.Settings().contains("SplashScreen=0")) << Install.Settings().constData();
}

TEST_F(EndToEndDialogs, ComputerInSlot1PlaysTheGameByItself) {
    ASSERT_TRUE(Open());

    Window->Click({94, 187}); // cmdPlayer1
    const QString players = X.WaitForWindow("Select Player #1", ShownMs);
    ASSERT_FALSE(players.isEmpty()) << "the Players dialog did not open";
    // Keys go to the window with the focus, which must be the dialog.
    X.Activate(players);
    const QRect strength(24, 68, 352, 76); // shown for a computer only
    const QImage human = Look(X, players, strength);
    ClickIn(X, players, {120, 30}); // the name box, showing "Human"
    X.Key("Up");                    // the item before it, "Computer"
    ASSERT_TRUE(Changes(X, players, strength, human)) << "no strength bar for the computer";
    ClickIn(X, players, {46, 224}); // cmdOK
    ASSERT_TRUE(X.WaitForGone("Select Player #1", ShownMs))
        << "OK did not close the Players dialog";

    const TView start = Window->View();
    Window->Click(StartButton);
    // Nobody clicks on the board: both computers take their turns.
    EXPECT_TRUE(WaitForView(*Window, 3 * AnswerMs, [&](const TView& v) {
        return v.CellsChangedFrom(start) >= 3;
    })) << "the computer in slot 1 did not play";
    EXPECT_TRUE(Close());
}

// The Expert chosen on the strength bar as a player would: it answers a move
// within the computer's usual pause, and the roster keeps its level.
TEST_F(EndToEndDialogs, ExpertChosenOnTheStrengthBarAnswersInTheUsualPause) {
    ASSERT_TRUE(Open());

    Window->Click({94, 285}); // cmdPlayer2, "Computer" at level 2
    const QString players = X.WaitForWindow("Select Player #2", ShownMs);
    ASSERT_FALSE(players.isEmpty()) << "the Players dialog did not open";
    X.Activate(players);
    // Three clicks on the bar's groove right of its handle: from the middle
    // past the two hard levels to Expert.
    const QRect bar(40, 92, 319, 12); // the groove, above the ticks
    for (int step = 1; step <= 3; ++step) {
        const QImage before = Look(X, players, bar);
        ClickIn(X, players, {bar.right() - 6, bar.center().y()});
        ASSERT_TRUE(Changes(X, players, bar, before)) << "the bar did not move, step " << step;
    }
    ClickIn(X, players, {46, 224}); // cmdOK
    ASSERT_TRUE(X.WaitForGone("Select Player #2", ShownMs))
        << "OK did not close the Players dialog";

    Window->Click(StartButton);
    const TView start = Window->View();
    Window->Click(CellCentre(2, 2, 2));
    // Our tile, the last move's flash and the five ticks of the pause:
    // about four seconds, with room for a busy machine.
    EXPECT_TRUE(WaitForView(*Window, AnswerMs, [&](const TView& v) {
        return v.CellsChangedFrom(start) >= 2;
    })) << "the Expert did not answer";
    ASSERT_TRUE(Close());
    EXPECT_TRUE(Install.Read("prog/players.dat").contains("Computer*5"))
        << Install.Read("prog/players.dat").constData();
}

} // namespace
