// The real program under a real X server, driven as a player would.

#include "tests/e2e/BoardView.h"
#include "tests/e2e/MainWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using EndToEnd = TGameOnX;

TEST_F(EndToEnd, PlayAGameToItsResultAndExit) {
    ASSERT_TRUE(Open("Zoe\r\nRobo*3\r\n"));
    const TView start = Window->View();

    Window->Click(StartButton);
    // The status line under the board now names the player to move.
    const std::optional<TView> playing =
        WaitForView(*Window, ShownMs, [&](const TView& v) { return !v.ResultLineAsIn(start); });
    ASSERT_TRUE(playing) << "the status line did not change at Start";
    // The looks of that line during the game: the first is ours to move;
    // the computer's thinking is added after our first move.
    std::vector<TView> statusLooks{*playing};
    const auto isResult = [&](const TView& v) {
        return std::none_of(statusLooks.begin(), statusLooks.end(),
                            [&](const TView& s) { return v.ResultLineAsIn(s); });
    };

    // Our moves go down the cells in order; the computer answers each.
    std::vector<std::array<int, 3>> cells;
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x)
            for (int q = 1; q <= 4; ++q)
                cells.push_back({x, y, q});

    TView now = Window->View();
    int moves = 0;
    bool over = false;
    // Each wait below has its own timeout; the game is bounded by our share
    // of the 64 cells.
    while (!over && moves < 32) {
        // The next cell that still shows as at the start is empty.
        const auto cell = std::find_if(cells.begin(), cells.end(), [&](const auto& c) {
            return now.CellLooksAsIn(start, c[0], c[1], c[2]);
        });
        ASSERT_NE(cell, cells.end()) << "no empty cell left after " << moves << " moves";
        // Plain names, not a structured binding: clang 14 cannot capture those.
        const int cx = (*cell)[0], cy = (*cell)[1], cq = (*cell)[2];
        Window->Click(CellCentre(cx, cy, cq));
        ++moves;
        // Our tile shows at once; a loaded machine may take a while to show it.
        const auto ours = WaitForView(
            *Window, ShownMs, [&](const TView& v) { return !v.CellLooksAsIn(start, cx, cy, cq); });
        ASSERT_TRUE(ours) << "the clicked cell did not change, move " << moves;
        if (moves == 1)
            statusLooks.push_back(*ours);
        // Then the computer answers after its pause, or the game is over.
        const auto answer = WaitForView(*Window, AnswerMs, [&](const TView& v) {
            return v.CellsChangedFrom(start) >= 2 * moves || isResult(v);
        });
        ASSERT_TRUE(answer) << "no answer to move " << moves;
        now = *answer;
        over = isResult(now);
        if (!over && moves == 1) {
            EXPECT_EQ(now.CellsChangedFrom(start), 2);
        }
    }
    ASSERT_TRUE(over) << "no result after " << moves << " moves";
    EXPECT_GE(now.CellsChangedFrom(start), 7); // four in a line and the moves before

    // Close the window as a player does; the roster and the setting follow.
    ASSERT_TRUE(Close());
    EXPECT_EQ(Install.Read("prog/players.dat"), "Robo*3\r\nZoe\r\n");
    EXPECT_TRUE(Install.Settings().contains("SplashScreen=1")) << Install.Settings().constData();
}

// A game that cbgplay found drawn (replay --seed 193 with 64 times c2),
// cell by cell as XYQ, slot 1 first.
constexpr const char* DrawnGame[] = {
    "214", "114", "411", "112", "113", "141", "441", "111", "421", "431", "121", "221", "222",
    "423", "443", "223", "444", "442", "323", "424", "322", "122", "324", "321", "142", "232",
    "343", "241", "243", "143", "333", "313", "332", "331", "231", "213", "311", "342", "134",
    "144", "414", "412", "432", "212", "312", "233", "334", "434", "131", "244", "344", "314",
    "133", "132", "124", "242", "341", "413", "433", "211", "123", "422", "224", "234"};

