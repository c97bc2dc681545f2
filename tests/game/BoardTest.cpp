// Pictures, the 76 winning lines and the win test.

#include "game/CbgGame.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

TEST(Board, PicturesFollowTheRulesTheLinesRelyOn) {
    TCbgGame Game;
    int Missing = 0;
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y) {
            std::set<int> Pictures;
            int Empty = 0;
            for (int Q = 1; Q <= 4; ++Q) {
                const TBoardCell& C = Game.FBoard[X][Y][Q];
                EXPECT_EQ(C.Owner, TOwner::owEmpty);
                if (C.Picture == 0) {
                    ++Empty;
                    continue;
                }
                Pictures.insert(C.Picture);
                EXPECT_EQ(Game.FPictureQuadrant[X][Y][C.Picture], Q);
            }
            const bool Centre = X >= 2 && X <= 3 && Y >= 2 && Y <= 3;
            EXPECT_EQ(Empty, Centre ? 0 : 1) << "block " << X << "," << Y;
            EXPECT_EQ(Pictures.size(), 4u - Empty) << "a picture twice in block " << X << "," << Y;
            for (int P = 1; P <= 4; ++P)
                if (!Pictures.count(P)) {
                    EXPECT_EQ(Game.FPictureQuadrant[X][Y][P], 0);
                    ++Missing;
                }
        }
    EXPECT_EQ(Missing, 12);
}

TEST(Board, SeventySixDistinctLinesWithThreeToSixThroughEveryCell) {
    TCbgGame Game;
    const std::vector<TLineCells> Lines = AllLines(Game);
    ASSERT_EQ(Lines.size(), 76u);
    std::set<std::set<std::string>> Distinct;
    std::map<std::string, int> Through;
    int PerKind[10] = {};
    for (const TLineCells& L : Lines) {
        std::set<std::string> Cells;
        for (const TCellPos& C : L.Cells) {
            Cells.insert(CellText(C));
            ++Through[CellText(C)];
        }
        Distinct.insert(Cells);
        ++PerKind[L.Kind];
    }
    EXPECT_EQ(Distinct.size(), 76u);
    const int Expected[10] = {0, 16, 16, 16, 4, 4, 8, 8, 2, 2};
    for (int K = 1; K <= 9; ++K)
        EXPECT_EQ(PerKind[K], Expected[K]) << "kind " << K;
    ASSERT_EQ(Through.size(), 64u);
    for (const auto& [Cell, Count] : Through) {
        EXPECT_GE(Count, 3) << Cell;
        EXPECT_LE(Count, 6) << Cell;
    }
}

TEST(Board, OpponentOfEachSlot) {
    EXPECT_EQ(TCbgGame::Opponent(TOwner::owPlayer1), TOwner::owPlayer2);
    EXPECT_EQ(TCbgGame::Opponent(TOwner::owPlayer2), TOwner::owPlayer1);
    EXPECT_EQ(TCbgGame::Opponent(TOwner::owEmpty), TOwner::owEmpty);
    EXPECT_EQ(TCbgGame::Opponent(TOwner(3)), TOwner::owEmpty);
}

// Each kind of line, owned by player 1 alone and completed on Moved, is
// recognised and marked in its own order.
struct TKindCase {
    uint8_t Kind;
    TCellPos Moved;
    TCellPos Marked[4];
};

const TKindCase KindCases[] = {
    {1, {3, 2, 3}, {{1, 2, 3}, {2, 2, 3}, {3, 2, 3}, {4, 2, 3}}},
    {2, {3, 1, 2}, {{3, 1, 2}, {3, 2, 2}, {3, 3, 2}, {3, 4, 2}}},
    {3, {2, 4, 4}, {{2, 4, 1}, {2, 4, 2}, {2, 4, 3}, {2, 4, 4}}},
    {4, {2, 2, 4}, {{1, 1, 4}, {2, 2, 4}, {3, 3, 4}, {4, 4, 4}}},
    {5, {3, 2, 4}, {{4, 1, 4}, {3, 2, 4}, {2, 3, 4}, {1, 4, 4}}},
    // Picture 1 along block row 1.
    {6, {2, 1, 4}, {{1, 1, 2}, {2, 1, 4}, {3, 1, 3}, {4, 1, 1}}},
    // Picture 1 down block column 3.
    {7, {3, 3, 4}, {{3, 1, 3}, {3, 2, 2}, {3, 3, 4}, {3, 4, 1}}},
    // Picture 2 on the diagonal.
    {8, {4, 4, 2}, {{1, 1, 3}, {2, 2, 4}, {3, 3, 1}, {4, 4, 2}}},
    // Picture 3 on the anti-diagonal, from the top-right block.
    {9, {2, 3, 1}, {{4, 1, 2}, {3, 2, 4}, {2, 3, 1}, {1, 4, 3}}},
};

