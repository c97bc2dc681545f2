/*
 * Decides whether the attacker can force a win by growing a game tree depth first, guided by two
 * numbers per position: Pn is 0 once the win is proven, Dn is 0 once it is ruled out. Solve calls
 * Mid, which expands a node, rates its children and recurses into the most promising one until a
 * threshold is reached. Results are kept in the table under the canonical image of the board, so
 * Lookup and Store turn cells from one image to the other. WinningMove reads the move back out of
 * those results and calls Solve again where they are missing.
 */
#include "game/ProofSearch.h"

#include "game/BoardSymmetry.h"

#include <algorithm>

namespace {

constexpr uint32_t Inf = ProofInfinite;
constexpr uint32_t WorkLimit = 0xffffffff;
// Move ordering weights: a cell making two threats, one, and each line
// through it still open for the mover or for the other.
constexpr int ForkWeight = 1000;
constexpr int ThreatWeight = 100;
constexpr int OwnLineWeight = 3;
constexpr int OtherLineWeight = 2;

// A sum of unsettled numbers must not look settled, so it stops one short of Inf: two children at
// 0x40000000 each give Inf - 1.
uint32_t Saturated(uint64_t Sum) {
    return Sum >= Inf ? Inf - 1 : uint32_t(Sum);
}

} // namespace

// What a position offers: settled at once, or the moves to search.
struct TProofSearch::TExpansion {
    bool Settled = false;
    bool Win = false; // for the attacker, when settled
    int Move = -1;    // the attacker's winning cell, when known
    int Count = 0;
    uint8_t Moves[CellCount];
    // Filled by Mid, not by Expand; like Moves, valid only below Count.
    TValue Values[CellCount];
};

// The table is held by reference and must outlive the search; the settings are copied.
TProofSearch::TProofSearch(TProofTable& Table, const TProofSettings& Settings)
    : FTable(Table), FSettings(Settings) {}

// Once true, the answer stays true until Solve clears FStopped, so every level of the recursion
// unwinds.
bool TProofSearch::Stopping() {
    // Counters go to the shared one now and then, not at every position.
    constexpr uint64_t ShareEvery = 1 << 12;
    // FNewPositionsShared is the part already added; Solve adds the remainder, so nothing is
    // counted twice.
    if (FSettings.SharedNewPositions && FNewPositions - FNewPositionsShared >= ShareEvery) {
        *FSettings.SharedNewPositions += FNewPositions - FNewPositionsShared;
        FNewPositionsShared = FNewPositions;
    }
    // The clock is read only now and then.
    constexpr uint64_t ClockEvery = 1 << 8;
    if (!FStopped &&
        ((FStop && FStop->load(std::memory_order_relaxed)) ||
         (FSettings.Expansions != 0 && FExpansions >= FSettings.Expansions) ||
         (FSettings.Deadline != std::chrono::steady_clock::time_point{} &&
          FExpansions % ClockEvery == 0 && std::chrono::steady_clock::now() >= FSettings.Deadline)))
        FStopped = true;
    return FStopped;
}

TProofEntry TProofSearch::Lookup(const TBitboard& B) const {
    int Sym = 0;
    const TBitboard C = BoardSymmetries().Canonical(B, Sym);
    TProofEntry E;
    if (!FTable.Find(C, E))
        return TProofEntry{};
    // Store writes 0 when no cell is known, so Move means something only where the attacker is to
    // move and Pn is 0.
    E.Move = BoardSymmetries().Inverse[Sym][E.Move];
    return E;
}

void TProofSearch::Store(const TBitboard& B, TValue V, uint64_t Work, int Move) {
    int Sym = 0;
    const TBitboard C = BoardSymmetries().Canonical(B, Sym);
    TProofEntry E;
    E.Own0 = C.Own[0];
    E.Own1 = C.Own[1];
    E.Pn = V.Pn;
    E.Dn = V.Dn;
    // At least 1, because an entry with work 0 counts as free.
    E.Work = uint32_t(std::min<uint64_t>(std::max<uint64_t>(Work, 1), WorkLimit));
    E.Move = Move >= 0 ? BoardSymmetries().Map[Sym][Move] : 0;
    FTable.Store(E);
}

