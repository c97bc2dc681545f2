/*
 * Parses a strategy file into a sorted table and answers lookups from it. FromFile reads the
 * bytes; FromBytes checks the two header lines, replays the start moves and walks the tree
 * recursively, rebuilding each node's position, since the file stores only moves. Sorting comes
 * last, and Find relies on it.
 */
#include "game/StrategyBook.h"

#include "game/StrategyFormat.h"
#include "game/ThreatSpace.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace {

struct TReader {
    const std::string& Bytes;
    size_t Pos = 0;

    [[noreturn]] static void Fail(const std::string& Why) {
        throw std::runtime_error("the strategy book " + Why);
    }

    std::string Line() {
        // A line counts only when its newline is present; Pos then stands on the byte after it,
        // where the tree begins after the second call.
        const size_t End = Bytes.find('\n', Pos);
        if (End == std::string::npos)
            Fail("has no header");
        std::string L = Bytes.substr(Pos, End - Pos);
        Pos = End + 1;
        return L;
    }
};

} // namespace

TStrategyBook TStrategyBook::FromFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        throw std::runtime_error("cannot open the strategy book " + Path);
    std::ostringstream Contents;
    Contents << In.rdbuf();
    if (In.bad())
        throw std::runtime_error("cannot read the strategy book " + Path);
    return FromBytes(Contents.str());
}

TStrategyBook TStrategyBook::FromBytes(const std::string& Bytes) {
    TStrategyBook Book;
    TReader R{Bytes};
    if (R.Line() != StrategyMagic)
        R.Fail("is not a strategy file");
    std::istringstream MovesLine(R.Line());
    std::string Key, List;
    MovesLine >> Key >> List;
    if (Key != StrategyMovesKey)
        R.Fail("has no moves line");
    TBitboard B;
    int Side = 0;
    std::istringstream Items(List);
    for (std::string Item; std::getline(Items, Item, ',');) {
        const int Cell = std::atoi(Item.c_str());
        if (Cell < 0 || Cell >= CellCount || (B.Occupied() & CellBit(Cell)))
            R.Fail("starts with a move to a cell that is not empty");
        // Players alternate: for "2,17" cell 2 goes to Own[0] and 17 to Own[1], and Side is back
        // at 0, as the tree needs. An empty list leaves the board empty.
        B.Own[Side] |= CellBit(Cell);
        Side ^= 1;
    }
    if (Side != 0)
        R.Fail("starts with player 2 to move");

    // Depth first through the tree, as the writer laid it out.
    auto Node = [&](auto& Self, const TBitboard& At, int Depth) -> void {
        if (R.Pos >= Bytes.size())
            R.Fail("ends in the middle of its tree");
        const uint8_t Byte = uint8_t(Bytes[R.Pos++]);
        Book.FEntries.push_back(TEntry{At.Own[0], At.Own[1], Byte});
        // Both markers are tested before the range check, as neither is a cell number.
        if (Byte == StrategyOpen) {
            Book.FOpen += Depth == 1;
            return;
        }
        if (Byte == StrategyLeaf)
            return;
        if (Byte >= CellCount || (At.Occupied() & CellBit(Byte)))
            R.Fail("plays a cell that is not empty");
        if (WinCellsOf(At, 0) & CellBit(Byte))
            return;
        TBitboard After = At;
        After.Own[0] |= CellBit(Byte);
        for (uint64_t E = After.Empty(); E != 0; E &= E - 1) {
            TBitboard Next = After;
            Next.Own[1] |= CellBit(__builtin_ctzll(E));
            // Skipped replies have no byte in the file, so this test must match the writer's;
            // otherwise later bytes would be read for the wrong positions.
            if (WinCellsOf(Next, 0) == 0)
                Self(Self, Next, Depth + 1);
        }
    };
    Node(Node, B, 0);
    if (R.Pos != Bytes.size())
        R.Fail("has bytes after its tree");
    std::sort(Book.FEntries.begin(), Book.FEntries.end(), [](const TEntry& A, const TEntry& C) {
        return std::tie(A.Own0, A.Own1) < std::tie(C.Own0, C.Own1);
    });
    return Book;
}

std::optional<uint8_t> TStrategyBook::Find(const TBitboard& B) const {
    // Finds the first entry not below the key, in the sort's order; it may be another position,
    // hence the comparison after it.
    const auto It = std::lower_bound(
        FEntries.begin(), FEntries.end(), B, [](const TEntry& E, const TBitboard& Key) {
            return std::tie(E.Own0, E.Own1) < std::tie(Key.Own[0], Key.Own[1]);
        });
    if (It == FEntries.end() || It->Own0 != B.Own[0] || It->Own1 != B.Own[1])
        return std::nullopt;
    return It->Move;
}
