// Built once per processor level (cmake/CpuLevels.cmake): everything here
// lives in that level's namespace, and nothing may be built before main.
#include "game/ExpertCore.h"

#include "game/ThreatFinder.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace CBG_CPU_LEVEL {
namespace {

using TClock = std::chrono::steady_clock;

constexpr int32_t WinScore = 1000000;
constexpr int32_t Infinity = WinScore + 1;
static_assert(TExpertSearch::ProvenWin < WinScore - 64);
// Threat-making moves that the leaf search may chain before it settles.
constexpr int QuiescencePlies = 6;
// Positions between two looks at the clock and the cancel flag.
constexpr uint64_t CheckInterval = 2048;
constexpr int TableBits = 20;
// The value of a line by how many cells of it one player holds while the
// other holds none; lines of three never reach a leaf (they are threats).
constexpr int32_t LineValue[4] = {0, 1, 8, 0};
constexpr int32_t HistoryLimit = 1 << 28;
constexpr uint8_t NoMove = CellCount; // past every flat cell

enum : uint8_t { ExactBound, LowerBound, UpperBound };

struct TEntry {
    uint64_t Key = 0;
    int32_t Score = 0;
    int8_t Depth = INT8_MIN;
    uint8_t Bound = ExactBound;
    uint8_t Move = 0;
};

// Fixed random keys per player and cell, so hashes repeat from run to run.
struct TKeys {
    uint64_t Cell[2][CellCount];
    uint64_t Side;

    constexpr TKeys() : Cell{}, Side{} {
        uint64_t State = 0x2545f4914f6cdd1dULL;
        auto Next = [&State] {
            uint64_t Z = (State += 0x9e3779b97f4a7c15ULL);
            Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebULL;
            return Z ^ (Z >> 31);
        };
        for (auto& Player : Cell)
            for (uint64_t& K : Player)
                K = Next();
        Side = Next();
    }
};
constexpr TKeys Keys;

// A line's part of the evaluation for player 1, by the cells each holds.
constexpr int32_t LineEval(int Mine, int Theirs) {
    return (Theirs == 0 ? LineValue[Mine & 3] : 0) - (Mine == 0 ? LineValue[Theirs & 3] : 0);
}

struct TCore final : IExpertCore {
    const TLineMasks& M = LineMasks();
    // Plain alpha-beta: no free block of a single threat and no threat
    // search at the leaves (a yardstick for the full search).
    const bool Plain;

    explicit TCore(TExpertStyle Style) : Plain(Style == TExpertStyle::Plain) {}

    // --- The position, changed by Make and put back by Unmake ---------------
    TBitboard Board;
    uint8_t Count[2][WinningLineCount] = {};
    int32_t Eval1 = 0; // the sum of LineEval over all lines
    uint64_t Key = 0;
    int Side = 0; // 0 player 1, 1 player 2

    // --- Memory kept between searches -------------------------------------
    std::vector<TEntry> Table;
    int32_t History[2][CellCount] = {};

    // --- The running search -----------------------------------------------
    uint64_t Nodes = 0;
    uint64_t NextCheck = 0;
    uint64_t NodeLimit = 0;
    TClock::time_point Deadline;
    const std::atomic<bool>* Cancel = nullptr;
    bool Aborted = false;

    // Player is owPlayer1 or owPlayer2; the key holds Keys.Side while
    // player 2 is to move, as Make and Unmake keep it.
    void SetUp(const TBitboard& B, TOwner Player) {
        Board = B;
        Side = SlotOf(Player) - 1;
        Eval1 = 0;
        Key = Player == TOwner::owPlayer2 ? Keys.Side : 0;
        for (int L = 0; L < WinningLineCount; ++L) {
            Count[0][L] = uint8_t(__builtin_popcountll(M.Line[L] & B.Own[0]));
            Count[1][L] = uint8_t(__builtin_popcountll(M.Line[L] & B.Own[1]));
            Eval1 += LineEval(Count[0][L], Count[1][L]);
        }
        for (int P = 0; P < 2; ++P)
            for (uint64_t Own = B.Own[P]; Own != 0; Own &= Own - 1)
                Key ^= Keys.Cell[P][__builtin_ctzll(Own)];
    }

    void Make(int Cell) {
        const int S = Side;
        Board.Own[S] |= CellBit(Cell);
        for (int I = 0; I < M.ThroughCount[Cell]; ++I) {
            const int L = M.Through[Cell][I];
            const int32_t Before = LineEval(Count[0][L], Count[1][L]);
            ++Count[S][L];
            Eval1 += LineEval(Count[0][L], Count[1][L]) - Before;
        }
        Key ^= Keys.Cell[S][Cell] ^ Keys.Side;
        Side = S ^ 1;
    }

