// The Perfect level: the book's moves as player 1, against every level and
// random players; off the book, the live proof within its budget and the
// Expert after it; the hint's winning move; the book's own checks.

#include "game/CbgGame.h"
#include "game/Hint.h"
#include "game/PlayerEntry.h"
#include "game/ProofSearch.h"
#include "game/Random.h"
#include "game/StrategyBook.h"
#include "game/StrategyFormat.h"
#include "game/StrategyWriter.h"
#include "tests/game/SolvedPositions.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A few opening moves of both players; the solver proves player 1's win in
// some thousands of positions.
const std::vector<int> Opening = {2, 0, 21, 42, 63, 5, 22, 43};

std::shared_ptr<const TStrategyBook> OpeningBook() {
    static const std::shared_ptr<const TStrategyBook> Book = [] {
        TBitboard B;
        for (size_t I = 0; I < Opening.size(); ++I)
            B.Own[I % 2] |= CellBit(Opening[I]);
        TProofTable Table(16 << 20);
        TProofSearch Search(Table);
        std::string File = TStrategyWriter::Header(Opening);
        if (!TStrategyWriter(Search).Write(B, File))
            throw std::logic_error("the opening is not proved");
        return std::make_shared<const TStrategyBook>(TStrategyBook::FromBytes(File));
    }();
    return Book;
}

// Plays the opening, then the game out: player 1 Perfect with the opening's
// book, player 2 at Level, or at random when Level is negative.
TWinner PlayFromOpening(int Level, uint64_t Seed) {
    TCbgGame Game;
    Game.FPerfect.SetBook(OpeningBook());
    Game.FExpertLimits.Nodes = 3000;
    Game.SetPlayerEntry(1, "Perfect*6");
    Game.SetPlayerEntry(2, Level < 0 ? "Someone" : "Other*" + std::to_string(Level));
    Game.ResetGame();
    SeedRandom(Seed);
    Game.StartButtonClick();
    for (const int Cell : Opening)
        Game.CarryOutMove(CellOfFlat(Cell));
    std::mt19937_64 Dice(Seed);
    while (Game.FGameState == TGameState::gsPlaying) {
        if (Game.FCurrentPlayer == TOwner::owPlayer1 || Level >= 0) {
            if (Game.FCurrentPlayer == TOwner::owPlayer1) {
                // Every move of player 1 comes from the book or is a win at once.
                const TBitboard B = TBitboard::FromBoard(Game.FBoard);
                EXPECT_TRUE(OpeningBook()->Find(B) || WinCellsOf(B, 0) != 0);
            }
            Game.ComputerMove();
            continue;
        }
        std::vector<int> Empty;
        for (int F = 0; F < CellCount; ++F)
            if (Game.FBoard[CellOfFlat(F).X][CellOfFlat(F).Y][CellOfFlat(F).Q].Owner ==
                TOwner::owEmpty)
                Empty.push_back(F);
        Game.CarryOutMove(CellOfFlat(Empty[Dice() % Empty.size()]));
    }
    return Game.FWinner;
}

TEST(PerfectPlayerTest, AsPlayerOneWinsEveryGameOnTheBook) {
    for (int Level = 0; Level <= PerfectLevel; ++Level)
        for (uint64_t Seed = 1; Seed <= 3; ++Seed)
            EXPECT_EQ(PlayFromOpening(Level, Seed), TWinner::wnPlayer1)
                << "level " << Level << " seed " << Seed;
    for (uint64_t Seed = 1; Seed <= 40; ++Seed)
        EXPECT_EQ(PlayFromOpening(-1, Seed), TWinner::wnPlayer1) << "random, seed " << Seed;
}

