// cbgsolve book: the strategies of player 2's replies to player 1's first
// move, joined into one strategy from the empty board; a reply without a
// strategy is left open.

#include "tools/cbgsolve/SolveCommands.h"

#include "game/StrategyFormat.h"
#include "game/StrategyWriter.h"
#include "game/ThreatSpace.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

// A strategy file taken apart: Moves holds the first move and the reply, Tree the bytes that
// follow the two text lines.
struct TReplyStrategy {
    std::vector<int> Moves;
    std::string Tree;
};

// Expects the magic line, a line with the moves key and list, then the tree. It is read in binary
// so that the tree's bytes arrive unchanged.
TReplyStrategy ReadStrategy(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Contents;
    Contents << In.rdbuf();
    if (!In)
        throw std::runtime_error("cannot read " + Path);
    const std::string Bytes = Contents.str();
    const size_t First = Bytes.find('\n');
    // With no first line end the search must not go on: npos + 1 is 0 and would start again at the
    // front.
    const size_t Second = First == std::string::npos ? First : Bytes.find('\n', First + 1);
    if (Second == std::string::npos || Bytes.substr(0, First) != StrategyMagic)
        throw std::runtime_error(Path + " is not a strategy file");
    std::istringstream MovesLine(Bytes.substr(First + 1, Second - First - 1));
    std::string Key, List;
    MovesLine >> Key >> List;
    TReplyStrategy S{ParseMoves(List), Bytes.substr(Second + 1)};
    if (Key != StrategyMovesKey || S.Moves.size() != 2)
        throw std::runtime_error(Path + " does not start after a first move and a reply");
    return S;
}

} // namespace

// The files may come in any order, as the map sorts them by reply. All are read and checked before
// the output is opened, so a bad input leaves an existing book alone.
int RunBook(const std::vector<std::string>& Args) {
    if (Args.size() < 2)
        throw TUsageError("book needs the output file and at least one strategy file");
    std::map<int, std::string> Trees;
    int First = -1;
    for (size_t I = 1; I < Args.size(); ++I) {
        const TReplyStrategy S = ReadStrategy(Args[I]);
        if (First >= 0 && S.Moves[0] != First)
            throw std::runtime_error(Args[I] + " starts with another first move");
        First = S.Moves[0];
        if (!Trees.emplace(S.Moves[1], S.Tree).second)
            throw std::runtime_error(Args[I] + " repeats the reply " + std::to_string(S.Moves[1]));
    }
    std::string Book = TStrategyWriter::Header({});
    // The book is the header for an empty board, the first move as one byte, then one tree or open
    // mark per reply in ascending cell order. No reply number is stored, so the order alone ties a
    // tree to its reply.
    Book += char(First);
    TBitboard After;
    After.Own[0] = CellBit(First);
    size_t Open = 0;
    for (int Reply = 0; Reply < CellCount; ++Reply) {
        if (Reply == First)
            continue;
        TBitboard Next = After;
        Next.Own[1] |= CellBit(Reply);
        // A reply that lets player 1 win at once gets no byte at all, not even an open mark.
        if (WinCellsOf(Next, 0) != 0)
            continue;
        const auto It = Trees.find(Reply);
        if (It == Trees.end()) {
            Book += char(StrategyOpen);
            ++Open;
        } else {
            Book += It->second;
        }
    }
    std::ofstream Out(Args[0], std::ios::binary);
    Out << Book;
    // The flush brings out write errors that would otherwise stay hidden in the stream's buffer.
    if (!Out.flush())
        throw std::runtime_error("cannot write " + Args[0]);
    std::printf("%s: first move %d, %zu replies proved, %zu open, %zu bytes\n", Args[0].c_str(),
                First, Trees.size(), Open, Book.size());
    return 0;
}
