// Line weights, the incrementally kept scores and the computer's choice.

#include "game/CbgGame.h"
#include "game/Random.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// Checks the computer's move choice from the bottom up: line weights first, then the per-cell
// scores summed from them, then the passes over those scores that pick a cell. Positions are set
// up by writing the board and correcting the scores by hand, without a played move, so the two
// must be changed together. Choosing a cell leaves the board as it is, which lets a test draw
// thousands of times from one position. Random choices come from the shared generator, so tests
// that depend on them seed it first. ResetGame leaves nobody to move; tests that want a choice set
// the current player and that player's level themselves.
bool Corner(int V) {
    return V == 1 || V == 4;
}
bool Middle(int V) {
    return V == 2 || V == 3;
}
// Eight corners and eight inner cells, 16 in all. Each lies on 7 of the cube's 76 lines, the other
// 48 cells on 4. A mix such as (1, 2, 1) is not strong: all three coordinates must be of the same
// kind.
bool StrongCell(const TCellPos& C) {
    return (Corner(C.X) && Corner(C.Y) && Corner(C.Q)) ||
           (Middle(C.X) && Middle(C.Y) && Middle(C.Q));
}

// Coordinates run from 1 to 4, with Q fastest and X slowest. The order matters: the first-pass
// test compares the candidate list with it element by element.
std::vector<TCellPos> AllCells() {
    std::vector<TCellPos> Cells;
    for (uint8_t X = 1; X <= 4; ++X)
        for (uint8_t Y = 1; Y <= 4; ++Y)
            for (uint8_t Q = 1; Q <= 4; ++Q)
                Cells.push_back({X, Y, Q});
    return Cells;
}

// Owner and Player as their numbers 1 and 2.
void Place(TCbgGame& Game, const TCellPos& C, uint8_t Owner) {
    const TOwner O = PlayerOfSlot(Owner);
    // The owner goes on the board before the scores are corrected, and the correction runs once
    // for each player; together the two calls bring both score tables up to date.
    Game.FBoard[C.X][C.Y][C.Q].Owner = O;
    Game.UpdateScores(C.X, C.Y, C.Q, O);
    Game.UpdateScores(C.X, C.Y, C.Q, TCbgGame::Opponent(O));
}

int32_t Score(const TCbgGame& Game, const TCellPos& C, uint8_t Player) {
    return (Player == 1 ? Game.FScores1 : Game.FScores2)[C.X][C.Y][C.Q];
}

// Worked index: three opposing cells and an empty last one give 1 + 1 + 3 + 9 + 54 = 68. Three own
// cells outweigh three opposing ones by 10000 to 500, so completing a line beats blocking one.
TEST(Weights, TableByLineState) {
    // State index 1 + d1 + 3 d2 + 9 d3 + 27 d4; digit 0 own, 1 opposing, 2 empty.
    struct {
        int Index;
        int32_t W1, W2;
    } const Cases[] = {
        {81, 1, 1},         // empty line
        {80, 3, 8},         // first cell opposing, three empty
        {79, 4, 5},         // first cell own, three empty
        {73, 17, 30},       // two own, two empty
        {77, 13, 50},       // two opposing, two empty
        {55, 10000, 10000}, // three own, last empty
        {68, 500, 500},     // three opposing, last empty
        {76, 0, 0},         // own and opposing: nobody can complete it
        {1, 0, 0},          // complete own line
        {41, 0, 0},         // complete opposing line
    };
    // No ResetGame here: the weight tables are ready once the game is constructed.
    TCbgGame Game;
    for (const auto& C : Cases) {
        EXPECT_EQ(Game.FWeights1[C.Index], C.W1) << "index " << C.Index;
        EXPECT_EQ(Game.FWeights2[C.Index], C.W2) << "index " << C.Index;
    }
}

TEST(Scores, OpeningValuesFavourSixteenCells) {
    TCbgGame Game;
    Game.ResetGame();
    int Strong = 0;
    for (const TCellPos& C : AllCells()) {
        const bool S = StrongCell(C);
        Strong += S;
        // The values come to 3 a line for player 1 and 8 for player 2: 7 x 3 = 21 and 4 x 3 = 12,
        // 7 x 8 = 56 and 4 x 8 = 32.
        EXPECT_EQ(Score(Game, C, 1), S ? 21 : 12) << CellText(C);
        EXPECT_EQ(Score(Game, C, 2), S ? 56 : 32) << CellText(C);
    }
    EXPECT_EQ(Strong, 16);
}

