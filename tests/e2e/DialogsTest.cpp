// The About box and the Players dialog in the real game under a real X
// server, used as a player would: the start-up About box and its check box,
// and a slot handed to the computer.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/XSession.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

// One run of the game, and its main window once it is there.
struct TGameWindow : TGame {
    TGameWindow(const TXSession& X, const TInstall& I)
        : TGame(X, I), X(X), Main(X.WaitForWindow("Cubango", 15000)) {}
    bool Quit() { return CloseAsPlayer(X, Main); }
    const TXSession& X;
    QString Main;
};

// Clicks at P in the client area of Window.
void ClickIn(const TXSession& X, const QString& Window, QPoint P) {
    const QRect area = X.Geometry(Window);
    X.Click(area.x() + P.x(), area.y() + P.y());
    QThread::msleep(300);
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
        ClickIn(x, about, {12, 269});  // chkShowScreen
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
    ClickIn(x, players, {120, 30}); // the name box, showing "Human"
    x.Key("Up");                    // the item before it, "Computer"
    ClickIn(x, players, {46, 169}); // cmdOK
    ASSERT_TRUE(Gone(x, "Select Player #1"));

    const QRect view = x.Geometry(game.Main);
    const QImage start = x.Screenshot().copy(view);
    ClickIn(x, game.Main, {52, 328}); // cmdStart
    // Nobody clicks on the board: both computers take their turns.
    EXPECT_TRUE(WaitFor(30000, [&] { return CellsChanged(start, x.Screenshot().copy(view)) >= 3; }))
        << "the computer in slot 1 did not play";
    EXPECT_TRUE(game.Quit());
}

} // namespace
