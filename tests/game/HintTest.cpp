// The hint: the Expert's cell for the player to move.

#include "game/Hint.h"
#include "game/CbgGame.h"
#include "game/Random.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(Hint, NamesTheExpertsCell) {
    struct {
        const char* What;
        uint8_t Player;
        TBoardRows Rows;
        const char* Cell;
    } const Cases[] = {
        {"the win in the row Y = 1, Q = 1",
         1,
         {"1. 1. 1. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
          ".. .. .. 22", ".. .. .. .."},
         "411"},
        {"the block of player 1's row",
         2,
         {"1. 1. 1. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
          ".. .. .. 22", ".. .. .. .."},
         "411"},
        {"the double threat where a row and a column meet",
         1,
         {"1. 1. .. ..", ".. .. .. ..", ".. .. .. 1.", ".. .. .. ..", ".. .. .. 1.", ".. .. .. .2",
          ".. .. .. ..", ".. .. .2 .."},
         "411"},
    };
    for (const auto& C : Cases) {
        TCbgGame Game;
        Game.ResetGame();
        Game.StartButtonClick();
        PlacePosition(Game, C.Rows);
        Game.FCurrentPlayer = C.Player;
        TCellPos Cell;
        ASSERT_TRUE(HintCell(Game, Cell)) << C.What;
        EXPECT_EQ(CellText(Cell), C.Cell) << C.What;
    }
}

TEST(Hint, NoneWithoutAPlayerToMoveOrAnEmptyCellAndNoDrawFromTheGenerator) {
    TCbgGame Game;
    Game.ResetGame();
    TCellPos Cell;
    EXPECT_FALSE(HintCell(Game, Cell)); // nobody to move before Start

    SeedRandom(5);
    const int32_t Expected = Random(1000000);
    Game.StartButtonClick();
    SeedRandom(5);
    ASSERT_TRUE(HintCell(Game, Cell));
    EXPECT_EQ(Random(1000000), Expected);

    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                Game.FBoard[X][Y][Q].Owner = uint8_t(1 + (X + Y + Q) % 2);
    EXPECT_FALSE(HintCell(Game, Cell));
}

} // namespace
