/*
 * Checks a strategy in two stages. TWalk first replays the file on one board, taking player 1's
 * moves from the bytes and generating player 2's replies itself, and copies the position at each
 * leaf. CheckStrategy then shares the leaves among threads, which prove them with TAlphaBeta, each
 * thread on its own board. Both stages look for wins by putting a tile down on a game's board and
 * taking it off again. A failed check throws EProofRejected, so a report comes back only when the
 * walk and the leaves have passed.
 */
#include "game/ProofChecker.h"

#include "game/CbgGame.h"
#include "game/StrategyFormat.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using TOwners = std::array<TOwner, CellCount>;

// A game's board, asked through the game's own win test.
class TWinBoard {
public:
    TOwner At(int Flat) const {
        const TCellPos C = CellOfFlat(Flat);
        return FGame.FBoard[C.X][C.Y][C.Q].Owner;
    }
    void Put(int Flat, TOwner Owner) {
        const TCellPos C = CellOfFlat(Flat);
        FGame.FBoard[C.X][C.Y][C.Q].Owner = Owner;
    }
    // Whether Owner's tile on the empty cell Flat completes a line; the
    // cell is left empty.
    bool Completes(int Flat, TOwner Owner) {
        // The tile is taken off whatever the result, so Flat must be empty on entry or its own
        // tile would be lost.
        Put(Flat, Owner);
        const bool Won = FGame.CheckWin(CellOfFlat(Flat));
        Put(Flat, TOwner::owEmpty);
        return Won;
    }
    bool CanComplete(TOwner Owner) {
        for (int F = 0; F < CellCount; ++F)
            if (At(F) == TOwner::owEmpty && Completes(F, Owner))
                return true;
        return false;
    }
    void SetAll(const uint8_t* Owners) {
        for (int F = 0; F < CellCount; ++F)
            Put(F, TOwner(Owners[F]));
    }
    TOwners All() const {
        TOwners O{};
        for (int F = 0; F < CellCount; ++F)
            O[size_t(F)] = At(F);
        return O;
    }

private:
    TCbgGame FGame;
};

constexpr TOwner Other(TOwner Player) {
    return Player == TOwner::owPlayer1 ? TOwner::owPlayer2 : TOwner::owPlayer1;
}

struct TAlphaBeta {
    TWinBoard& Board;
    uint64_t Budget;
    uint64_t Positions = 0;
    bool GaveUp = false;

    // Whether player 1 wins with Mover to move. The cells where the other
    // would complete a line are tried first; every cell is tried.
    bool Wins(TOwner Mover) {
        // False is no verdict here: GaveUp makes each caller up the recursion return at once, and
        // PlayerOneWins hands the flag out. A Budget of 0 sets no limit.
        if (Budget != 0 && Positions >= Budget) {
            GaveUp = true;
            return false;
        }
        ++Positions;
        int Urgent[CellCount];
        int Rest[CellCount];
        int U = 0;
        int R = 0;
        for (int F = 0; F < CellCount; ++F) {
            if (Board.At(F) != TOwner::owEmpty)
                continue;
            if (Board.Completes(F, Mover))
                return Mover == TOwner::owPlayer1;
            if (Board.Completes(F, Other(Mover)))
                Urgent[U++] = F;
            else
                Rest[R++] = F;
        }
        // This must come before the loop: with no cells left and player 2 to move, the last line
        // would return true, a win for player 1.
        if (U + R == 0)
            return false; // a full board is a draw
        std::copy(Rest, Rest + R, Urgent + U);
        for (int I = 0; I < U + R; ++I) {
            Board.Put(Urgent[I], Mover);
            const bool Won = Wins(Other(Mover));
            Board.Put(Urgent[I], TOwner::owEmpty);
            if (GaveUp)
                return false;
            // One good move is enough for Mover, so player 1 stops at the first true and player 2
            // at the first false.
            if (Won == (Mover == TOwner::owPlayer1))
                return Won;
        }
        // No move helped Mover: for player 2 that means each reply loses, so true; for player 1 it
        // means no move wins, so false.
        return Mover == TOwner::owPlayer2;
    }
};

