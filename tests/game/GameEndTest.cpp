// The end of a game, however it comes: a draw, a win or an abandoned game,
// then Exchange or the rules page. The board must stay on its final
// position, and only a winning line may flash, with its winner's tiles.

#include "game/Random.h"
#include "tests/game/FakeView.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// How a game ends, as the steps a player takes: "XYQ" a click on that cell
// by the slot to move, "flash" ticks until the last move's flash is over,
// "computer" ticks until the computer has moved, "exit" the Exit button.
struct TEndCase {
    const char* Name;
    const char* Entry2;
    TBoardRows Rows; // the position the steps start from
    const char* Steps;
    uint8_t Winner;          // FWinner once it is over
    const char* WinningLine; // the cells that flash then, "" for none
};

constexpr TBoardRows EmptyBoard = {".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
                                   ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."};

// A full board without a complete line, less (1, 1, 1) for slot 1 and
// (1, 2, 3) for slot 2, so the last move comes while the one before flashes.
constexpr TBoardRows DrawLessTwo = {".2 22 11 21", "11 21 12 21", "21 11 12 12", ".2 22 11 22",
                                    "12 11 21 12", "12 12 21 21", "11 22 21 12", "22 12 21 12"};

const TEndCase EndCases[] = {
    {"DrawWhileTheMoveBeforeFlashes", "Bob", DrawLessTwo, "111 123", 0, ""},
    // Slot 1 completes row Y = 1, Q = 1 while slot 2's last tile flashes.
    {"WinWhileTheMoveBeforeFlashes", "Bob", EmptyBoard, "111 144 211 244 311 344 411", 1,
     "111 211 311 411"},
    {"ExitDuringTheLastMovesFlash", "Bob", EmptyBoard, "111 144 exit", 3, ""},
    {"ExitDuringTheComputersPause", "Robo*1", EmptyBoard, "111 flash exit", 3, ""},
    {"ExitRightAfterAComputerMove", "Robo*1", EmptyBoard, "111 flash computer exit", 3, ""},
};

void PrintTo(const TEndCase& E, std::ostream* Out) {
    *Out << E.Name;
}

enum class TAfter { Nothing, Exchange, RulesPage, ExchangeThenRulesPage };

struct TEndingFixture : testing::TestWithParam<std::tuple<TEndCase, TAfter>> {
    TFakeView Game;

    int Occupied() const { return OccupiedCells(Game); }

    void Play(const char* Steps) {
        std::istringstream In(Steps);
        for (std::string Step; In >> Step;) {
            if (Step == "exit") {
                Game.ExitButtonClick();
            } else if (Step == "flash") {
                for (int Tick = 0; Game.FFlashing && Tick < 10; ++Tick)
                    Game.tmrGameTimer();
                ASSERT_FALSE(Game.FFlashing);
            } else if (Step == "computer") {
                const int Before = Occupied();
                for (int Tick = 0; Occupied() == Before && Tick < 10; ++Tick)
                    Game.tmrGameTimer();
                ASSERT_EQ(Occupied(), Before + 1);
            } else {
                ASSERT_FALSE(Game.FIsComputer[Game.FCurrentPlayer]) << Step;
                Game.HumanMove(TCellPos{uint8_t(Step[0] - '0'), uint8_t(Step[1] - '0'),
                                        uint8_t(Step[2] - '0')});
            }
            ASSERT_TRUE(Game.MisdrawnCells().empty()) << "after " << Step;
        }
    }
};

std::vector<std::string> Split(const char* Text) {
    std::istringstream In(Text);
    std::vector<std::string> Words;
    for (std::string W; In >> W;)
        Words.push_back(W);
    return Words;
}

TEST_P(TEndingFixture, TheBoardStaysOnItsFinalPositionAndOnlyAWinningLineFlashes) {
    const auto& [E, After] = GetParam();
    SeedRandom(77);
    SeatPlayers(Game, "Ann", E.Entry2);
    Game.StartButtonClick();
    PlacePosition(Game, E.Rows);
    Game.RedrawBoard();
    Play(E.Steps);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Game.FGameState, TGameState::gsOver);
    ASSERT_EQ(Game.FWinner, TWinner(E.Winner));

    uint8_t Winner = E.Winner;
    TBoard Final = Game.FBoard;
    if (After == TAfter::Exchange || After == TAfter::ExchangeThenRulesPage) {
        Game.ExchangeButtonClick();
        if (Winner == 1 || Winner == 2) {
            // The tiles go with the names.
            Winner = SlotOf(TCbgGame::Opponent(PlayerOfSlot(Winner)));
            for (int X = 1; X <= 4; ++X)
                for (int Y = 1; Y <= 4; ++Y)
                    for (int Q = 1; Q <= 4; ++Q)
                        Final[X][Y][Q].Owner = TCbgGame::Opponent(Final[X][Y][Q].Owner);
        }
    }
    if (After == TAfter::RulesPage || After == TAfter::ExchangeThenRulesPage) {
        Game.RulesButtonClick(true);
        for (int Tick = 0; Tick < 3; ++Tick)
            Game.tmrGameTimer();
        Game.RulesButtonClick(false);
    }
    EXPECT_EQ(Game.FGameState, TGameState::gsOver);
    EXPECT_EQ(Game.FWinner, TWinner(Winner));
    EXPECT_TRUE(Game.FBoard == Final) << "the final position";
    EXPECT_TRUE(Game.MisdrawnCells().empty());

    // What the timer draws from now on: the winning line in the highlight
    // and the winner's tile by turns, and nothing else.
    std::set<std::string> Expected;
    for (const std::string& Cell : Split(E.WinningLine))
        for (uint8_t Look : {TFakeView::HighlightLook, Winner})
            Expected.insert("DrawTile " + Cell + " " + std::to_string(Look));
    Game.Clear();
    for (int Tick = 0; Tick < 8; ++Tick) {
        Game.tmrGameTimer();
        const std::vector<std::string> Wrong = Game.MisdrawnCells();
        EXPECT_TRUE(Wrong.empty()) << "tick " << Tick << ": " << Wrong.front();
    }
    const std::vector<std::string> Drawn = Game.Calls("DrawTile");
    EXPECT_EQ(std::set<std::string>(Drawn.begin(), Drawn.end()), Expected);
    EXPECT_EQ(Game.FFlashing, !Expected.empty());
    EXPECT_TRUE(Game.Calls("RedrawCell").empty());
    EXPECT_TRUE(Game.FBoard == Final);
}

std::string EndingName(const testing::TestParamInfo<std::tuple<TEndCase, TAfter>>& Info) {
    static const char* const Afters[] = {"", "ThenExchange", "ThenRulesPage",
                                         "ThenExchangeAndRulesPage"};
    return std::string(std::get<0>(Info.param).Name) +
           Afters[static_cast<int>(std::get<1>(Info.param))];
}

INSTANTIATE_TEST_SUITE_P(Endings, TEndingFixture,
                         testing::Combine(testing::ValuesIn(EndCases),
                                          testing::Values(TAfter::Nothing, TAfter::Exchange,
                                                          TAfter::RulesPage,
                                                          TAfter::ExchangeThenRulesPage)),
                         EndingName);

} // namespace
