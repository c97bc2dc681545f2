// The Expert's search: what it must get right whatever its strength.

#include "game/ExpertSearch.h"
#include "game/CbgGame.h"
#include "game/CpuLevel.h"
#include "game/Random.h"
#include "game/ThreatFinder.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Enough positions for a sure answer here, few enough to keep tests quick.
constexpr TSearchLimits SmallBudget{250, 20000};

bool Shares(const TLineCells& A, const TLineCells& B) {
    for (const TCellPos& C : A.Cells)
        for (const TCellPos& D : B.Cells)
            if (C == D)
                return true;
    return false;
}

// Owner as its number: 0 empty, 1 or 2 a player.
void Own(TCbgGame& Game, const TCellPos& C, uint8_t Owner) {
    Game.FBoard[C.X][C.Y][C.Q].Owner = TOwner(Owner);
}

// Player 2 holds three cells of every line in turn (a different one left
// open each time) and player 1 three of a line apart from it: 2 to move
// must win at once, and 1 to move must block.
TEST(ExpertSearch, WinsAtOnceOrBlocksOnEveryLine) {
    TCbgGame Game;
    const std::vector<TLineCells> Lines = AllLines(Game);
    TExpertSearch Search;
    for (size_t N = 0; N < Lines.size(); ++N) {
        const TLineCells& L = Lines[N];
        const TLineCells* Other = nullptr;
        for (size_t K = 1; K < Lines.size() && !Other; ++K)
            if (!Shares(L, Lines[(N + K) % Lines.size()]))
                Other = &Lines[(N + K) % Lines.size()];
        ASSERT_NE(Other, nullptr);
        const int Open = int(N % 4);
        const TCellPos Fourth = L.Cells[Open];
        const std::string What = "line " + std::to_string(N) + " open at " + CellText(Fourth);

        Game.ResetGame();
        for (int I = 0; I < 4; ++I)
            if (I != Open)
                Own(Game, L.Cells[I], 2);
        for (int I = 0; I < 3; ++I)
            Own(Game, Other->Cells[I], 1);
        const TSearchResult Win = Search.BestCell(Game.FBoard, TOwner::owPlayer2, SmallBudget);
        EXPECT_NE(TThreatFinder::WinningCells(Game.FBoard, TOwner::owPlayer2) &
                      CellBit(FlatOfCell(Win.Cell)),
                  0u)
            << What << ": played " << CellText(Win.Cell);
        EXPECT_GT(Win.Score, TExpertSearch::ProvenWin) << What;

        // Without its own threat, player 1 must take the open cell.
        Own(Game, Other->Cells[2], 0);
        const TSearchResult Block = Search.BestCell(Game.FBoard, TOwner::owPlayer1, SmallBudget);
        EXPECT_EQ(CellText(Block.Cell), CellText(Fourth)) << What;
    }
}

// Positions where the player to move can force two threats at once.
TEST(ExpertSearch, FindsDoubleThreats) {
    struct {
        const char* What;
        uint8_t Player;
        TBoardRows Rows;
        std::vector<std::string> Cells; // any of these forces the win
    } const Cases[] = {
        {"a row and a column of two meet at an empty cell",
         1,
         {"1. 1. .. ..", ".. .. .. ..", ".. .. .. 1.", ".. .. .. ..", ".. .. .. 1.", ".. .. .. .2",
          ".. .. .. ..", ".. .. .2 .."},
         {"411"}},
        {"a block threat first, then the row and the column",
         1,
         {"1. 1. .. ..", ".. .. .. ..", ".. .. .. 1.", ".. .. .. ..", ".. .. .. .1", ".. .. .. 1.",
          ".. .. .. ..", ".. .. .2 .2"},
         {"431", "411"}},
        {"the same for player 2, beside player 1's tiles",
         2,
         {"2. 2. .. ..", "1. .. .. ..", ".. .. .. 2.", "1. .. .. ..", ".. .. .. .2", ".. .. .. 2.",
          ".. 1. .. ..", ".. .. .. .."},
         {"431", "411"}},
    };
    for (const auto& C : Cases) {
        TCbgGame Game;
        Game.ResetGame();
        PlacePosition(Game, C.Rows);
        TExpertSearch Search;
        const TSearchResult R = Search.BestCell(Game.FBoard, PlayerOfSlot(C.Player), SmallBudget);
        EXPECT_GT(R.Score, TExpertSearch::ProvenWin) << C.What;
        EXPECT_NE(std::find(C.Cells.begin(), C.Cells.end(), CellText(R.Cell)), C.Cells.end())
            << C.What << ": played " << CellText(R.Cell);
    }
}

