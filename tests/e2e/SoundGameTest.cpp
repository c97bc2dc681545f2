// The real game's sounds as a real sound server plays them, recorded from
// its sink while a game is played under Xvfb; and the game without one.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/MainWindow.h"
#include "tests/support/SoundServer.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TClock = TSoundServer::TClock;
using TCell = std::array<int, 3>;

// Ann puts her tiles along the top row of the blocks' first cells, Bob
// along the third row's third cells; Ann's fourth wins.
constexpr std::array<TCell, 7> QuickWin{
    {{1, 1, 1}, {1, 3, 3}, {2, 1, 1}, {2, 3, 3}, {3, 1, 1}, {3, 3, 3}, {4, 1, 1}}};
// A click, and not a figure of several notes.
constexpr int ClickAtMostMs = 200;
// The figure of a win rings for most of its 600 ms.
constexpr int FigureAtLeastMs = 300;
// The line flashes in steps of 400 ms; its first highlight comes within two.
constexpr auto FirstHighlightWithin = 2 * 400ms;

class EndToEndSound : public TGameOnX {
protected:
    // Starts a game between Ann and Bob, heard through Server when there is one.
    bool OpenBetweenTwoPeople() {
        if (Server)
            Install.SoundServer = QString::fromStdString(Server->Address());
        return Open("Ann\r\nBob\r\n") && SeatSecondPerson();
    }
    // Clicks Cell and waits until its tile shows; the moment of the click.
    TClock::time_point Play(const TCell& Cell, const TView& Start) {
        const auto clicked = TClock::now();
        Window->Click(CellCentre(Cell[0], Cell[1], Cell[2]));
        EXPECT_TRUE(WaitForView(
            *Window, ShownMs,
            [&](const TView& v) { return !v.CellLooksAsIn(Start, Cell[0], Cell[1], Cell[2]); }))
            << "cell " << Cell[0] << Cell[1] << Cell[2] << " did not show its tile";
        return clicked;
    }
    // The sound that came first after From, with how long it lasted.
    std::optional<std::pair<TClock::time_point, int>> Heard(TClock::time_point From) {
        const auto at = Server->WaitForSound(From, ShownMs);
        if (!at)
            return std::nullopt;
        return std::pair{*at, Server->SoundLengthMs(From)};
    }
    std::optional<TSoundServer> Server;
};

TEST_F(EndToEndSound, AClickIsHeardAtOnceAWinWithItsFlashAndMSilencesTheGame) {
    SKIP_WITHOUT_SOUND_SERVER(Server.emplace());
    ASSERT_TRUE(OpenBetweenTwoPeople());
    const TView start = Window->View();

    const auto started = TClock::now();
    Window->Click(StartButton);
    ASSERT_TRUE(Heard(started)) << "no sound for the new game";

    // Every tile is heard as a click. A loaded machine may hold up the game
    // now and then, so the quickest of them shows what the game itself takes.
    std::vector<std::chrono::milliseconds> delays;
    for (size_t i = 0; i + 1 < QuickWin.size(); ++i) {
        SCOPED_TRACE(i);
        const auto clicked = Play(QuickWin[i], start);
        const auto heard = Heard(clicked);
        ASSERT_TRUE(heard) << "no sound for a tile";
        EXPECT_LE(heard->second, ClickAtMostMs) << "a tile's sound is a click";
        delays.push_back(
            std::chrono::duration_cast<std::chrono::milliseconds>(heard->first - clicked));
    }
    EXPECT_LE(*std::min_element(delays.begin(), delays.end()), 150ms);

    // The winning tile: its click, then the figure as the line lights up.
    // Ann's first tile, long past its own flash, shows her colour.
    const QRgb ann = Window->View().TileColour(1, 1, 1);
    const auto won = Play(QuickWin.back(), start);
    const auto first = Heard(won);
    ASSERT_TRUE(first) << "no sound for the winning tile";
    // Its click, then the figure; a flash step right after the click runs
    // the two together.
    auto figure = first;
    if (first->second <= ClickAtMostMs)
        figure = Heard(first->first + std::chrono::milliseconds(first->second));
    ASSERT_TRUE(figure) << "no figure for the win";
    EXPECT_GE(figure->second, FigureAtLeastMs);
    EXPECT_LE(figure->first - won, FirstHighlightWithin + ShownMs * 1ms / 10)
        << "the figure came long after the line began to flash";
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        const QRgb now = v.TileColour(4, 1, 1);
        return now != ann && now != start.TileColour(4, 1, 1);
    })) << "the winning line never showed its flash";

    // M: a new game and a tile, unheard.
    X.Activate(Window->Id);
    X.Key("m");
    const TView over = Window->View();
    const auto quiet = TClock::now();
    Window->Click(StartButton);
    ASSERT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.ResultLineAsIn(over);
    })) << "Start did not start a new game";
    Play(QuickWin.front(), Window->View());
    EXPECT_TRUE(Server->SilentBetween(quiet, TClock::now() + 500ms)) << "sound after M";
    ASSERT_TRUE(Close());
    EXPECT_TRUE(Install.Settings().contains("Sound=0")) << Install.Settings().constData();
}

TEST_F(EndToEndSound, WithoutASoundServerAWholeGameIsPlayedAndOneLineSaysSo) {
    Channels = QProcess::SeparateChannels;
    ASSERT_TRUE(OpenBetweenTwoPeople());
    const TView start = Window->View();
    Window->Click(StartButton);
    for (const TCell& cell : QuickWin)
        Play(cell, start);
    ASSERT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.ResultLineAsIn(start);
    })) << "no result after the winning tile";
    ASSERT_TRUE(Close());
    const QString err = QString::fromLocal8Bit(Game->Process.readAllStandardError());
    const QStringList lines = err.split('\n').filter(QRegularExpression("^cubango: "));
    ASSERT_EQ(lines.size(), 1) << err.toStdString();
    EXPECT_TRUE(WithoutNoSoundLine(lines[0]).isEmpty()) << lines[0].toStdString();
}

} // namespace
