// The checker accepts the strategy the solver writes and rejects each kind
// of fault in one; the proved replies that ship pass it.

#include "game/ProofChecker.h"
#include "game/ProofSearch.h"
#include "game/StrategyFormat.h"
#include "game/StrategyWriter.h"
#include "tests/game/SolvedPositions.h"

#include <gtest/gtest.h>

namespace {

const std::vector<int> MidGameMoves = {2, 0, 21, 42, 63, 5, 22, 43};

std::string WrittenStrategy() {
    TBitboard B;
    for (size_t I = 0; I < MidGameMoves.size(); ++I)
        B.Own[I % 2] |= CellBit(MidGameMoves[I]);
    TProofTable Table(16 << 20);
    TProofSearch Search(Table);
    EXPECT_EQ(Search.Solve(B), TProofValue::Win);
    TStrategyWriter Writer(Search);
    std::string File = TStrategyWriter::Header(MidGameMoves);
    EXPECT_TRUE(Writer.Write(B, File));
    return File;
}

// The tree after the header's two lines.
size_t TreeStart(const std::string& File) {
    return File.find('\n', File.find('\n') + 1) + 1;
}

// The moves of player 1's cells and player 2's in turn, from a position.
std::string HeaderOf(const TSolvedPosition& P) {
    std::vector<int> Moves;
    std::vector<int> One, Two;
    for (int F = 0; F < CellCount; ++F) {
        if (P.Own0 & CellBit(F))
            One.push_back(F);
        if (P.Own1 & CellBit(F))
            Two.push_back(F);
    }
    for (size_t I = 0; I < One.size(); ++I) {
        Moves.push_back(One[I]);
        if (I < Two.size())
            Moves.push_back(Two[I]);
    }
    return TStrategyWriter::Header(Moves);
}

TEST(ProofCheckerTest, AcceptsTheWrittenStrategyAndCountsIt) {
    const std::string File = WrittenStrategy();
    const TCheckReport R = CheckStrategy(File, 2);
    EXPECT_EQ(R.StartMoves, MidGameMoves);
    EXPECT_GT(R.Moves, 10u);
    EXPECT_EQ(R.Open, 0u);
    EXPECT_EQ(R.Moves + R.Leaves, File.size() - TreeStart(File));
}

TEST(ProofCheckerTest, RejectsAChangedMoveAMissingBranchAndExtraBytes) {
    const std::string File = WrittenStrategy();
    const size_t Tree = TreeStart(File);
    // Player 1's first move changed to every other empty cell.
    for (int Cell = 0; Cell < CellCount; ++Cell) {
        if (std::find(MidGameMoves.begin(), MidGameMoves.end(), Cell) != MidGameMoves.end() ||
            Cell == File[Tree])
            continue;
        std::string Changed = File;
        Changed[Tree] = char(Cell);
        EXPECT_THROW(CheckStrategy(Changed, 1), EProofRejected) << "first move " << Cell;
    }
    // A move deep in the tree changed to the next cell.
    for (size_t At : {File.size() / 2, File.size() - 1}) {
        std::string Changed = File;
        Changed[At] = char((uint8_t(File[At]) + 1) % CellCount);
        EXPECT_THROW(CheckStrategy(Changed, 1), EProofRejected) << "byte " << At;
    }
    // One branch gone: its byte cut out of the middle, or the last one.
    for (size_t At : {Tree + 1, File.size() / 2, File.size() - 1}) {
        std::string Missing = File;
        Missing.erase(At, 1);
        EXPECT_THROW(CheckStrategy(Missing, 1), EProofRejected) << "byte " << At;
    }
    EXPECT_THROW(CheckStrategy(File + char(StrategyLeaf), 1), EProofRejected);
}

TEST(ProofCheckerTest, RejectsALeafThatIsNoWin) {
    for (const TSolvedPosition& P : SolvedPositions) {
        if (__builtin_popcountll(P.Own0) != __builtin_popcountll(P.Own1) ||
            __builtin_popcountll(P.Own0 | P.Own1) < 50)
            continue;
        const std::string File = HeaderOf(P) + char(StrategyLeaf);
        if (P.Outcome == TOutcome::PlayerOneWins)
            EXPECT_EQ(CheckStrategy(File, 1).Leaves, 1u);
        else
            EXPECT_THROW(CheckStrategy(File, 1), EProofRejected);
    }
}

TEST(ProofCheckerTest, RejectsHeadersThatDoNotStartAGame) {
    for (const std::string Header :
         {"CBGPROOF 2\nmoves\n", "CBGPROOF 1\nmoves 2,2\n", "CBGPROOF 1\nmoves 2\n",
          "CBGPROOF 1\nmoves 2,x\n", "CBGPROOF 1\n"})
        EXPECT_THROW(CheckStrategy(Header + char(StrategyLeaf), 1), EProofRejected) << Header;
}

TEST(ProofCheckerTest, ExhaustiveSearchAgreesWithTheTableOnSmallPositions) {
    for (const TSolvedPosition& P : SolvedPositions) {
        if (__builtin_popcountll(P.Own0) != __builtin_popcountll(P.Own1) ||
            __builtin_popcountll(P.Own0 | P.Own1) < 50)
            continue;
        uint8_t Owners[CellCount];
        for (int F = 0; F < CellCount; ++F)
            Owners[F] = (P.Own0 & CellBit(F))   ? uint8_t(TOwner::owPlayer1)
                        : (P.Own1 & CellBit(F)) ? uint8_t(TOwner::owPlayer2)
                                                : 0;
        bool GaveUp = true;
        uint64_t Positions = 0;
        EXPECT_EQ(PlayerOneWins(Owners, 0, GaveUp, Positions),
                  P.Outcome == TOutcome::PlayerOneWins);
        EXPECT_FALSE(GaveUp);
        EXPECT_GT(Positions, 0u);
        // Out of budget: not proved, and said so.
        EXPECT_FALSE(PlayerOneWins(Owners, 1, GaveUp, Positions));
        EXPECT_TRUE(GaveUp);
    }
}

} // namespace
