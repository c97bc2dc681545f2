// The About box and the Players dialog in the real game under a real X
// server, used as a player would: the start-up About box and its check box,
// and a slot handed to the computer.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

namespace {

// One run of the game, and its main window once it is there.
struct TGameWindow : TGame {
    TGameWindow(const TXSession& Session, const TInstall& I)
        : TGame(Session, I), X(Session), Main(Session.WaitForWindow("Cubango", 15000)) {}
    bool Quit() { return CloseAsPlayer(X, Main); }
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

// Whether area R of Window comes to look other than Before within 5 seconds.
bool Changes(const TXSession& X, const QString& Window, const QRect& R, const QImage& Before) {
    return WaitFor(5000, [&] { return Look(X, Window, R) != Before; });
}

bool Gone(const TXSession& X, const QString& Title) {
    return WaitFor(3000, [&] { return X.Windows(Title).isEmpty(); });
}

// How many of the 64 cells of the board look different in After.
int CellsChanged(const QImage& Before, const QImage& After) {
    return TView{After}.CellsChangedFrom(TView{Before});
}

TEST(EndToEndDialogs, UntickedAboutBoxStaysAwayFromTheNextStart) {
    SKIP_WITHOUT_X();
    TInstall install;
    {
        TGameWindow game(x, install);
        ASSERT_FALSE(game.Main.isEmpty()) << "no main window";
        const QString about = x.WaitForWindow("Cubango: About", 10000);
        ASSERT_FALSE(about.isEmpty()) << "the first start showed no About box";
        x.Activate(about);
        const QRect tick(4, 261, 17, 17); // chkShowScreen's box
        const QImage ticked = Look(x, about, tick);
        ClickIn(x, about, {12, 269});
        ASSERT_TRUE(Changes(x, about, tick, ticked)) << "the check box kept its tick";
        ClickIn(x, about, {377, 260}); // OK
        EXPECT_TRUE(Gone(x, "Cubango: About"));
        ASSERT_TRUE(game.Quit());
    }
    EXPECT_TRUE(install.Settings().contains("SplashScreen=0")) << install.Settings().constData();
    {
        TGameWindow game(x, install);
        ASSERT_FALSE(game.Main.isEmpty()) << "no main window";
        EXPECT_TRUE(x.WaitForWindow("Cubango: About", 2500).isEmpty());
        ASSERT_TRUE(game.Quit());
    }
    EXPECT_TRUE(install.Settings().contains("SplashScreen=0")) << install.Settings().constData();
}

TEST(EndToEndDialogs, ComputerInSlot1PlaysTheGameByItself) {
    SKIP_WITHOUT_X();
    TInstall install;
    TGameWindow game(x, install);
    ASSERT_FALSE(game.Main.isEmpty()) << "no main window";
    const QString about = x.WaitForWindow("Cubango: About", 10000);
    ASSERT_FALSE(about.isEmpty());
    x.Activate(about);
    x.Key("Return");
    ASSERT_TRUE(Gone(x, "Cubango: About"));

    ClickIn(x, game.Main, {94, 187}); // cmdPlayer1
    const QString players = x.WaitForWindow("Select Player #1", 5000);
    ASSERT_FALSE(players.isEmpty()) << "the Players dialog did not open";
    // Keys go to the window with the focus, which must be the dialog.
    x.Activate(players);
    const QRect strength(150, 62, 140, 36); // shown for a computer only
    const QImage human = Look(x, players, strength);
    ClickIn(x, players, {120, 30}); // the name box, showing "Human"
    x.Key("Up");                    // the item before it, "Computer"
    ASSERT_TRUE(Changes(x, players, strength, human)) << "no strength bar for the computer";
    ClickIn(x, players, {46, 169}); // cmdOK
    ASSERT_TRUE(Gone(x, "Select Player #1"));

    const QRect view = x.Geometry(game.Main);
    const QImage start = x.Screenshot(view);
    ClickIn(x, game.Main, {52, 328}); // cmdStart
    // Nobody clicks on the board: both computers take their turns.
    EXPECT_TRUE(WaitFor(30000, [&] { return CellsChanged(start, x.Screenshot(view)) >= 3; }))
        << "the computer in slot 1 did not play";
    EXPECT_TRUE(game.Quit());
}

// The Expert chosen on the strength bar as a player would: it answers a move
// within the computer's usual pause, and the roster keeps its level.
TEST(EndToEndDialogs, ExpertChosenOnTheStrengthBarAnswersInTheUsualPause) {
    SKIP_WITHOUT_X();
    TInstall install;
    {
        TGameWindow game(x, install);
        ASSERT_FALSE(game.Main.isEmpty()) << "no main window";
        const QString about = x.WaitForWindow("Cubango: About", 10000);
        ASSERT_FALSE(about.isEmpty());
        x.Activate(about);
        x.Key("Return");
        ASSERT_TRUE(Gone(x, "Cubango: About"));

        ClickIn(x, game.Main, {94, 285}); // cmdPlayer2, "Computer" at level 2
        const QString players = x.WaitForWindow("Select Player #2", 5000);
        ASSERT_FALSE(players.isEmpty()) << "the Players dialog did not open";
        x.Activate(players);
        // Three steps of the bar's right arrow: from the middle past Hard to Expert.
        const QRect bar(179, 79, 72, 17);
        for (int step = 1; step <= 3; ++step) {
            const QImage before = Look(x, players, bar);
            ClickIn(x, players, {bar.right() - 6, bar.center().y()});
            ASSERT_TRUE(Changes(x, players, bar, before)) << "the bar did not move, step " << step;
        }
        ClickIn(x, players, {46, 169}); // cmdOK
        ASSERT_TRUE(Gone(x, "Select Player #2"));

        const QRect view = x.Geometry(game.Main);
        ClickIn(x, game.Main, {52, 328}); // cmdStart
        const QImage start = x.Screenshot(view);
        ClickIn(x, game.Main, CellCentre(2, 2, 2));
        // Our tile, the last move's flash and the five ticks of the pause:
        // about four seconds, with room for a busy machine.
        EXPECT_TRUE(WaitFor(12000, [&] { return CellsChanged(start, x.Screenshot(view)) >= 2; }))
            << "the Expert did not answer";
        ASSERT_TRUE(game.Quit());
    }
    EXPECT_TRUE(install.Read("prog/players.dat").contains("Computer*5"))
        << install.Read("prog/players.dat").constData();
}

} // namespace
