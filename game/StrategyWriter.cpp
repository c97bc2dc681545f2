/*
 * Writes a proven win as header text and a depth-first byte stream. Node tries a leaf first, then
 * asks the search for player 1's move and recurses into player 2's replies, appending to one
 * shared string.
 */
#include "game/StrategyWriter.h"

#include "game/ProofChecker.h"
#include "game/StrategyFormat.h"

#include <stdexcept>

std::string TStrategyWriter::Header(const std::vector<int>& Moves) {
    std::string H = std::string(StrategyMagic) + "\n" + StrategyMovesKey;
    for (size_t I = 0; I < Moves.size(); ++I)
        H += (I == 0 ? " " : ",") + std::to_string(Moves[I]);
    return H + "\n";
}

bool TStrategyWriter::Write(const TBitboard& B, std::string& Out, const std::atomic<bool>* Stop) {
    return Node(B, Out, Stop);
}

bool TStrategyWriter::Node(const TBitboard& B, std::string& Out, const std::atomic<bool>* Stop) {
    uint8_t Owners[CellCount];
    for (int F = 0; F < CellCount; ++F)
        Owners[F] = SlotOf((B.Own[0] & CellBit(F))   ? TOwner::owPlayer1
                           : (B.Own[1] & CellBit(F)) ? TOwner::owPlayer2
                                                     : TOwner::owEmpty);
    bool GaveUp = false;
    uint64_t Positions = 0;
    const TProofEntry Known = FSearch.Lookup(B);
    // The recorded work is checked first, so the exhaustive search runs only on cheap positions; a
    // Work of 0 or above 64 goes straight to WinningMove.
    if (Known.Work != 0 && Known.Work <= LeafWork &&
        PlayerOneWins(Owners, FLeafBudget, GaveUp, Positions)) {
        ++FStats.Leaves;
        Out += char(StrategyLeaf);
        return true;
    }
    int Move = -1;
    // Bytes appended earlier stay in Out on failure, so the caller must not take it for a finished
    // tree.
    if (!FSearch.WinningMove(B, Move, Stop))
        return false;
    ++FStats.Moves;
    Out += char(Move);
    if (WinCellsOf(B, 0) & CellBit(Move))
        return true;
    TBitboard After = B;
    After.Own[0] |= CellBit(Move);
    const uint64_t TheirWins = WinCellsOf(After, 1);
    // Clearing the lowest set bit each time visits the replies in rising cell order, which the
    // reader expects.
    for (uint64_t E = After.Empty(); E != 0; E &= E - 1) {
        const int Reply = __builtin_ctzll(E);
        if (TheirWins & CellBit(Reply))
            throw std::logic_error("a proven strategy lets player 2 complete a line");
        TBitboard Next = After;
        Next.Own[1] |= CellBit(Reply);
        if (WinCellsOf(Next, 0) != 0)
            continue;
        if (!Node(Next, Out, Stop))
            return false;
    }
    return true;
}