// After every move of many games, in any order of owners, every score equals
// a recomputation from the whole board; the board is full exactly when
// UpdateScores says so.
TEST(Scores, IncrementalScoresMatchRecomputationAfterEveryMove) {
    TCbgGame Game;
    TCbgGame Fused; // the same moves through the one-walk correction of a real move
    const std::vector<TLineCells> Lines = AllLines(Game);
    SeedRandom(12345);
    for (int G = 0; G < 150; ++G) {
        Game.ResetGame();
        Fused.ResetGame();
        std::vector<TCellPos> Order = AllCells();
        for (int I = 63; I > 0; --I)
            std::swap(Order[I], Order[Random(I + 1)]);
        for (int M = 0; M < 64; ++M) {
            const TCellPos& Moved = Order[M];
            // Mostly alternating, sometimes the same player twice in a row.
            const TOwner Owner =
                PlayerOfSlot(static_cast<uint8_t>(Random(6) == 0 ? 1 + Random(2) : 1 + M % 2));
            Game.FBoard[Moved.X][Moved.Y][Moved.Q].Owner = Owner;
            const bool Full1 = Game.UpdateScores(Moved.X, Moved.Y, Moved.Q, Owner);
            const bool Full2 =
                Game.UpdateScores(Moved.X, Moved.Y, Moved.Q, TCbgGame::Opponent(Owner));
            ASSERT_EQ(Full1, M == 63) << "game " << G << " move " << M;
            ASSERT_EQ(Full2, M == 63) << "game " << G << " move " << M;
            Fused.FBoard[Moved.X][Moved.Y][Moved.Q].Owner = Owner;
            // The single call must leave both tables equal to those after the two separate
            // corrections and report the full board at the same move.
            ASSERT_EQ(Fused.UpdateBothScores(Moved, Owner), M == 63);
            ASSERT_TRUE(Fused.FScores1 == Game.FScores1 && Fused.FScores2 == Game.FScores2);
            for (const TCellPos& C : AllCells())
                for (uint8_t P = 1; P <= 2; ++P) {
                    // An occupied cell must score 0 for both players, since zero is what keeps it
                    // out of the candidates.
                    if (Game.FBoard[C.X][C.Y][C.Q].Owner != TOwner::owEmpty) {
                        ASSERT_EQ(Score(Game, C, P), 0) << CellText(C);
                        continue;
                    }
                    ASSERT_EQ(Score(Game, C, P), RecomputeScore(Game, Lines, C, PlayerOfSlot(P)))
                        << "game " << G << " move " << M << " cell " << CellText(C) << " player "
                        << int(P);
                    // Even an empty cell whose lines are mostly dead keeps a positive score, so it
                    // can't be mistaken for an occupied one.
                    ASSERT_GE(Score(Game, C, P), P == 1 ? 6 : 26);
                }
        }
    }
}

TEST(Computer, FirstPassOnEmptyBoardCollectsTheSixteenStrongCells) {
    TCbgGame Game;
    Game.ResetGame();
    std::vector<std::string> Expected;
    for (const TCellPos& C : AllCells())
        if (StrongCell(C))
            Expected.push_back(CellText(C));
    for (uint8_t Player = 1; Player <= 2; ++Player) {
        TCandidates Candidates;
        // Starts at the largest value so that any positive score lowers it.
        int32_t MinPositive = INT32_MAX;
        // The bound is exclusive, so INT32_MAX admits every score on the first pass. The pass
        // returns the best score under the bound and gathers the cells that tie for it.
        const int32_t Best = TCbgGame::SelectionPass(Player == 1 ? Game.FScores1 : Game.FScores2,
                                                     INT32_MAX, MinPositive, Candidates);
        EXPECT_EQ(Best, Player == 1 ? 21 : 56);
        EXPECT_EQ(MinPositive, Player == 1 ? 12 : 32);
        std::vector<std::string> Got;
        for (int I = 0; I < Candidates.Count; ++I)
            Got.push_back(CellText(Candidates.Cells[I]));
        EXPECT_EQ(Got, Expected) << "player " << int(Player);
    }
    // Later passes look strictly below the last best score.
    struct {
        // Below 21 the best is 12, held by the other 64 - 16 = 48 cells. Below 12 nothing positive
        // is left, so the pass returns 0 with no candidates.
        int32_t Upper, Best, Count;
    } const Later[] = {{21, 12, 48}, {12, 0, 0}, {0, 0, 0}};
    for (const auto& L : Later) {
        TCandidates Candidates;
        int32_t MinPositive = INT32_MAX;
        EXPECT_EQ(TCbgGame::SelectionPass(Game.FScores1, L.Upper, MinPositive, Candidates), L.Best);
        EXPECT_EQ(Candidates.Count, L.Count) << "below " << L.Upper;
        // The lowest positive score is taken over the whole board, not just below the bound: it is
        // 12 even when the pass finds no candidate.
        EXPECT_EQ(MinPositive, 12);
    }
}