TEST(PerfectPlayerTest, OffTheBookTheProofKeepsToItsShareOfTheBudget) {
    TPerfectPlayer Perfect(OpeningBook());
    TSearchLimits Limits;
    Limits.Nodes = 16000;
    const uint64_t Share = Limits.Nodes / 2 / TPerfectPlayer::ExpertPositionsPerExpansion;
    // The empty board: no proof within the budget, so the Expert answers.
    const TPerfectChoice Open = Perfect.BestCell(TBitboard{}, TOwner::owPlayer1, Limits);
    EXPECT_EQ(Open.Source, TPerfectSource::Expert);
    EXPECT_GE(Open.ProofExpansions, Share);
    EXPECT_LE(Open.ProofExpansions, Share + 1);

    // Small won positions: proved live for either player.
    int Proved = 0;
    for (const TSolvedPosition& P : SolvedPositions) {
        TBitboard B;
        B.Own[0] = P.Own0;
        B.Own[1] = P.Own1;
        const int Side = TProofSearch::SideToMove(B);
        const TOutcome Wins = Side == 0 ? TOutcome::PlayerOneWins : TOutcome::PlayerTwoWins;
        if (P.Outcome != Wins)
            continue;
        const TPerfectChoice C = Perfect.BestCell(B, PlayerOfSlot(uint8_t(Side + 1)), Limits);
        EXPECT_EQ(C.Source, TPerfectSource::Proof);
        EXPECT_LE(C.ProofExpansions, Share + 1);
        // After the move the mover still wins, by an independent search.
        TProofTable Table(4 << 20);
        TProofSettings Settings;
        Settings.Attacker = Side;
        TBitboard After = B;
        After.Own[Side] |= CellBit(FlatOfCell(C.Cell));
        if (WinCellsOf(B, Side) & CellBit(FlatOfCell(C.Cell)))
            continue;
        EXPECT_EQ(TProofSearch(Table, Settings).Solve(After), TProofValue::Win);
        ++Proved;
    }
    EXPECT_GT(Proved, 10);
}

TEST(PerfectPlayerTest, BookMovesAndTheHintSayWinning) {
    TCbgGame Game;
    Game.FPerfect.SetBook(OpeningBook());
    Game.ResetGame();
    Game.StartButtonClick();
    for (const int Cell : Opening)
        Game.CarryOutMove(CellOfFlat(Cell));
    TBitboard B = TBitboard::FromBoard(Game.FBoard);
    const std::optional<uint8_t> Entry = OpeningBook()->Find(B);
    ASSERT_TRUE(Entry && *Entry < CellCount);
    const TPerfectChoice C = Game.FPerfect.BestCell(B, TOwner::owPlayer1, Game.FExpertLimits);
    EXPECT_EQ(C.Source, TPerfectSource::Book);
    EXPECT_EQ(FlatOfCell(C.Cell), *Entry);

    TCellPos Hint;
    bool Winning = false;
    ASSERT_TRUE(HintCell(Game, Hint, &Winning));
    EXPECT_TRUE(Winning);
    EXPECT_EQ(FlatOfCell(Hint), *Entry);
    // The empty board: no proof, the Expert's cell, not called winning.
    TCbgGame Fresh;
    Fresh.ResetGame();
    Fresh.StartButtonClick();
    ASSERT_TRUE(HintCell(Fresh, Hint, &Winning));
    EXPECT_FALSE(Winning);
}

TEST(StrategyBookTest, RejectsWhatIsNoStrategy) {
    for (const std::string& Bytes :
         {std::string("CBGPROOF 1\n"), std::string("CBGPROOF 1\nmoves\n"),
          std::string("nonsense\nmoves\n@"), std::string("CBGPROOF 1\nmoves 2\n@"),
          std::string("CBGPROOF 1\nmoves\n@@")})
        EXPECT_THROW(TStrategyBook::FromBytes(Bytes), std::runtime_error) << Bytes;
    EXPECT_THROW(TStrategyBook::FromFile(testing::TempDir() + "/no-such-book"), std::runtime_error);
    const TStrategyBook Open =
        TStrategyBook::FromBytes(std::string("CBGPROOF 1\nmoves\n") + char(StrategyOpen));
    EXPECT_EQ(Open.Find(TBitboard{}), StrategyOpen);
}

} // namespace
