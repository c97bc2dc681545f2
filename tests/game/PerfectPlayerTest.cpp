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

// A game with player 1 Perfect on Book, player 2 at Level, or a person
// (moved at random by PlayOut) when Level is negative.
std::unique_ptr<TCbgGame> NewGame(const std::shared_ptr<const TStrategyBook>& Book, int Level,
                                  uint64_t Seed) {
    auto Game = std::make_unique<TCbgGame>();
    Game->FPerfect.SetBook(Book);
    Game->FExpertLimits.Nodes = 3000;
    Game->SetPlayerEntry(1, "Perfect*6");
    Game->SetPlayerEntry(2, Level < 0 ? "Someone" : "Other*" + std::to_string(Level));
    Game->ResetGame();
    SeedRandom(Seed);
    Game->StartButtonClick();
    return Game;
}

// The game played out; every move of player 1 comes from the book or is a
// win at once.
TWinner PlayOut(TCbgGame& Game, const TStrategyBook& Book, uint64_t Seed) {
    std::mt19937_64 Dice(Seed);
    while (Game.FGameState == TGameState::gsPlaying) {
        if (Game.FCurrentPlayer == TOwner::owPlayer1) {
            const TBitboard B = TBitboard::FromBoard(Game.FBoard);
            EXPECT_TRUE(Book.Find(B) || WinCellsOf(B, 0) != 0);
        }
        if (Game.FIsComputer[SlotOf(Game.FCurrentPlayer)]) {
            Game.ComputerMove();
            continue;
        }
        std::vector<int> Empty;
        for (uint64_t E = TBitboard::FromBoard(Game.FBoard).Empty(); E != 0; E &= E - 1)
            Empty.push_back(__builtin_ctzll(E));
        Game.CarryOutMove(CellOfFlat(Empty[Dice() % Empty.size()]));
    }
    return Game.FWinner;
}

TWinner PlayFromOpening(int Level, uint64_t Seed) {
    const std::unique_ptr<TCbgGame> Game = NewGame(OpeningBook(), Level, Seed);
    for (const int Cell : Opening)
        Game->CarryOutMove(CellOfFlat(Cell));
    return PlayOut(*Game, *OpeningBook(), Seed);
}

TEST(PerfectPlayerTest, AsPlayerOneWinsEveryGameOnTheBook) {
    for (int Level = 0; Level <= PerfectLevel; ++Level)
        for (uint64_t Seed = 1; Seed <= 3; ++Seed)
            EXPECT_EQ(PlayFromOpening(Level, Seed), TWinner::wnPlayer1)
                << "level " << Level << " seed " << Seed;
    for (uint64_t Seed = 1; Seed <= 40; ++Seed)
        EXPECT_EQ(PlayFromOpening(-1, Seed), TWinner::wnPlayer1) << "random, seed " << Seed;
}

#ifdef CBG_BOOK_PATH
// The shipped book, as far as it reaches: after player 1's first move,
// every reply it proves, then every level and random play as player 2.
TEST(PerfectPlayerTest, AsPlayerOneWinsEveryGameOfTheShippedBook) {
    const auto Book = std::make_shared<const TStrategyBook>(TStrategyBook::FromFile(CBG_BOOK_PATH));
    const std::optional<uint8_t> First = Book->Find(TBitboard{});
    ASSERT_TRUE(First && *First < CellCount);
    int Covered = 0;
    for (int Reply = 0; Reply < CellCount; ++Reply) {
        TBitboard After;
        After.Own[0] = CellBit(*First);
        After.Own[1] = CellBit(Reply);
        if (Reply == *First || !Book->Find(After) || *Book->Find(After) >= CellCount)
            continue;
        ++Covered;
        // Negative levels: random players, each with its own seed.
        for (int Level = -5; Level <= PerfectLevel; ++Level) {
            const uint64_t Seed = uint64_t(Reply * 16 + Level + 8);
            const std::unique_ptr<TCbgGame> Game = NewGame(Book, Level, Seed);
            Game->ComputerMove();
            Game->CarryOutMove(CellOfFlat(Reply));
            EXPECT_EQ(PlayOut(*Game, *Book, Seed), TWinner::wnPlayer1)
                << "reply " << Reply << " level " << Level;
        }
    }
    EXPECT_GT(Covered, 0);
}
#endif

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