// With player 1 one move from a double threat, player 2 to move must leave
// no forced win behind.
TEST(ExpertSearch, DefusesADoubleThreatBeforeItIsMade) {
    TCbgGame Game;
    Game.ResetGame();
    PlacePosition(Game, {"1. 1. .. ..", ".. .. .. ..", ".. .. .. 1.", ".. .. .. ..", ".. .. .. 1.",
                         ".. .. .. .2", ".. .. .. ..", ".. .. .2 .."});
    TExpertSearch Search;
    const TSearchResult Answer = Search.BestCell(Game.FBoard, TOwner::owPlayer2, SmallBudget);
    Own(Game, Answer.Cell, 2);
    const TSearchResult After =
        TExpertSearch().BestCell(Game.FBoard, TOwner::owPlayer1, SmallBudget);
    EXPECT_LE(After.Score, TExpertSearch::ProvenWin) << "after " << CellText(Answer.Cell);
}

// Whole games between two Experts from random openings: every cell they
// choose is empty, down to the last one.
TEST(ExpertSearch, OnlyEverPlaysEmptyCells) {
    SeedRandom(14);
    constexpr TSearchLimits Quick{250, 3000};
    TExpertSearch Searches[2];
    for (int G = 0; G < 6; ++G) {
        TCbgGame Game;
        Game.ResetGame();
        Game.StartButtonClick();
        for (int Opening = 0; Opening < 2; ++Opening) {
            TCellPos C;
            do
                C = CellOfFlat(Random(64));
            while (Game.FBoard[C.X][C.Y][C.Q].Owner != TOwner::owEmpty);
            Game.CarryOutMove(C);
        }
        while (Game.FGameState == TGameState::gsPlaying) {
            const TOwner P = Game.FCurrentPlayer;
            const TCellPos C = Searches[SlotOf(P) - 1].BestCell(Game.FBoard, P, Quick).Cell;
            ASSERT_EQ(Game.FBoard[C.X][C.Y][C.Q].Owner, TOwner::owEmpty)
                << "game " << G << " at " << CellText(C);
            Game.CarryOutMove(C);
        }
    }

    // One empty cell left, in a board of otherwise alternating owners.
    TCbgGame Game;
    for (int I = 0; I < 64; ++I) {
        const TCellPos C = CellOfFlat(I);
        Own(Game, C, uint8_t(I == 37 ? 0 : 1 + (C.X + C.Y + C.Q) % 2));
    }
    EXPECT_EQ(CellText(TExpertSearch().BestCell(Game.FBoard, TOwner::owPlayer1, Quick).Cell),
              CellText(CellOfFlat(37)));
}

// Player 2 wins by a chain of threats longer than a node budget's search
// sees: on the clock the Expert proves it first, and wins the game from
// here against the Expert's defence.
TEST(ExpertSearch, OnTheClockFindsAWinBeyondTheHorizon) {
    TCbgGame Game;
    Game.ResetGame();
    Game.StartButtonClick();
    PlacePosition(Game, {".. .. .. .1", "21 2. .. ..", ".. .. .. ..", "2. .1 .1 ..", ".. .. .. ..",
                         ".. .. .1 ..", ".. .. .. ..", ".. .. .. .2"});
    Game.FCurrentPlayer = TOwner::owPlayer2;
    const TSearchLimits Budget{1, 400000};
    EXPECT_LT(TExpertSearch().BestCell(Game.FBoard, TOwner::owPlayer2, Budget).Score,
              TExpertSearch::ProvenWin);

    constexpr TSearchLimits Clock{1000, 0};
    TExpertSearch Attacker;
    TExpertSearch Defender;
    const TSearchResult First = Attacker.BestCell(Game.FBoard, TOwner::owPlayer2, Clock);
    EXPECT_GT(First.Score, TExpertSearch::ProvenWin);
    Game.CarryOutMove(First.Cell);
    while (Game.FGameState == TGameState::gsPlaying) {
        const TOwner P = Game.FCurrentPlayer;
        Game.CarryOutMove(P == TOwner::owPlayer2 ? Attacker.BestCell(Game.FBoard, P, Clock).Cell
                                                 : Defender.BestCell(Game.FBoard, P, Budget).Cell);
    }
    EXPECT_EQ(Game.FWinner, TWinner::wnPlayer2);
}

TEST(ExpertSearch, ANodeBudgetRepeatsExactly) {
    TCbgGame Game;
    Game.ResetGame();
    PlacePosition(Game, {"1. .. .2 ..", ".. 1. .. ..", ".. .. 2. ..", ".1 .. .. ..", ".. 2. .. ..",
                         ".. .. .. 1.", ".. .2 .. ..", "1. .. .. .2"});
    constexpr uint64_t Nodes = 50000;
    const TSearchLimits Budget{1, Nodes}; // the clock would stop it at once
    const TSearchResult A = TExpertSearch().BestCell(Game.FBoard, TOwner::owPlayer2, Budget);
    const TSearchResult B = TExpertSearch().BestCell(Game.FBoard, TOwner::owPlayer2, Budget);
    EXPECT_EQ(A.Cell, B.Cell);
    EXPECT_EQ(A.Score, B.Score);
    EXPECT_EQ(A.Depth, B.Depth);
    EXPECT_EQ(A.Nodes, B.Nodes);
    // The budget, not the clock, ended it.
    EXPECT_EQ(A.Nodes, Nodes);
}