TEST_F(EndToEnd, ADrawnGameBetweenTwoPeopleEndsWithEveryCellOwned) {
    ASSERT_TRUE(Open("Ann\r\nBob\r\n"));

    ASSERT_TRUE(SeatSecondPerson());

    const TView start = Window->View();
    // Exit is enabled only while a game runs: it shows when the game is over.
    const QRect exitButton(20, 350, 150, 18);
    Window->Click(StartButton);
    ASSERT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.SameAt(start, exitButton);
    })) << "Start did not enable Exit";
    for (const char* Move : DrawnGame) {
        const int cx = Move[0] - '0', cy = Move[1] - '0', cq = Move[2] - '0';
        Window->Click(CellCentre(cx, cy, cq));
        // A person clicks on once the tile is there, often while it still
        // flashes: a draw made during the last move's flash is the case
        // that once left cells drawn as empty. A busy machine may take a
        // second or more per screenshot, so the wait is generous.
        const auto shown = WaitForView(
            *Window, ShownMs, [&](const TView& v) { return !v.CellLooksAsIn(start, cx, cy, cq); });
        ASSERT_TRUE(shown) << "move " << Move << " did not show";
    }
    const auto over =
        WaitForView(*Window, ShownMs, [&](const TView& v) { return v.SameAt(start, exitButton); });
    ASSERT_TRUE(over) << "the game did not end with the last move";
    EXPECT_FALSE(over->ResultLineAsIn(start)) << "no result under the board";

    // Nothing flashes after a draw, so the board is watched for a span of
    // several timer steps (400 ms each): in every view each player's cells
    // all show that player's colour, and the two colours differ from each
    // other and from an empty cell's.
    constexpr int TimerMs = 400;
    constexpr int WatchedSteps = 6;
    const QRgb empty = start.TileColour(1, 1, 1);
    QElapsedTimer watched;
    watched.start();
    for (int sample = 0; watched.elapsed() < WatchedSteps * TimerMs + TimerMs / 2; ++sample) {
        const TView v = Window->View();
        QRgb colour[2] = {};
        QString wrong;
        for (size_t i = 0; i < std::size(DrawnGame) && wrong.isEmpty(); ++i) {
            const char* Move = DrawnGame[i];
            const QRgb c = v.TileColour(Move[0] - '0', Move[1] - '0', Move[2] - '0');
            QRgb& own = colour[i % 2];
            if (i < 2)
                own = c;
            if (c != own || c == empty || (i == 1 && c == colour[0]))
                wrong = Move;
        }
        if (!wrong.isEmpty()) {
            const QString file = QDir::current().absoluteFilePath("drawn-game-misdrawn.png");
            v.Image.save(file);
            FAIL() << "cell " << wrong.toStdString() << " is not shown as its owner's in view "
                   << sample << " after the draw; saved as " << file.toStdString();
        }
    }
    ASSERT_TRUE(Close());
}

TEST_F(EndToEnd, SecondCopyEndsWithoutAWindow) {
    ASSERT_TRUE(Open());

    TGame second(X, Install);
    ASSERT_TRUE(second.Process.waitForFinished(OpenedMs)) << "the second copy did not end";
    EXPECT_EQ(second.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.Process.exitCode(), 0);
    EXPECT_EQ(X.Windows("Cubango").size(), 1);
    // The first copy is still there and has the focus.
    EXPECT_EQ(Game->Process.state(), QProcess::Running);
    EXPECT_EQ(QString::fromLatin1(X.Run("xdotool", {"getactivewindow"})).trimmed(), Window->Id);

    EXPECT_TRUE(Close());
}

TEST_F(EndToEnd, CapsLockShowsTheVersionUnderTheBoard) {
    ASSERT_TRUE(Open());
    const QRect label(194, 399, 110, 14);
    const TView start = Window->View();
    X.Key("Caps_Lock");
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.SameAt(start, label);
    })) << "no version label with Caps Lock on";
    X.Key("Caps_Lock");
    EXPECT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return v.SameAt(start, label);
    })) << "the version label stayed with Caps Lock off";
}

// A screen scaled by 2, twice the size of the others.
struct EndToEndDoubled : TGameOnX {
    EndToEndDoubled() : TGameOnX("2048x1536x24", 2) {}
};

TEST_F(EndToEndDoubled, ShowsTheTwoTimesArtAndTakesClicksInViewPixels) {
    ASSERT_TRUE(Open()) << "twice the size";
    const TView startView = Window->View();
    const QImage& start = startView.Image;
    auto at2x = [](QPoint P) { return P * 2; };
    Window->Click(at2x(StartButton));
    // The status line under the board names the player to move.
    const QRect statusLine(2 * 192, 2 * 380, 2 * 400, 2 * 25);
    ASSERT_TRUE(WaitForView(*Window, ShownMs, [&](const TView& v) {
        return !v.SameAt(startView, statusLine);
    })) << "the status line did not change at Start";
    const QPoint cell = CellCentre(2, 1, 2);
    Window->Click(at2x(cell));
    const auto moved = WaitForView(*Window, ShownMs, [&](const TView& v) {
        return v.Image.pixel(at2x(cell)) != start.pixel(at2x(cell));
    });
    ASSERT_TRUE(moved) << "the cell under the click did not change";
    // The board's pictures are drawn at 2x: pixel-doubled art would make every
    // view pixel a 2 x 2 block of one colour. Edges and shading inside the tiles
    // and the wood break many blocks; the flat tile faces keep some.
    int uneven = 0, blocks = 0;
    for (int py = 54; py < 54 + 4 * 80 - 12; py += 3)
        for (int px = 238; px < 238 + 4 * 80 - 12; px += 3) {
            const QRgb c = moved->Image.pixel(2 * px, 2 * py);
            uneven += moved->Image.pixel(2 * px + 1, 2 * py) != c ||
                      moved->Image.pixel(2 * px, 2 * py + 1) != c ||
                      moved->Image.pixel(2 * px + 1, 2 * py + 1) != c;
            ++blocks;
        }
    EXPECT_GT(uneven, blocks / 10) << uneven << " of " << blocks << " blocks are uneven";
}

} // namespace
