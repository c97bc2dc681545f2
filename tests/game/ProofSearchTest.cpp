// The proof-number solver against exhaustive search, under the board's
// symmetries, for either attacker, and resumed from a saved table.

#include "game/ProofSearch.h"
#include "game/BoardSymmetry.h"
#include "game/LineTable.h"
#include "game/ProofChecker.h"
#include "tests/game/SolvedPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// Runs the proof-number solver on small positions and compares each answer with a second source:
// the stored outcomes, the same board mirrored, the checker's own search, or an uninterrupted run.
// Boards are built as two bit masks, one per player, from a solved position or from a short list
// of opening moves. The runs that are compared get tables of their own, so one cannot borrow
// results from the other. The checkpoint test is the exception, because there the saved table is
// what carries the work over. The symmetry test checks the cell maps that the mirrored boards rely
// on.
constexpr uint64_t SmallTable = 16 << 20;

TBitboard Board(const TSolvedPosition& P) {
    TBitboard B;
    B.Own[0] = P.Own0;
    B.Own[1] = P.Own1;
    return B;
}

// The moves to a position found by a few opening moves of both players; the
// solver proves it in some thousands of positions.
const std::vector<int> MidGameMoves = {2, 0, 21, 42, 63, 5, 22, 43};

TBitboard MidGame() {
    TBitboard B;
    // Even places in the list go to Own[0] and odd ones to Own[1], so the first gets 2, 21, 63, 22
    // and the second 0, 42, 5, 43.
    for (size_t I = 0; I < MidGameMoves.size(); ++I)
        B.Own[I % 2] |= CellBit(MidGameMoves[I]);
    return B;
}

std::set<std::vector<int>> LineSet() {
    std::set<std::vector<int>> Lines;
    for (int Cell = 0; Cell < CellCount; ++Cell)
        for (int L = 0; L < LinesThrough(Cell).Count; ++L) {
            const uint8_t* C = LinesThrough(Cell).Lines[L].Cells;
            std::vector<int> Line(C, C + 4);
            // A line is met once from each of its cells, perhaps in another order; sorting makes
            // those copies equal, so the set keeps one.
            std::sort(Line.begin(), Line.end());
            Lines.insert(Line);
        }
    return Lines;
}

TEST(BoardSymmetryTest, TheFourMirrorsMapEveryLineOfTheTableOntoALine) {
    const TBoardSymmetries& S = BoardSymmetries();
    ASSERT_EQ(S.Count, SymmetryCount);
    const std::set<std::vector<int>> Lines = LineSet();
    ASSERT_EQ(Lines.size(), 76u);
    std::set<std::pair<bool, bool>> Mirrors;
    for (int Sym = 0; Sym < S.Count; ++Sym) {
        for (const std::vector<int>& Line : Lines) {
            std::vector<int> Image;
            for (const int Cell : Line)
                Image.push_back(S.Map[Sym][Cell]);
            // The map may reverse a line, and the set holds sorted lines only, so the image has to
            // be sorted before the lookup.
            std::sort(Image.begin(), Image.end());
            EXPECT_TRUE(Lines.count(Image)) << "symmetry " << Sym;
        }
        // Each moves whole blocks: X kept or mirrored, Y kept or mirrored,
        // the same for every cell; the quadrants follow one permutation.
        const TCellPos First = CellOfFlat(S.Map[Sym][0]);
        // Coordinates run from 1 to 4 and a mirror sends X to 5 - X, so the corner's 1 becomes 4.
        // That one cell decides what all the others must do.
        const bool MirrorX = First.X == 4;
        const bool MirrorY = First.Y == 4;
        for (int Cell = 0; Cell < CellCount; ++Cell) {
            const TCellPos From = CellOfFlat(Cell);
            const TCellPos To = CellOfFlat(S.Map[Sym][Cell]);
            EXPECT_EQ(To.X, MirrorX ? 5 - From.X : From.X);
            EXPECT_EQ(To.Y, MirrorY ? 5 - From.Y : From.Y);
            // Flat cells 0 to 3 are the reference for the quadrants: a cell with Q = 3 must land
            // in the same quadrant as flat cell 2 does.
            EXPECT_EQ(To.Q, CellOfFlat(S.Map[Sym][From.Q - 1]).Q);
            // An inverse that works for every cell also shows that no two cells share an image.
            EXPECT_EQ(S.Inverse[Sym][S.Map[Sym][Cell]], Cell);
        }
        Mirrors.insert({MirrorX, MirrorY});
    }
    // Two flags have four combinations, so four different pairs mean that none is missing and none
    // is repeated.
    EXPECT_EQ(Mirrors.size(), 4u);
    for (int Cell = 0; Cell < CellCount; ++Cell)
        EXPECT_EQ(S.Map[0][Cell], Cell) << "the identity comes first";
}