// Each processor level's copy of the search answers exactly as the generic
// one: move by move through whole games, with tables kept warm alike, and
// once more with a large budget in the middle of a game.
TEST(ExpertSearch, EveryProcessorLevelAnswersAlike) {
    const std::vector<TCpuLevel> Levels = RunnableCpuLevels();
    if (Levels.size() < 2)
        GTEST_SKIP() << "this processor runs only " << CpuLevelName(Levels.front());
    auto Same = [](const TSearchResult& A, const TSearchResult& B) {
        return A.Cell == B.Cell && A.Score == B.Score && A.Depth == B.Depth && A.Nodes == B.Nodes;
    };
    SeedRandom(27);
    std::vector<std::unique_ptr<TExpertSearch>> Searches;
    for (const TCpuLevel L : Levels)
        Searches.push_back(std::make_unique<TExpertSearch>(L));
    for (int G = 0; G < 3; ++G) {
        TCbgGame Game;
        Game.ResetGame();
        Game.StartButtonClick();
        Game.CarryOutMove(CellOfFlat(Random(64)));
        while (Game.FGameState == TGameState::gsPlaying) {
            const TOwner P = Game.FCurrentPlayer;
            const uint64_t Budget = G == 0 && OccupiedCells(Game) == 12 ? 200000 : 4000;
            const TSearchResult Generic = Searches[0]->BestCell(Game.FBoard, P, {1, Budget});
            for (size_t L = 1; L < Levels.size(); ++L) {
                const TSearchResult R = Searches[L]->BestCell(Game.FBoard, P, {1, Budget});
                ASSERT_TRUE(Same(Generic, R))
                    << CpuLevelName(Levels[L]) << " in game " << G << " after "
                    << OccupiedCells(Game) << " tiles: " << CellText(R.Cell) << " score " << R.Score
                    << " depth " << R.Depth << " nodes " << R.Nodes << ", generic "
                    << CellText(Generic.Cell) << " " << Generic.Score << " " << Generic.Depth << " "
                    << Generic.Nodes;
            }
            Game.CarryOutMove(Generic.Cell);
        }
    }
}

TEST(ExpertSearch, ACancelledSearchStillAnswersWithAnEmptyCell) {
    TCbgGame Game;
    Game.ResetGame();
    Own(Game, {2, 2, 2}, 1);
    const std::atomic<bool> Cancel{true};
    const TSearchResult R =
        TExpertSearch().BestCell(Game.FBoard, TOwner::owPlayer2, {3600000, 0}, &Cancel);
    EXPECT_EQ(Game.FBoard[R.Cell.X][R.Cell.Y][R.Cell.Q].Owner, TOwner::owEmpty);
    EXPECT_LT(R.Nodes, 100000u);
}

TEST(ExpertSearch, RefusesAFullBoardAndAPlayerOtherThanOneOrTwo) {
    TCbgGame Game;
    TExpertSearch Search;
    EXPECT_THROW(Search.BestCell(Game.FBoard, TOwner::owEmpty, SmallBudget), std::invalid_argument);
    EXPECT_THROW(Search.BestCell(Game.FBoard, TOwner(3), SmallBudget), std::invalid_argument);
    for (int I = 0; I < 64; ++I) {
        const TCellPos C = CellOfFlat(I);
        Own(Game, C, uint8_t(1 + I % 2));
    }
    EXPECT_THROW(Search.BestCell(Game.FBoard, TOwner::owPlayer1, SmallBudget),
                 std::invalid_argument);
}

// A roster entry at level 5 plays through the search: the line weights
// alone would not see the double threat.
TEST(ExpertSearch, LevelFiveEntriesPlayItInTheGame) {
    TCbgGame Game;
    Game.SetPlayerEntry(1, "Ada*5");
    Game.SetPlayerEntry(2, "Human");
    Game.FExpertLimits = SmallBudget;
    Game.ResetGame();
    Game.StartButtonClick();
    PlacePosition(Game, {"1. 1. .. ..", ".. .. .. ..", ".. .. .. 1.", ".. .. .. ..", ".. .. .. 1.",
                         ".. .. .. .2", ".. .. .. ..", ".. .. .2 .."});
    ASSERT_EQ(Game.FLevel[1], 5);
    Game.ComputerMove();
    EXPECT_EQ(Game.FBoard[4][1][1].Owner, TOwner::owPlayer1);
}

} // namespace
