#include "game/ThreatSpace.h"

#include <algorithm>

namespace {

// The longest chain of threats that FindThreatWin can be asked for.
constexpr int MaxAttackerMoves = 16;

struct TThreatSearch {
    TBitboard B;
    int A; // attacker
    int D; // defender
    int Budget;
    int MaxDepth;
    // The win found: the attacker's and the defender's cells in turn.
    uint8_t Path[2 * MaxAttackerMoves + 2];
    int PathLength = 0;

    // The attacker's cells completing a line through Cell.
    uint64_t WinsThrough(int Side, int Cell) const {
        const TLineMasks& M = LineMasks();
        uint64_t Cells = 0;
        for (int I = 0; I < M.ThroughCount[Cell]; ++I) {
            const uint64_t Rest = M.Line[M.Through[Cell][I]] & ~B.Own[Side];
            if (Rest != 0 && (Rest & (Rest - 1)) == 0 && (Rest & B.Own[Side ^ 1]) == 0)
                Cells |= Rest;
        }
        return Cells;
    }

    // The attacker has no winning cell here (the caller answered those);
    // Against: the defender's.
    bool Search(int Depth, int Ply, uint64_t Against) {
        if ((Against & (Against - 1)) != 0 || Depth == 0)
            return false;
        uint64_t Forks = 0;
        const uint64_t Candidates =
            (Against != 0 ? Against : ThreatMakingCellsOf(B, A, Forks)) & B.Empty();
        // Cells making two threats at once first.
        for (int Round = 0; Round < 2; ++Round) {
            const uint64_t These = Round == 0 ? Candidates & Forks : Candidates & ~Forks;
            for (uint64_t C = These; C != 0; C &= C - 1) {
                if (--Budget < 0)
                    return false;
                const int Cell = __builtin_ctzll(C);
                // Only lines through Cell can give the attacker a threat,
                // and the defender's one, if any, is then blocked or not.
                B.Own[A] |= CellBit(Cell);
                const uint64_t Threats = WinsThrough(A, Cell);
                bool Won = false;
                if (Threats != 0 && (Against & ~CellBit(Cell)) == 0) {
                    Path[Ply] = uint8_t(Cell);
                    if ((Threats & (Threats - 1)) != 0) {
                        PathLength = Ply + 1;
                        Won = true;
                    } else {
                        const int Block = __builtin_ctzll(Threats);
                        Path[Ply + 1] = uint8_t(Block);
                        B.Own[D] |= CellBit(Block);
                        Won = Search(Depth - 1, Ply + 2, WinsThrough(D, Block));
                        B.Own[D] &= ~CellBit(Block);
                    }
                }
                B.Own[A] &= ~CellBit(Cell);
                if (Won)
                    return true;
            }
        }
        return false;
    }

    // The cells whose stone of the defender could spoil the win in Path,
    // played from Start.
    uint64_t Zone(const TBitboard& Start) const {
        const TLineMasks& M = LineMasks();
        TBitboard P = Start;
        uint64_t Cells = 0;
        for (int I = 0; I < PathLength; ++I) {
            const int Side = I % 2 == 0 ? A : D;
            P.Own[Side] |= CellBit(Path[I]);
            Cells |= CellBit(Path[I]);
            if (Side != A)
                continue;
            // The lines of the attacker's threats (and of its win).
            for (const uint64_t Line : M.Line) {
                const uint64_t Rest = Line & ~P.Own[A];
                if ((Rest & (Rest - 1)) == 0 && (Rest & P.Own[D]) == 0)
                    Cells |= Line;
            }
        }
        // Lines where a defender's stone could make three of the defender's
        // at some point: two of them by the end, none of the attacker's at
        // the start.
        for (const uint64_t Line : M.Line)
            if ((Line & Start.Own[A]) == 0 && ((Line & P.Own[D]) & ((Line & P.Own[D]) - 1)) != 0)
                Cells |= Line;
        return Cells & Start.Empty();
    }
};

} // namespace

uint64_t WinCellsOf(const TBitboard& B, int Side) {
    const uint64_t Mine = B.Own[Side];
    const uint64_t Theirs = B.Own[Side ^ 1];
    uint64_t Cells = 0;
    for (const uint64_t Line : LineMasks().Line) {
        const uint64_t Rest = Line & ~Mine;
        if (Rest != 0 && (Rest & (Rest - 1)) == 0 && (Rest & Theirs) == 0)
            Cells |= Rest;
    }
    return Cells;
}

uint64_t ThreatMakingCellsOf(const TBitboard& B, int Side, uint64_t& Forks) {
    const uint64_t Mine = B.Own[Side];
    const uint64_t Theirs = B.Own[Side ^ 1];
    uint64_t Cells = 0;
    Forks = 0;
    for (const uint64_t Line : LineMasks().Line)
        if ((Line & Theirs) == 0 && HoldsTwo(Line & Mine)) {
            const uint64_t Open = Line & ~Mine;
            Forks |= Cells & Open;
            Cells |= Open;
        }
    return Cells;
}

uint64_t LiveCells(const TBitboard& B) {
    uint64_t Cells = 0;
    for (const uint64_t Line : LineMasks().Line)
        if ((Line & B.Own[0]) == 0 || (Line & B.Own[1]) == 0)
            Cells |= Line;
    return Cells & B.Empty();
}

bool HasOpenLine(const TBitboard& B, int Side) {
    for (const uint64_t Line : LineMasks().Line)
        if ((Line & B.Own[Side ^ 1]) == 0)
            return true;
    return false;
}

TThreatWin FindThreatWin(const TBitboard& B, int Attacker, const TThreatLimits& Limits,
                         bool WantZone) {
    TThreatSearch S;
    S.B = B;
    S.A = Attacker;
    S.D = Attacker ^ 1;
    S.Budget = Limits.Positions;
    S.MaxDepth = std::min(Limits.AttackerMoves, MaxAttackerMoves);
    TThreatWin Win;
    if (const uint64_t Now = WinCellsOf(B, Attacker)) {
        S.Path[0] = uint8_t(__builtin_ctzll(Now));
        S.PathLength = 1;
    } else if (!S.Search(S.MaxDepth, 0, WinCellsOf(B, S.D))) {
        return Win;
    }
    Win.Found = true;
    Win.FirstMove = S.Path[0];
    if (WantZone)
        Win.Zone = S.Zone(B);
    return Win;
}