TEST(ProofSearchTest, AgreesWithExhaustiveSearchForEitherAttacker) {
    for (const TSolvedPosition& P : SolvedPositions) {
        for (int Attacker = 0; Attacker < 2; ++Attacker) {
            // A new table for each attacker keeps entries left by one run out of the other.
            TProofTable Table(SmallTable);
            TProofSettings Settings;
            Settings.Attacker = Attacker;
            TProofSearch Search(Table, Settings);
            const TOutcome Wins = Attacker == 0 ? TOutcome::PlayerOneWins : TOutcome::PlayerTwoWins;
            // Only a win is compared: a PlayerTwoWins position must give Win for attacker 1 and
            // not for attacker 0, and a draw must give it for neither.
            EXPECT_EQ(Search.Solve(Board(P)) == TProofValue::Win, P.Outcome == Wins)
                << std::hex << P.Own0 << " " << P.Own1 << " attacker " << Attacker;
        }
    }
}

TEST(ProofSearchTest, SymmetricPositionsGetEqualResults) {
    const TBoardSymmetries& S = BoardSymmetries();
    // The first three solved positions are a win for player 1, a draw and a win for player 2, so
    // each outcome is mirrored.
    for (const TBitboard& B : {Board(SolvedPositions[0]), Board(SolvedPositions[1]),
                               Board(SolvedPositions[2]), MidGame()}) {
        TProofTable Table(SmallTable);
        const TProofValue Value = TProofSearch(Table).Solve(B);
        for (int Sym = 1; Sym < S.Count; ++Sym) {
            // With the first table the mirrored board might be answered from stored entries
            // instead of being solved.
            TProofTable Own(SmallTable);
            EXPECT_EQ(TProofSearch(Own).Solve(S.Apply(Sym, B)), Value) << "symmetry " << Sym;
        }
    }
}

TEST(ProofSearchTest, WinningMoveWinsByTheCheckersSearch) {
    for (const TSolvedPosition& P : SolvedPositions) {
        const TBitboard B = Board(P);
        // The search is asked for a winning move of player 1, so other outcomes and positions with
        // player 2 to move are skipped.
        if (P.Outcome != TOutcome::PlayerOneWins || TProofSearch::SideToMove(B) != 0)
            continue;
        TProofTable Table(SmallTable);
        TProofSearch Search(Table);
        int Cell = -1;
        ASSERT_TRUE(Search.WinningMove(B, Cell));
        ASSERT_TRUE((B.Empty() & CellBit(Cell)) != 0);
        // Player 1 on Cell, then every reply of player 2 still loses.
        uint8_t Owners[CellCount];
        for (int F = 0; F < CellCount; ++F)
            Owners[F] = (B.Own[0] & CellBit(F))   ? uint8_t(TOwner::owPlayer1)
                        : (B.Own[1] & CellBit(F)) ? uint8_t(TOwner::owPlayer2)
                                                  : 0;
        Owners[Cell] = uint8_t(TOwner::owPlayer1);
        // A move that completes a line ends the game, so there are no replies to try.
        if (WinCellsOf(B, 0) & CellBit(Cell))
            continue;
        for (int R = 0; R < CellCount; ++R) {
            if (Owners[R] != uint8_t(TOwner::owEmpty))
                continue;
            // A reply that completes a line for player 2 would refute Cell at once, so this is
            // ruled out before the checker is asked about the position.
            ASSERT_FALSE(WinCellsOf(TBitboard{{B.Own[0] | CellBit(Cell), B.Own[1]}}, 1) &
                         CellBit(R));
            Owners[R] = uint8_t(TOwner::owPlayer2);
            bool GaveUp = false;
            uint64_t Positions = 0;
            EXPECT_TRUE(PlayerOneWins(Owners, 0, GaveUp, Positions)) << "reply " << R;
            // The reply is taken back so that the next one is tried on the same board.
            Owners[R] = uint8_t(TOwner::owEmpty);
        }
    }
}

TEST(ProofSearchTest, ACheckpointedTableResumesToTheSameResult) {
    const TBitboard B = MidGame();
    TProofTable Whole(SmallTable);
    TProofSearch Uninterrupted(Whole);
    ASSERT_EQ(Uninterrupted.Solve(B), TProofValue::Win);

    // Stopped after a third of the work, saved, and loaded into a new table.
    const std::string Path =
        (std::filesystem::path(testing::TempDir()) / "proof-table-checkpoint.bin").string();
    {
        TProofTable Part(SmallTable);
        TProofSettings Settings;
        // The full run's count sets the limit, so the stopped search has to end as Unknown, with
        // the proof unfinished.
        Settings.Expansions = Uninterrupted.Expansions() / 3;
        TProofSearch Stopped(Part, Settings);
        ASSERT_EQ(Stopped.Solve(B), TProofValue::Unknown);
        Part.Save(Path);
    }
    TProofTable Resumed(SmallTable);
    Resumed.Load(Path);
    // An empty table would also reach Win in the end; this shows that the file brought entries
    // along.
    EXPECT_GT(Resumed.CountUsed(), 0u);
    TProofSearch Rest(Resumed);
    EXPECT_EQ(Rest.Solve(B), TProofValue::Win);
    // Fewer expansions than the full run show that the loaded entries saved work.
    EXPECT_LT(Rest.Expansions(), Uninterrupted.Expansions());
    std::filesystem::remove(Path);

    // The file has just been removed, so loading it must throw rather than pass off an empty table
    // as a checkpoint.
    TProofTable Other(SmallTable);
    EXPECT_THROW(Other.Load(Path), std::runtime_error);
}

} // namespace