    void Unmake(int Cell) {
        const int S = Side ^ 1;
        Side = S;
        Key ^= Keys.Cell[S][Cell] ^ Keys.Side;
        for (int I = 0; I < M.ThroughCount[Cell]; ++I) {
            const int L = M.Through[Cell][I];
            const int32_t Before = LineEval(Count[0][L], Count[1][L]);
            --Count[S][L];
            Eval1 += LineEval(Count[0][L], Count[1][L]) - Before;
        }
        Board.Own[S] &= ~CellBit(Cell);
    }

    int32_t Evaluate() const { return Side == 0 ? Eval1 : -Eval1; }

    uint64_t WinningCells(int S) const {
        return TThreatFinder::WinningCellsOf(M, Board.Own[S], Board.Own[S ^ 1]);
    }

    // Empty cells where a tile of S makes a threat: lines of two of S's and
    // nothing of the other's. Forks gets those on two such lines.
    uint64_t ThreatMakingCells(int S, uint64_t& Forks) const {
        const uint64_t Empty = Board.Empty();
        uint64_t Cells = 0;
        Forks = 0;
        for (int L = 0; L < WinningLineCount; ++L)
            if (Count[S][L] == 2 && Count[S ^ 1][L] == 0) {
                const uint64_t Open = M.Line[L] & Empty;
                Forks |= Cells & Open;
                Cells |= Open;
            }
        return Cells;
    }

    bool OutOfBudget() {
        if (NodeLimit != 0)
            return Nodes >= NodeLimit;
        if (Nodes < NextCheck)
            return false;
        NextCheck = Nodes + CheckInterval;
        return (Cancel && Cancel->load(std::memory_order_relaxed)) || TClock::now() >= Deadline;
    }

    static int32_t ToTable(int32_t Score, int Ply) {
        return Score > TExpertSearch::ProvenWin    ? Score + Ply
               : Score < -TExpertSearch::ProvenWin ? Score - Ply
                                                   : Score;
    }
    static int32_t FromTable(int32_t Score, int Ply) {
        return Score > TExpertSearch::ProvenWin    ? Score - Ply
               : Score < -TExpertSearch::ProvenWin ? Score + Ply
                                                   : Score;
    }

    // The value of the position for the side to move, Depth plies ahead;
    // at or below 0 only threat-making moves, for at most QuiescencePlies
    // more, each weighed against the evaluation. 0 once Aborted is set.
    int32_t Search(int Depth, int32_t Alpha, int32_t Beta, int Ply) {
        ++Nodes;
        if (Aborted || OutOfBudget()) {
            Aborted = true;
            return 0;
        }
        // 1. A full board is a draw; a win on the move ends the search.
        const uint64_t Empty = Board.Empty();
        if (Empty == 0)
            return 0;
        const int Us = Side;
        if (WinningCells(Us) != 0)
            return WinScore - Ply - 1;
        // 2. Two threats of the opponent cannot both be blocked; one must be,
        //    and that costs no depth, since there is no choice.
        const uint64_t Against = WinningCells(Us ^ 1);
        if (Against & (Against - 1))
            return -(WinScore - Ply - 2);
        if (Against != 0 && !Plain) {
            const int Cell = __builtin_ctzll(Against);
            Make(Cell);
            const int32_t Score = -Search(Depth, -Beta, -Alpha, Ply + 1);
            Unmake(Cell);
            return Score;
        }

        // 3. What the table knows of this position.
        TEntry& Entry = Table[Key & (Table.size() - 1)];
        int TableMove = -1;
        if (Entry.Key == Key) {
            TableMove = Entry.Move;
            if (Entry.Depth >= Depth) {
                const int32_t S = FromTable(Entry.Score, Ply);
                if (Entry.Bound == ExactBound || (Entry.Bound == LowerBound && S >= Beta) ||
                    (Entry.Bound == UpperBound && S <= Alpha))
                    return S;
            }
        }

        // 4. The moves: every empty cell, or at the leaves the threat-making
        //    ones, standing on the evaluation when none of them does better.
        //    The table's move first, then cells that make two threats at
        //    once, then by history.
        const int32_t AlphaIn = Alpha;
        int32_t Best = -Infinity;
        uint64_t Candidates = Empty;
        uint64_t Forks = 0;
        if (Depth <= 0) {
            Best = Evaluate();
            if (Best >= Beta || Depth <= -QuiescencePlies || Plain)
                return Best;
            Alpha = std::max(Alpha, Best);
            Candidates = ThreatMakingCells(Us, Forks);
        }
        int Moves[CellCount];
        int32_t Order[CellCount];
        int N = 0;
        for (uint64_t E = Candidates; E != 0; E &= E - 1) {
            const int Cell = __builtin_ctzll(E);
            Moves[N] = Cell;
            Order[N++] = Cell == TableMove              ? HistoryLimit * 4
                         : (Forks & CellBit(Cell)) != 0 ? HistoryLimit * 2 + History[Us][Cell]
                                                        : History[Us][Cell];
        }
        int BestMove = TableMove;
        for (int I = 0; I < N; ++I) {
            int Pick = I;
            for (int J = I + 1; J < N; ++J)
                if (Order[J] > Order[Pick])
                    Pick = J;
            std::swap(Moves[I], Moves[Pick]);
            std::swap(Order[I], Order[Pick]);
            const int Cell = Moves[I];
            Make(Cell);
            const int32_t Score = -Search(Depth - 1, -Beta, -Alpha, Ply + 1);
            Unmake(Cell);
            if (Aborted)
                return 0;
            if (Score > Best) {
                Best = Score;
                BestMove = Cell;
                if (Score > Alpha)
                    Alpha = Score;
                if (Score >= Beta) {
                    if (Depth > 0) {
                        int32_t& H = History[Us][Cell];
                        H = std::min(H + Depth * Depth, HistoryLimit);
                    }
                    break;
                }
            }
        }

        Entry.Key = Key;
        Entry.Score = ToTable(Best, Ply);
        Entry.Depth = int8_t(Depth);
        Entry.Bound = Best <= AlphaIn ? UpperBound : Best >= Beta ? LowerBound : ExactBound;
        Entry.Move = uint8_t(BestMove < 0 ? NoMove : BestMove);
        return Best;
    }