std::string CellList(const TOwners& O, TOwner Owner) {
    std::string Text;
    for (int F = 0; F < CellCount; ++F)
        if (O[size_t(F)] == Owner)
            Text += (Text.empty() ? "" : ",") + std::to_string(F);
    return Text.empty() ? "none" : Text;
}

std::string Describe(const TOwners& O) {
    return "player 1 on " + CellList(O, TOwner::owPlayer1) + ", player 2 on " +
           CellList(O, TOwner::owPlayer2);
}

// A leaf waiting for its proof. The owners are copied because the walk goes on changing the board;
// the offset is kept for the error message.
struct TLeaf {
    TOwners Owners;
    size_t Offset;
};

class TWalk {
public:
    TWalk(const std::string& Bytes, TCheckReport& Report) : FBytes(Bytes), FReport(Report) {}

    void Run() {
        ReadHeader();
        Node();
        if (FPos != FBytes.size())
            Reject("bytes follow the end of the tree at byte " + std::to_string(FPos));
    }
    std::vector<TLeaf> Leaves;

private:
    const std::string& FBytes;
    TCheckReport& FReport;
    size_t FPos = 0;
    TWinBoard FBoard;

    [[noreturn]] void Reject(const std::string& Why) { throw EProofRejected(Why); }

    std::string Line() {
        const size_t End = FBytes.find('\n', FPos);
        if (End == std::string::npos)
            Reject("the header is cut short");
        std::string L = FBytes.substr(FPos, End - FPos);
        FPos = End + 1;
        return L;
    }

    void ReadHeader() {
        if (Line() != StrategyMagic)
            Reject("not a strategy file");
        std::istringstream Moves(Line());
        std::string Key;
        Moves >> Key;
        if (Key != StrategyMovesKey)
            Reject("the moves line is missing");
        std::string List;
        Moves >> List;
        std::istringstream Items(List);
        // Moves alternate from player 1, so their number must be even. Their tiles stay on the
        // board as the root of the tree.
        TOwner Mover = TOwner::owPlayer1;
        for (std::string Item; std::getline(Items, Item, ',');) {
            const int Cell = std::atoi(Item.c_str());
            if (Item.empty() || Item.find_first_not_of("0123456789") != std::string::npos ||
                Cell >= CellCount || FBoard.At(Cell) != TOwner::owEmpty)
                Reject("the start move '" + Item + "' is not an empty cell");
            if (FBoard.Completes(Cell, Mover))
                Reject("the start moves end the game");
            FBoard.Put(Cell, Mover);
            FReport.StartMoves.push_back(Cell);
            Mover = Other(Mover);
        }
        if (Mover != TOwner::owPlayer1)
            Reject("the start moves leave player 2 to move");
    }

    // Reads one subtree, depth first, with player 1 to move. Its first byte is a marker or player
    // 1's cell. Replies are not stored, so their subtrees must follow in ascending order of the
    // reply's cell: after a move on 4, the subtree for reply 0 comes before that for reply 1, if
    // both need one.
    void Node() {
        if (FPos >= FBytes.size())
            Reject("the tree ends before the branch at " + Describe(FBoard.All()));
        const size_t Offset = FPos;
        const uint8_t Byte = uint8_t(FBytes[FPos++]);
        if (Byte == StrategyLeaf) {
            ++FReport.Leaves;
            Leaves.push_back(TLeaf{FBoard.All(), Offset});
            return;
        }
        // An open branch is counted, not rejected, so a returned report covers the whole tree only
        // when Open is 0.
        if (Byte == StrategyOpen) {
            ++FReport.Open;
            return;
        }
        if (Byte >= CellCount || FBoard.At(Byte) != TOwner::owEmpty)
            Reject("byte " + std::to_string(Offset) + " is not an empty cell at " +
                   Describe(FBoard.All()));
        ++FReport.Moves;
        // The branch ends here without further bytes, and Completes has already taken the tile
        // off, so there is nothing to undo.
        if (FBoard.Completes(Byte, TOwner::owPlayer1))
            return;
        FBoard.Put(Byte, TOwner::owPlayer1);
        bool AnyEmpty = false;
        for (int Reply = 0; Reply < CellCount; ++Reply) {
            if (FBoard.At(Reply) != TOwner::owEmpty)
                continue;
            AnyEmpty = true;
            if (FBoard.Completes(Reply, TOwner::owPlayer2))
                Reject("player 2 completes a line on " + std::to_string(Reply) + " at " +
                       Describe(FBoard.All()));
            FBoard.Put(Reply, TOwner::owPlayer2);
            // When player 1 can complete a line next, the branch is won and has no bytes in the
            // file; reading a node for it would misplace those that follow.
            if (!FBoard.CanComplete(TOwner::owPlayer1)) {
                ++FReport.Replies;
                Node();
            }
            FBoard.Put(Reply, TOwner::owEmpty);
        }
        if (!AnyEmpty)
            Reject("the game ends in a draw at " + Describe(FBoard.All()));
        FBoard.Put(Byte, TOwner::owEmpty);
    }
};

} // namespace