TEST(Computer, StrongLevelsPickEachBestOpeningCellWithEqualChance) {
    for (const uint8_t Level : {uint8_t{0}, uint8_t{1}}) {
        TCbgGame Game;
        Game.ResetGame();
        Game.FCurrentPlayer = TOwner::owPlayer1;
        Game.FLevel[1] = Level;
        SeedRandom(99 + Level);
        std::map<std::string, int> Hits;
        for (int I = 0; I < 16000; ++I) {
            TCellPos Cell;
            int32_t Passes = 0;
            ASSERT_TRUE(Game.ChooseComputerCell(Cell, Passes));
            EXPECT_EQ(Passes, 1);
            ++Hits[CellText(Cell)];
        }
        ASSERT_EQ(Hits.size(), 16u);
        for (const auto& [Cell, N] : Hits) {
            EXPECT_TRUE(StrongCell(
                {uint8_t(Cell[0] - '0'), uint8_t(Cell[1] - '0'), uint8_t(Cell[2] - '0')}));
            // 16000 draws over 16 cells average 1000 each with a standard deviation of about 31,
            // so 150 allows nearly five deviations.
            EXPECT_NEAR(N, 1000, 150) << Cell;
        }
    }
}

// Positions where levels 0 and 1 must play one cell.
struct TChoiceCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* Name;
    TBoardRows Rows;
    uint8_t Player;
    TCellPos Expected;
};