class LineKind : public testing::TestWithParam<TKindCase> {};

TEST_P(LineKind, IsRecognisedAndMarkedInLineOrder) {
    const TKindCase& K = GetParam();
    TCbgGame Game;
    for (const TCellPos& C : K.Marked)
        Game.FBoard[C.X][C.Y][C.Q].Owner = TOwner::owPlayer1;
    ASSERT_TRUE(Game.CheckWin(K.Moved));
    EXPECT_EQ(uint8_t(Game.FWinKind), K.Kind);
    EXPECT_EQ(Game.FWinner, TWinner::wnPlayer1);
    EXPECT_EQ(Game.FWinCell, K.Moved);
    Game.MarkWinningLine(Game.FWinner);
    EXPECT_TRUE(Game.FFlashing);
    for (int I = 1; I <= 4; ++I)
        EXPECT_EQ(CellText(Game.FMarkCells[I]), CellText(K.Marked[I - 1])) << "cell " << I;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, LineKind, testing::ValuesIn(KindCases),
                         [](const auto& Info) { return "Kind" + std::to_string(Info.param.Kind); });

// Positions where the win test must look at the right lines only.
struct TWinCase {
    const char* Name;
    TBoardRows Rows;
    TCellPos Moved;
    uint8_t Kind; // 0: no win
};