bool PlayerOneWins(const uint8_t (&Owners)[CellCount], uint64_t Budget, bool& GaveUp,
                   uint64_t& Positions) {
    // The board is kept between calls on a thread; SetAll overwrites each cell, so nothing of the
    // previous position remains.
    thread_local TWinBoard Board;
    Board.SetAll(Owners);
    TAlphaBeta Search{Board, Budget};
    const bool Won = Search.Wins(TOwner::owPlayer1);
    GaveUp = Search.GaveUp;
    Positions = Search.Positions;
    return Won && !GaveUp;
}

TCheckReport CheckStrategy(const std::string& Bytes, int Threads) {
    const auto Start = std::chrono::steady_clock::now();
    TCheckReport Report;
    TWalk Walk(Bytes, Report);
    Walk.Run();

    // The leaves, spread over the threads; the first one that fails (in
    // file order) is the one reported.
    std::atomic<size_t> Next{0};
    // One past the last index stands for no failure.
    std::atomic<size_t> Failed{Walk.Leaves.size()};
    std::atomic<uint64_t> Positions{0};
    auto Work = [&] {
        uint64_t Mine = 0;
        for (size_t I; (I = Next.fetch_add(1)) < Walk.Leaves.size();) {
            uint8_t Owners[CellCount];
            for (int F = 0; F < CellCount; ++F)
                Owners[F] = SlotOf(Walk.Leaves[I].Owners[size_t(F)]);
            bool GaveUp = false;
            uint64_t P = 0;
            if (!PlayerOneWins(Owners, 0, GaveUp, P)) {
                // Lowers Failed to the smallest failing index: if leaf 7 fails first and 3 later,
                // 3 replaces 7, and a 5 after that changes nothing. An exchange that fails reloads
                // F, so the test repeats against the current value.
                size_t F = Failed.load();
                while (I < F && !Failed.compare_exchange_weak(F, I))
                    ;
            }
            Mine += P;
        }
        Positions += Mine;
    };
    std::vector<std::thread> Pool;
    // The calling thread works too, so 4 threads start 3 here, and a count below 2 starts none.
    for (int T = 1; T < std::max(Threads, 1); ++T)
        Pool.emplace_back(Work);
    Work();
    for (std::thread& T : Pool)
        T.join();
    if (Failed.load() < Walk.Leaves.size()) {
        const TLeaf& L = Walk.Leaves[Failed.load()];
        throw EProofRejected("the leaf at byte " + std::to_string(L.Offset) +
                             " is not a win for player 1: " + Describe(L.Owners));
    }
    Report.LeafPositions = Positions.load();
    Report.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    return Report;
}

TCheckReport CheckStrategyFile(const std::string& Path, int Threads) {
    // Binary mode keeps the tree's bytes as stored; text mode may alter those that look like line
    // ends, which would shift the offsets.
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        throw EProofRejected("cannot open " + Path);
    std::ostringstream Contents;
    Contents << In.rdbuf();
    if (In.bad())
        throw EProofRejected("cannot read " + Path);
    return CheckStrategy(Contents.str(), Threads);
}