void TProofSearch::Expand(const TBitboard& B, int Side, TExpansion& X) {
    auto Settle = [&X](bool Win, int Move) {
        X.Settled = true;
        X.Win = Win;
        X.Move = Move;
    };
    const uint64_t Empty = B.Empty();
    if (Empty == 0)
        return Settle(false, -1);
    const int A = FSettings.Attacker;
    // The side to move completes a line at once. Only the attacker's cell is kept, as Move always
    // belongs to the attacker.
    if (const uint64_t Mine = WinCellsOf(B, Side))
        return Settle(Side == A, Side == A ? __builtin_ctzll(Mine) : -1);
    // Two or more winning cells of the other side cannot both be blocked, so the side to move has
    // lost. Exactly one leaves a single move, the block, and the threat searches below are
    // skipped.
    const uint64_t Theirs = WinCellsOf(B, Side ^ 1);
    if ((Theirs & (Theirs - 1)) != 0)
        return Settle(Side != A, -1);
    if (!HasOpenLine(B, A))
        return Settle(false, -1);
    uint64_t Moves = Theirs;
    if (Moves == 0) {
        Moves = LiveCells(B);
        if (Moves == 0)
            return Settle(false, -1);
        if (Side == A) {
            const TThreatWin W = FindThreatWin(B, A, FSettings.Threats, false);
            if (W.Found)
                return Settle(true, W.FirstMove);
        } else {
            if (FindThreatWin(B, Side, FSettings.DefenderThreats, false).Found)
                return Settle(false, -1);
            // The attacker would win if the defender passed, so only replies inside the zone are
            // worth trying. Should none remain, Count is 0 and Mid's sums come out as Pn 0 and Dn
            // Inf, a win for the attacker.
            const TThreatWin W = FindThreatWin(B, A, FSettings.Threats, true);
            if (W.Found)
                Moves &= W.Zone;
        }
    }
    // Order: threats first, then cells on many lines still open.
    uint64_t Forks = 0;
    const uint64_t Threats = ThreatMakingCellsOf(B, Side, Forks);
    int Score[CellCount];
    X.Count = 0;
    for (uint64_t M = Moves; M != 0; M &= M - 1) {
        const int Cell = __builtin_ctzll(M);
        const TLineMasks& LM = LineMasks();
        // A quiet cell on two lines free of the other side's stones, one of them also free of the
        // mover's, scores 3 + 3 + 2 = 8.
        int S = (Forks & CellBit(Cell)) ? ForkWeight : (Threats & CellBit(Cell)) ? ThreatWeight : 0;
        for (int I = 0; I < LM.ThroughCount[Cell]; ++I) {
            const uint64_t Line = LM.Line[LM.Through[Cell][I]];
            S += (Line & B.Own[Side ^ 1]) == 0 ? OwnLineWeight : 0;
            S += (Line & B.Own[Side]) == 0 ? OtherLineWeight : 0;
        }
        // Insertion sort, highest score first; equal scores stay in order of cell number.
        int I = X.Count++;
        for (; I > 0 && Score[I - 1] < S; --I) {
            Score[I] = Score[I - 1];
            X.Moves[I] = X.Moves[I - 1];
        }
        Score[I] = S;
        X.Moves[I] = uint8_t(Cell);
    }
}

// Rates a child without expanding it: by the threats just made, then by the table, and otherwise
// with 1 and 1 for an unknown position.
TProofSearch::TValue TProofSearch::ChildValue(const TBitboard& Child, const TBitboard& Canonical,
                                              int Mover, int Cell) {
    // The mover had no winning cell before (or the parent was settled), and
    // the other's threat, if any, was blocked: only lines through Cell can
    // have given the mover new threats.
    const TLineMasks& M = LineMasks();
    uint64_t Threats = 0;
    for (int I = 0; I < M.ThroughCount[Cell]; ++I) {
        const uint64_t Line = M.Line[M.Through[Cell][I]];
        const uint64_t Rest = Line & ~Child.Own[Mover];
        // Exactly one cell of the line is missing and it is empty. Threats is a set of cells, so
        // two lines finished by the same cell count as one threat, which a single block answers.
        if (Rest != 0 && (Rest & (Rest - 1)) == 0 && (Rest & Child.Own[Mover ^ 1]) == 0)
            Threats |= Rest;
    }
    const TValue Won{0, Inf};
    const TValue Lost{Inf, 0};
    const int A = FSettings.Attacker;
    if ((Threats & (Threats - 1)) != 0)
        return Mover == A ? Won : Lost;
    // Only a defender's move can close the attacker's last open line, so the attacker's own moves
    // skip that test.
    if (Child.Empty() == 0 || (Mover != A && !HasOpenLine(Child, A)))
        return Lost;
    TProofEntry E;
    if (FTable.Find(Canonical, E))
        return TValue{E.Pn, E.Dn};
    return TValue{1, 1};
}