const TWinCase WinCases[] = {
    // Row Y = 1, Q = 2 and block (4, 1) are both complete through (4, 1, 2).
    {"RowBeforeBlock",
     {"22 .2 .2 22", //
      ".. .. .. 22", //
      ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."},
     {4, 1, 2},
     1},
    // The diagonal Q = 1 is owned, but (2, 3) does not lie on it.
    {"DiagonalNotThroughAntiDiagonalBlock",
     {"1. .. .. ..", ".. .. .. ..", //
      ".. 1. .. ..", ".. .. .. ..", //
      "1. .. 1. ..", ".. .. .. ..", //
      ".. .. .. 1.", ".. .. .. .."},
     {1, 3, 1},
     0},
    // Anti-diagonal Q = 1 completed from block (2, 3).
    {"AntiDiagonalFromBlock23",
     {".. .. .. 1.", ".. .. .. ..", //
      ".. .. 1. ..", ".. .. .. ..", //
      ".. 1. .. ..", ".. .. .. ..", //
      "1. .. .. ..", ".. .. .. .."},
     {2, 3, 1},
     5},
    // A cell without a picture wins by its row.
    {"NoPictureCellWinsByRow",
     {"1. 1. 1. 1.", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
      ".. .. .. ..", ".. .. .. .."},
     {1, 1, 1},
     1},
    {"EmptyCell",
     {"11 11 .. ..", "11 11 .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
      ".. .. .. ..", ".. .. .. .."},
     {3, 1, 1},
     0},
};

class WinTest : public testing::TestWithParam<TWinCase> {};

TEST_P(WinTest, FindsOnlyTheExpectedLine) {
    const TWinCase& W = GetParam();
    TCbgGame Game;
    Game.ResetGame();
    PlacePosition(Game, W.Rows);
    Game.FWinner = TWinner(7);
    EXPECT_EQ(Game.CheckWin(W.Moved), W.Kind != 0);
    if (W.Kind != 0) {
        EXPECT_EQ(uint8_t(Game.FWinKind), W.Kind);
        EXPECT_EQ(Game.FWinner, WinnerOf(Game.FBoard[W.Moved.X][W.Moved.Y][W.Moved.Q].Owner));
    } else {
        EXPECT_EQ(Game.FWinner, TWinner::wnNone);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, WinTest, testing::ValuesIn(WinCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Board, RowThenBlockMarksOnlyTheRow) {
    TCbgGame Game;
    for (uint8_t I = 1; I <= 4; ++I) {
        Game.FBoard[I][1][2].Owner = TOwner::owPlayer2;
        Game.FBoard[4][1][I].Owner = TOwner::owPlayer2;
    }
    ASSERT_TRUE(Game.CheckWin({4, 1, 2}));
    Game.MarkWinningLine(Game.FWinner);
    for (uint8_t I = 1; I <= 4; ++I)
        EXPECT_EQ(Game.FMarkCells[I], (TCellPos{I, 1, 2}));
}

TEST(Board, MarkWinningLineIgnoresNonWinners) {
    TCbgGame Game;
    for (const TWinner Winner : {TWinner::wnNone, TWinner::wnAbandoned}) {
        Game.FMarkCells[1] = {1, 1, 1};
        Game.MarkWinningLine(Winner);
        EXPECT_FALSE(Game.FFlashing);
        EXPECT_EQ(Game.FMarkCells[1], (TCellPos{1, 1, 1}));
    }
}

TEST(Board, LineCompleteArgumentForms) {
    TCbgGame Game;
    // Picture 4 on the anti-diagonal: (4,1) Q3, (3,2) Q1, (2,3) Q4, (1,4) Q2.
    for (const TCellPos& C : {TCellPos{4, 1, 3}, {3, 2, 1}, {2, 3, 4}, {1, 4, 2}})
        Game.FBoard[C.X][C.Y][C.Q].Owner = TOwner::owPlayer2;
    EXPECT_TRUE(Game.LineComplete(-1, 0, 0, TOwner::owPlayer2, 4));
    EXPECT_FALSE(Game.LineComplete(-1, 0, 0, TOwner::owPlayer1, 4));
    EXPECT_FALSE(Game.LineComplete(-1, 0, 0, TOwner::owPlayer2, 3));
    // Block row 1 lacks picture 2 in two blocks: never complete, not even
    // for the owner 0 of an empty board.
    EXPECT_FALSE(Game.LineComplete(0, 1, 0, TOwner::owEmpty, 2));
    EXPECT_TRUE(Game.LineComplete(0, 1, 0, TOwner::owEmpty, 1));
}

// On boards filled at random, for every cell, the win test names the lowest
// kind among the complete lines through the cell that the cell's owner holds,
// as a walk over every line of the board finds it.
TEST(Board, WinTestAgreesWithEveryLineOnRandomBoards) {
    TCbgGame Game;
    const std::vector<TLineCells> Lines = AllLines(Game);
    uint32_t State = 2463534242u; // xorshift32: the same boards on every run
    auto Next = [&State] {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return State;
    };
    int Wins = 0;
    for (int Board = 0; Board < 400; ++Board) {
        // Denser boards make more wins, sparser ones more near misses.
        const uint32_t EmptyShare = 1 + Board % 4;
        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 4; ++Y)
                for (int Q = 1; Q <= 4; ++Q)
                    Game.FBoard[X][Y][Q].Owner = Next() % 8 < EmptyShare
                                                     ? TOwner::owEmpty
                                                     : PlayerOfSlot(uint8_t(1 + Next() % 2));
        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 4; ++Y)
                for (int Q = 1; Q <= 4; ++Q) {
                    const TCellPos Cell{uint8_t(X), uint8_t(Y), uint8_t(Q)};
                    const TOwner Owner = Game.FBoard[X][Y][Q].Owner;
                    uint8_t Expected = 0;
                    for (const TLineCells& L : Lines) {
                        bool Through = false, Held = Owner != TOwner::owEmpty;
                        for (const TCellPos& C : L.Cells) {
                            Through |= C == Cell;
                            Held &= Game.FBoard[C.X][C.Y][C.Q].Owner == Owner;
                        }
                        if (Through && Held && (Expected == 0 || L.Kind < Expected))
                            Expected = L.Kind;
                    }
                    Game.FWinKind = TWinKind::wkNone;
                    ASSERT_EQ(Game.CheckWin(Cell), Expected != 0)
                        << "board " << Board << " cell " << CellText(Cell);
                    if (Expected != 0) {
                        ASSERT_EQ(uint8_t(Game.FWinKind), Expected)
                            << "board " << Board << " cell " << CellText(Cell);
                        ++Wins;
                    }
                }
    }
    EXPECT_GT(Wins, 1000); // the boards exercise the win test, not only its misses
}

} // namespace
