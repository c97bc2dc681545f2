// The hint's cell: the Expert's answer for the player to move, the same
// every time for a position, and no draw from the random generator.

#include "game/Hint.h"
#include "game/Random.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

namespace {

struct THintCase {
    const char* What;
    TBoardRows Rows;
    uint8_t ToMove;
    TCellPos Hint;
};

TEST(Hint, NamesTheWinOrTheBlock) {
    const THintCase Cases[] = {
        {"own line of three",
         {"1. 1. 1. ..", ".. .. .. ..", "2. 2. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
          ".. .. .. .2", ".. .. .. .."},
         1,
         {4, 1, 1}},
        {"the opponent's three",
         {"1. 1. 1. ..", ".. .. .. ..", "2. 2. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
          ".. .. .. ..", ".. .. .. .."},
         2,
         {4, 1, 1}},
    };
    for (const THintCase& C : Cases) {
        TCbgGame Game;
        Game.ResetGame();
        PlacePosition(Game, C.Rows);
        Game.FCurrentPlayer = C.ToMove;
        TCellPos Cell;
        ASSERT_TRUE(HintCell(Game, Cell)) << C.What;
        EXPECT_EQ(CellText(Cell), CellText(C.Hint)) << C.What;
    }
}

TEST(Hint, RepeatsAndLeavesTheRandomGeneratorAlone) {
    TCbgGame Game;
    Game.ResetGame();
    Game.StartButtonClick();
    Game.HumanMove({2, 2, 1});
    SeedRandom(99);
    const int32_t Expected = Random(1 << 20);
    SeedRandom(99);
    TCellPos First, Second;
    ASSERT_TRUE(HintCell(Game, First));
    ASSERT_TRUE(HintCell(Game, Second));
    EXPECT_EQ(First, Second);
    EXPECT_EQ(Game.FBoard[First.X][First.Y][First.Q].Owner, 0);
    EXPECT_EQ(Random(1 << 20), Expected);
    EXPECT_EQ(Game.FHistory.Applied(), 1u);
}

TEST(Hint, NoneWhenNobodyIsToMove) {
    TCbgGame Game;
    Game.ResetGame();
    TCellPos Cell;
    EXPECT_FALSE(HintCell(Game, Cell));
}

} // namespace