// Searches B until Pn reaches ThPn, Dn reaches ThDn or the search stops. A settled value has one
// number at Inf and thresholds never exceed Inf, so it always ends the loop.
TProofSearch::TValue TProofSearch::Mid(const TBitboard& B, int Side, uint32_t ThPn, uint32_t ThDn) {
    const TProofEntry Known = Lookup(B);
    if (Known.Work != 0 && (Known.Pn >= ThPn || Known.Dn >= ThDn))
        return TValue{Known.Pn, Known.Dn};
    ++FExpansions;
    // A position the table has dropped counts as new when it is met again.
    FNewPositions += Known.Work == 0;
    const uint64_t ExpansionsBefore = FExpansions;

    TExpansion X;
    Expand(B, Side, X);
    if (X.Settled) {
        const TValue V = X.Win ? TValue{0, Inf} : TValue{Inf, 0};
        Store(B, V, 1, X.Move);
        return V;
    }
    // The children's buckets are fetched from memory together.
    TBitboard Children[CellCount];
    TBitboard Canonical[CellCount];
    for (int I = 0; I < X.Count; ++I) {
        Children[I] = B;
        Children[I].Own[Side] |= CellBit(X.Moves[I]);
        int Sym = 0;
        Canonical[I] = BoardSymmetries().Canonical(Children[I], Sym);
        FTable.Prefetch(Canonical[I]);
    }
    for (int I = 0; I < X.Count; ++I)
        X.Values[I] = ChildValue(Children[I], Canonical[I], Side, X.Moves[I]);

    // At the attacker's nodes one proven child is enough, so Pn is the minimum and Dn the sum; at
    // the defender's nodes the roles swap. Children (3, 2) and (5, 4) give the attacker (3, 6).
    const bool Or = Side == FSettings.Attacker;
    TValue V{};
    int Best = 0;
    for (;;) {
        // The node's numbers from its children's; Best the child to search.
        uint64_t Sum = 0;
        uint32_t Min = Inf;
        uint32_t Second = Inf;
        bool SumInfinite = false;
        // When every chosen number is Inf no child is picked; Min stays Inf and the node is
        // settled against the side to move.
        Best = 0;
        for (int I = 0; I < X.Count; ++I) {
            const uint32_t Chosen = Or ? X.Values[I].Pn : X.Values[I].Dn;
            const uint32_t Summed = Or ? X.Values[I].Dn : X.Values[I].Pn;
            SumInfinite |= Summed == Inf;
            Sum += Summed;
            if (Chosen < Min) {
                Second = Min;
                Min = Chosen;
                Best = I;
            } else if (Chosen < Second) {
                Second = Chosen;
            }
        }
        const uint32_t SumValue = SumInfinite ? Inf : Saturated(Sum);
        V = Or ? TValue{Min, SumValue} : TValue{SumValue, Min};
        if (V.Pn >= ThPn || V.Dn >= ThDn || Stopping())
            break;
        // The chosen child may go until it passes the second best by a
        // factor of 1 + epsilon; the summed number keeps the others' share.
        const uint32_t Th = Or ? ThPn : ThDn;
        const uint32_t Widened =
            Second >= Inf
                ? Inf
                : uint32_t(std::min<double>(Inf, double(Second) * (1 + FSettings.Epsilon) + 1));
        // Both bounds lie above Min, so the child has room to work. With Min 3, Second 5 and
        // Epsilon 0.25, Widened is 7 and the child may run until its number reaches 7, unless Th
        // is lower.
        const uint32_t ChildTh = std::min(Th, std::max(Widened, Min + 1));
        const uint32_t OtherTh = Or ? ThDn : ThPn;
        const uint32_t BestSummed = Or ? X.Values[Best].Dn : X.Values[Best].Pn;
        // SumValue is below OtherTh here, so the subtraction cannot wrap. With OtherTh 10, a sum
        // of 6 and the child's share 2, the child gets 6, at which the node's sum would reach 10.
        const uint32_t ChildOther =
            OtherTh >= Inf ? Inf : uint32_t(uint64_t(OtherTh) - SumValue + BestSummed);
        TBitboard Child = B;
        Child.Own[Side] |= CellBit(X.Moves[Best]);
        X.Values[Best] = Or ? Mid(Child, Side ^ 1, ChildTh, ChildOther)
                            : Mid(Child, Side ^ 1, ChildOther, ChildTh);
    }
    int Move = -1;
    if (Or && V.Pn == 0)
        Move = X.Moves[Best];
    // The + 1 is this node itself, counted before ExpansionsBefore was taken; work from earlier
    // visits is added on top.
    const uint64_t Work = (FExpansions - ExpansionsBefore + 1) + Known.Work;
    // A stopped search leaves only settled values behind.
    if (!FStopped || V.Pn == 0 || V.Dn == 0)
        Store(B, V, Work, Move);
    return V;
}