// Two strings make one Y and each pair of characters one X; the upper string holds Q 1 and 2, the
// lower Q 3 and 4. In the third case "2." over "22" at X 1, Y 2 fills Q 1, 3 and 4, leaving (1, 2,
// 2) to block.
const TChoiceCase ChoiceCases[] = {
    // Both hold three of a row; each completes its own rather than block.
    {"Player1CompletesOwnRow",
     {"1. 1. 1. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", //
      ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".2 .2 .2 .."},
     1,
     {4, 1, 1}},
    {"Player2CompletesOwnRow",
     {"1. 1. 1. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", //
      ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".2 .2 .2 .."},
     2,
     {4, 4, 4}},
    // Player 2 holds three cells of block (1, 2); player 1 blocks the fourth.
    {"Player1BlocksTheOnlyThreat",
     {".. .. .1 ..", ".. .. .. ..", //
      "2. .. .. ..", "22 .. .. ..", //
      ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .1"},
     1,
     {1, 2, 2}},
    {"Player2BlocksTheOnlyThreat",
     {".. .. .2 ..", ".. .. .. ..", //
      "1. .. .. ..", "11 .. .. ..", //
      ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .2"},
     2,
     {1, 2, 2}},
};

class ComputerChoice : public testing::TestWithParam<TChoiceCase> {};

TEST_P(ComputerChoice, StrongLevelsPlayTheCell) {
    const TChoiceCase& C = GetParam();
    for (const uint8_t Level : {uint8_t{0}, uint8_t{1}})
        for (uint64_t Seed = 1; Seed <= 20; ++Seed) {
            TCbgGame Game;
            Game.ResetGame();
            PlacePosition(Game, C.Rows);
            Game.FCurrentPlayer = PlayerOfSlot(C.Player);
            Game.FLevel[C.Player] = Level;
            SeedRandom(Seed);
            TCellPos Cell;
            int32_t Passes = 0;
            ASSERT_TRUE(Game.ChooseComputerCell(Cell, Passes));
            EXPECT_EQ(CellText(Cell), CellText(C.Expected)) << "level " << int(Level);
        }
}

INSTANTIATE_TEST_SUITE_P(Positions, ComputerChoice, testing::ValuesIn(ChoiceCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Fills every cell but Keep, in a mixed pattern of both owners.
void FillAllBut(TCbgGame& Game, const std::set<std::string>& Keep) {
    // Clears the current player too, so callers set it after filling.
    Game.ResetGame();
    for (const TCellPos& C : AllCells())
        if (!Keep.count(CellText(C)))
            Place(Game, C, uint8_t(1 + (C.X + 2 * C.Y + C.Q) % 2));
}

TEST(Computer, EveryLevelPlaysTheLastEmptyCell) {
    TCbgGame Game;
    FillAllBut(Game, {"234"});
    for (uint8_t Level = 0; Level <= 4; ++Level)
        for (uint8_t Player = 1; Player <= 2; ++Player)
            for (uint64_t Seed = 1; Seed <= 20; ++Seed) {
                Game.FCurrentPlayer = PlayerOfSlot(Player);
                Game.FLevel[Player] = Level;
                SeedRandom(Seed);
                TCellPos Cell;
                int32_t Passes = 0;
                ASSERT_TRUE(Game.ChooseComputerCell(Cell, Passes));
                EXPECT_EQ(CellText(Cell), "234");
                // A single positive score leaves nothing lower to settle for, so even level 4
                // stops after one pass.
                EXPECT_EQ(Passes, 1);
            }
}

TEST(Computer, WeakestLevelNeverPlaysAnOccupiedCell) {
    TCbgGame Game;
    FillAllBut(Game, {"111", "322"});
    Game.FCurrentPlayer = TOwner::owPlayer1;
    Game.FLevel[1] = 4;
    // The scores must differ: equal ones would be gathered in the same pass, and the second pass
    // would go untested.
    ASSERT_NE(Game.FScores1[1][1][1], Game.FScores1[3][2][2]);
    SeedRandom(7);
    std::set<std::string> Played;
    for (int I = 0; I < 500; ++I) {
        TCellPos Cell;
        int32_t Passes = 0;
        ASSERT_TRUE(Game.ChooseComputerCell(Cell, Passes));
        // Two distinct positive scores allow at most two passes; a third would reach the zeros of
        // occupied cells.
        EXPECT_LE(Passes, 2);
        Played.insert(CellText(Cell));
    }
    EXPECT_EQ(Played, (std::set<std::string>{"111", "322"}));
}

TEST(Computer, NoMoveOnAFullBoardOrWithNobodyToMove) {
    TCbgGame Game;
    FillAllBut(Game, {});
    const TBoard Before = Game.FBoard;
    TCellPos Cell;
    int32_t Passes = 0;
    for (const uint8_t Player : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        Game.FCurrentPlayer = PlayerOfSlot(Player);
        EXPECT_FALSE(Game.ChooseComputerCell(Cell, Passes));
        Game.ComputerMove();
        EXPECT_TRUE(Game.FBoard == Before);
    }
    // Empties the board, so the refusal below comes from having nobody to move and not from a lack
    // of cells.
    Game.ResetGame();
    Game.FCurrentPlayer = TOwner::owEmpty;
    EXPECT_FALSE(Game.ChooseComputerCell(Cell, Passes));
}

// A weaker level settles for the next lower score with the chance given by
// its digit; the chosen cell always has the best score of the last pass.
TEST(Computer, PassCountsFollowTheLevel) {
    TCbgGame Game;
    Game.ResetGame();
    PlacePosition(Game, {"1. .. .2 ..", ".. 1. .. ..", //
                         ".. .2 .. 1.", "2. .. .. ..", //
                         ".. .. 1. ..", ".. 2. .. .2", //
                         ".1 .. .. ..", ".. .. 2. 1."});
    std::set<int32_t, std::greater<>> Distinct;
    for (const TCellPos& C : AllCells())
        if (Game.FScores1[C.X][C.Y][C.Q] > 0)
            Distinct.insert(Game.FScores1[C.X][C.Y][C.Q]);
    // At most four passes are made, so with five levels the lowest score can't cut a run short and
    // distort the chances.
    ASSERT_GE(Distinct.size(), 5u) << "the position must offer five score levels";
    const std::vector<int32_t> Ranked(Distinct.begin(), Distinct.end());

    // Chance of making exactly 1, 2, 3, 4 passes, per level digit.
    const double Expected[5][4] = {
        {1, 0, 0, 0},
        {1, 0, 0, 0},
        {4. / 5, 1. / 5, 0, 0},
        {3. / 5, 8. / 25, 2. / 25, 0},
        {2. / 5, 9. / 25, 24. / 125, 6. / 125},
    };
    const int Trials = 40000;
    Game.FCurrentPlayer = TOwner::owPlayer1;
    for (uint8_t Level = 0; Level <= 4; ++Level) {
        Game.FLevel[1] = Level;
        SeedRandom(1000 + Level);
        int Counts[5] = {};
        for (int I = 0; I < Trials; ++I) {
            TCellPos Cell;
            int32_t Passes = 0;
            ASSERT_TRUE(Game.ChooseComputerCell(Cell, Passes));
            // These bounds must hold before Passes is used as an index into Counts and Ranked.
            ASSERT_GE(Passes, 1);
            ASSERT_LE(Passes, 4);
            ++Counts[Passes];
            // Each pass moves down exactly one distinct score: three passes must end on Ranked[2],
            // the third highest.
            ASSERT_EQ(Game.FScores1[Cell.X][Cell.Y][Cell.Q], Ranked[Passes - 1]);
        }
        for (int P = 1; P <= 4; ++P)
            EXPECT_NEAR(double(Counts[P]) / Trials, Expected[Level][P - 1], 0.01)
                << "level " << int(Level) << ", " << P << " passes";
    }
}

} // namespace
