// The hint's cell: the Expert's answer for the player to move, the same
// every time for a position, and no draw from the random generator.

#include "game/Hint.h"
#include "game/PlayerEntry.h"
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
        Game.FCurrentPlayer = PlayerOfSlot(C.ToMove);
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
    EXPECT_EQ(Game.FBoard[First.X][First.Y][First.Q].Owner, TOwner::owEmpty);
    EXPECT_EQ(Random(1 << 20), Expected);
    EXPECT_EQ(Game.FHistory.Applied(), 1u);
}

// Asked at once again, or in a game that only just reached the position,
// the hint names the same cell. The Expert plays between the hints here, as
// it does in a game against it, so its own search has seen other positions.
TEST(Hint, TheSamePositionGetsTheSameHintHoweverItWasReached) {
    for (const uint64_t Seed : {7u, 31u}) {
        SeedRandom(Seed);
        TCbgGame Game;
        Game.ResetGame();
        Game.FLevel[1] = 4;
        Game.FLevel[2] = ExpertLevel;
        Game.FExpertLimits = TSearchLimits{0, 2000};
        Game.StartButtonClick();
        for (int Move = 0; Move < 10 && Game.FGameState == TGameState::gsPlaying; ++Move) {
            TCellPos First, Again, Fresh;
            ASSERT_TRUE(HintCell(Game, First));
            ASSERT_TRUE(HintCell(Game, Again));
            TCbgGame Replayed;
            Replayed.ResetGame();
            Replayed.StartButtonClick();
            for (size_t I = 0; I < Game.FHistory.Applied(); ++I)
                Replayed.CarryOutMove(Game.FHistory.Moves()[I].Cell);
            ASSERT_TRUE(HintCell(Replayed, Fresh));
            const std::string Where =
                "seed " + std::to_string(Seed) + ", move " + std::to_string(Move);
            EXPECT_EQ(CellText(Again), CellText(First)) << Where;
            EXPECT_EQ(CellText(Fresh), CellText(First)) << Where;
            Game.ComputerMove();
        }
    }
}

TEST(Hint, NoneWhenNobodyIsToMove) {
    TCbgGame Game;
    Game.ResetGame();
    TCellPos Cell;
    EXPECT_FALSE(HintCell(Game, Cell));
}

} // namespace
