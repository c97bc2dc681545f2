// The winning lines as bit masks, and the threats found with them.

#include "game/ThreatFinder.h"
#include "game/Bitboard.h"
#include "game/CbgGame.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the table of winning lines and the threat search against the lines that the game board
// itself yields. Lines and sets of cells are turned into 64-bit masks, one bit per flat cell, so
// that both sides can be compared as numbers or sets. The expected threats come from a plain count
// over all lines, which shares no mask table with the search under test. Hand-drawn positions with
// answers written as text then check both players at once.
uint64_t MaskOf(const TLineCells& Line) {
    uint64_t Mask = 0;
    for (const TCellPos& C : Line.Cells)
        Mask |= CellBit(FlatOfCell(C));
    return Mask;
}

std::string CellsText(uint64_t Cells) {
    std::string Text;
    // Each pass names the lowest set bit and then clears it, so the cells come out in ascending
    // flat order; an empty mask gives an empty string.
    for (; Cells != 0; Cells &= Cells - 1)
        Text += (Text.empty() ? "" : " ") + CellText(CellOfFlat(__builtin_ctzll(Cells)));
    return Text;
}

// What WinningCells should answer, straight from the board's lines.
uint64_t ExpectedWinningCells(const TCbgGame& Game, const std::vector<TLineCells>& Lines,
                              uint8_t Player) {
    uint64_t Cells = 0;
    for (const TLineCells& L : Lines) {
        int Mine = 0;
        const TCellPos* Empty = nullptr;
        for (const TCellPos& C : L.Cells) {
            const uint8_t Owner = SlotOf(Game.FBoard[C.X][C.Y][C.Q].Owner);
            Mine += Owner == Player;
            if (Owner == 0)
                Empty = &C;
        }
        // With three cells of the player's own only one is left, so Empty, if set, is the cell
        // that completes the line. Two lines that want the same cell set the same bit.
        if (Mine == 3 && Empty)
            Cells |= CellBit(FlatOfCell(*Empty));
    }
    return Cells;
}

TEST(LineMasks, AreTheBoardsWinningLinesEachOnce) {
    TCbgGame Game;
    std::set<uint64_t> Expected;
    for (const TLineCells& L : AllLines(Game))
        Expected.insert(MaskOf(L));
    // Equal masks would merge in the set, so the full count shows that the lines all differ. The
    // comparison below then also rules out a repeated entry in the mask table.
    ASSERT_EQ(Expected.size(), size_t(WinningLineCount));

    const TLineMasks& M = LineMasks();
    const std::set<uint64_t> Masks(M.Line, M.Line + WinningLineCount);
    EXPECT_EQ(Masks, Expected);
    for (int Cell = 0; Cell < 64; ++Cell) {
        const int Expect = int(std::count_if(Expected.begin(), Expected.end(),
                                             [&](uint64_t L) { return (L & CellBit(Cell)) != 0; }));
        ASSERT_EQ(M.ThroughCount[Cell], Expect) << CellText(CellOfFlat(Cell));
        // Through holds indexes into Line. The count was checked first, so this loop stays within
        // the entries that belong to the cell.
        for (int I = 0; I < M.ThroughCount[Cell]; ++I)
            EXPECT_NE(M.Line[M.Through[Cell][I]] & CellBit(Cell), 0u);
    }
}

TEST(ThreatFinder, FindsTheOpenFourthCellOfEveryLine) {
    TCbgGame Game;
    const std::vector<TLineCells> Lines = AllLines(Game);
    for (const TLineCells& L : Lines)
        for (int Open = 0; Open < 4; ++Open) {
            Game.ResetGame();
            // Three tiles are written straight to the board instead of being played, which is
            // enough because WinningCells is given nothing but the board.
            for (int I = 0; I < 4; ++I)
                if (I != Open)
                    Game.FBoard[L.Cells[I].X][L.Cells[I].Y][L.Cells[I].Q].Owner = TOwner::owPlayer2;
            const std::string What =
                "line " + CellsText(MaskOf(L)) + " open at " + CellText(L.Cells[Open]);
            const uint64_t Found = TThreatFinder::WinningCells(Game.FBoard, TOwner::owPlayer2);
            // The whole mask is compared, so a cell reported by mistake fails as well as a missing
            // one.
            EXPECT_EQ(Found, ExpectedWinningCells(Game, Lines, 2)) << What;
            EXPECT_NE(Found & CellBit(FlatOfCell(L.Cells[Open])), 0u) << What;
            EXPECT_EQ(TThreatFinder::WinningCells(Game.FBoard, TOwner::owPlayer1), 0u) << What;

            // Taken by the other player, the line is nobody's threat.
            const TCellPos& C = L.Cells[Open];
            Game.FBoard[C.X][C.Y][C.Q].Owner = TOwner::owPlayer1;
            EXPECT_EQ(TThreatFinder::WinningCells(Game.FBoard, TOwner::owPlayer2),
                      ExpectedWinningCells(Game, Lines, 2))
                << What;
            EXPECT_EQ(TThreatFinder::WinningCells(Game.FBoard, TOwner::owPlayer2) &
                          CellBit(FlatOfCell(C)),
                      0u);
        }
}

TEST(ThreatFinder, PositionsWithThreatsOfBothPlayers) {
    struct {
        const char* What;
        // Two text rows make one row of blocks, and each pair of characters is half a block. In
        // the second case the last block reads 22 over 2., so its open cell is Q = 4 and the
        // threat is 444.
        TBoardRows Rows;
        const char* Threats1;
        const char* Threats2;
    } const Cases[] = {
        {"nothing yet",
         {"1. 1. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
          ".. .. .. ..", ".. .. 2. 2."},
         "",
         ""},
        {"a row for 1, a block for 2",
         {"1. 1. 1. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
          ".. .. .. 22", ".. .. .. 2."},
         "411",
         "444"},
        {"a row for 1 whose last cell 2 holds",
         {"1. 1. 1. 2.", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. ..",
          ".. .. .. ..", ".. .. .. .."},
         "",
         ""},
        {"a row and a column of 1 that want the same cell: one threat",
         {"1. 1. 1. ..", ".. .. .. ..", ".. .. .. 1.", ".. .. .. ..", ".. .. .. 1.", ".. .. .. ..",
          ".. .. .. 1.", ".. .. .. .."},
         "411",
         ""},
    };
    for (const auto& C : Cases) {
        TCbgGame Game;
        Game.ResetGame();
        PlacePosition(Game, C.Rows);
        EXPECT_EQ(CellsText(TThreatFinder::WinningCells(Game.FBoard, TOwner::owPlayer1)),
                  C.Threats1)
            << C.What;
        EXPECT_EQ(CellsText(TThreatFinder::WinningCells(Game.FBoard, TOwner::owPlayer2)),
                  C.Threats2)
            << C.What;
    }
}

} // namespace