// With both thresholds at Inf, Mid comes back only when settled or stopped. FExpansions is not
// reset, so the expansion limit covers all calls on this object together.
TProofValue TProofSearch::Solve(const TBitboard& B, const std::atomic<bool>* Stop) {
    FStop = Stop;
    FStopped = false;
    const int Side = SideToMove(B);
    for (;;) {
        const TValue V = Mid(B, Side, Inf, Inf);
        if (FSettings.SharedNewPositions) {
            *FSettings.SharedNewPositions += FNewPositions - FNewPositionsShared;
            FNewPositionsShared = FNewPositions;
        }
        if (V.Pn == 0)
            return TProofValue::Win;
        if (V.Dn == 0)
            return TProofValue::NoWin;
        if (FStopped)
            return TProofValue::Unknown;
    }
}

bool TProofSearch::WinningMove(const TBitboard& B, int& Cell, const std::atomic<bool>* Stop) {
    const int A = FSettings.Attacker;
    if (SideToMove(B) != A)
        return false;
    // The first pass uses what the table already holds; if no child is proven there, Solve runs
    // and the second pass looks again.
    for (int Attempt = 0; Attempt < 2; ++Attempt) {
        TExpansion X;
        Expand(B, A, X);
        if (X.Settled) {
            Cell = X.Move;
            return X.Win;
        }
        // The proven child that cost the least, for the smallest strategy.
        uint32_t LeastWork = WorkLimit;
        int Found = -1;
        for (int I = 0; I < X.Count; ++I) {
            TBitboard Child = B;
            Child.Own[A] |= CellBit(X.Moves[I]);
            int Sym = 0;
            const TValue V =
                ChildValue(Child, BoardSymmetries().Canonical(Child, Sym), A, X.Moves[I]);
            if (V.Pn != 0)
                continue;
            // A child proven by its two threats alone may have no entry; it counts as work 0 and
            // is preferred.
            const TProofEntry E = Lookup(Child);
            const uint32_t W = E.Work == 0 ? 0 : E.Work;
            if (Found < 0 || W < LeastWork) {
                LeastWork = W;
                Found = X.Moves[I];
            }
        }
        if (Found >= 0) {
            Cell = Found;
            return true;
        }
        if (Attempt == 0 && Solve(B, Stop) != TProofValue::Win)
            return false;
    }
    // The table keeps losing the child's entry: prove the children one by one.
    TExpansion X;
    Expand(B, A, X);
    for (int I = 0; I < X.Count; ++I) {
        TBitboard Child = B;
        Child.Own[A] |= CellBit(X.Moves[I]);
        const TProofValue V = Solve(Child, Stop);
        if (V == TProofValue::Win) {
            Cell = X.Moves[I];
            return true;
        }
        // An undecided child ends the search, since the stop or limit behind it would also meet
        // the next ones.
        if (V == TProofValue::Unknown)
            return false;
    }
    return false;
}