    void Forget() override {
        std::fill(Table.begin(), Table.end(), TEntry{});
        for (auto& PlayerHistory : History)
            std::fill(std::begin(PlayerHistory), std::end(PlayerHistory), 0);
    }

    TSearchResult Run(const TBitboard& B, TOwner Player, const TSearchLimits& Limits,
                      const std::atomic<bool>* CancelFlag) override {
        const TClock::time_point Start = TClock::now();
        if (!IsPlayer(Player))
            throw std::invalid_argument("the search plays for player 1 or 2");
        if (B.Empty() == 0)
            throw std::invalid_argument("the search needs an empty cell");
        if (Table.empty())
            Table.resize(size_t(1) << TableBits);
        SetUp(B, Player);
        Nodes = 0;
        NextCheck = CheckInterval;
        NodeLimit = Limits.Nodes;
        Deadline = Start + std::chrono::milliseconds(std::max(Limits.ThinkMs, 1));
        Cancel = CancelFlag;
        Aborted = false;
        for (auto& PlayerHistory : History)
            for (int32_t& H : PlayerHistory)
                H /= 2;

        TSearchResult Result;
        auto Finish = [&](int Cell, int32_t Score) {
            Result.Cell = CellOfFlat(Cell);
            Result.Score = Score;
            Result.Nodes = Nodes;
            Result.Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
            return Result;
        };
        // 1. Answers that need no search: a win, a threat to block.
        const int Us = Side;
        if (const uint64_t Win = WinningCells(Us))
            return Finish(__builtin_ctzll(Win), WinScore - 1);
        if (const uint64_t Against = WinningCells(Us ^ 1)) {
            const bool Lost = (Against & (Against - 1)) != 0;
            return Finish(__builtin_ctzll(Against), Lost ? -(WinScore - 2) : 0);
        }

        // 2. Deeper and deeper, the best move of the last iteration first. A
        //    cut-short iteration still counts once its first move is done:
        //    every move that then beats it was searched in full.
        std::vector<int> Moves;
        for (uint64_t E = B.Empty(); E != 0; E &= E - 1)
            Moves.push_back(__builtin_ctzll(E));
        std::stable_sort(Moves.begin(), Moves.end(),
                         [this](int A, int C) { return M.ThroughCount[A] > M.ThroughCount[C]; });
        int BestMove = Moves[0];
        int32_t BestScore = 0;
        const int MaxDepth = int(Moves.size());
        for (int Depth = 1; Depth <= MaxDepth; ++Depth) {
            int32_t Alpha = -Infinity;
            int IterationMove = -1;
            for (const int Cell : Moves) {
                Make(Cell);
                const int32_t Score = -Search(Depth - 1, -Infinity, -Alpha, 1);
                Unmake(Cell);
                if (Aborted)
                    break;
                if (Score > Alpha) {
                    Alpha = Score;
                    IterationMove = Cell;
                }
            }
            if (IterationMove >= 0) {
                BestMove = IterationMove;
                BestScore = Alpha;
            }
            if (Aborted)
                break;
            Result.Depth = Depth;
            const auto Best = std::find(Moves.begin(), Moves.end(), BestMove);
            std::rotate(Moves.begin(), Best, Best + 1);
            if (BestScore > TExpertSearch::ProvenWin || BestScore < -TExpertSearch::ProvenWin)
                break;
        }
        return Finish(BestMove, BestScore);
    }
};

} // namespace

std::unique_ptr<IExpertCore> NewExpertCore(TExpertStyle Style) {
    return std::make_unique<TCore>(Style);
}

} // namespace CBG_CPU_LEVEL
