// The computer opponent: line weights, incrementally kept cell scores and
// the choice of a move.

#include "game/CbgGame.h"
#include "game/LineTable.h"
#include "game/PlayerEntry.h"
#include "game/Random.h"

#include <algorithm>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A line's four owners packed into one pattern byte, two bits each, first
// cell lowest: the weight and state tables are indexed by it.
constexpr int OwnerBits = 2;
constexpr int OwnerMask = (1 << OwnerBits) - 1;
constexpr int PatternCount = 1 << (4 * OwnerBits);

// Weights of a line by its empty cells e, for an own line and an opposing one.
struct TWeightRow {
    int32_t Own1, Own2, Opposing1, Opposing2;
};
constexpr TWeightRow WeightRows[4] = {
    {10000, 10000, 500, 500}, // e = 1
    {17, 30, 13, 50},         // e = 2
    {4, 5, 3, 8},             // e = 3
    {1, 1, 1, 1},             // e = 4, the empty line
};

uint8_t OwnerDigit(uint8_t Owner, uint8_t Player, uint8_t Opp) {
    if (Owner == Player)
        return 0;
    return Owner == Opp ? 1 : 2;
}

// The grids laid out flat, in FlatCell's order.
static_assert(sizeof(TScores) == CellCount * sizeof(int32_t) &&
              sizeof(TBoard) == CellCount * sizeof(TBoardCell));
int32_t* FlatScores(TScores& S) {
    return &S[1][1][1];
}
const int32_t* FlatScores(const TScores& S) {
    return &S[1][1][1];
}
const TBoardCell* FlatBoard(const TBoard& B) {
    return &B[1][1][1];
}

// The state index (1..81) of a line for a player, looked up by the line's
// four owners packed two bits each, first cell lowest: one table per kind of
// player value (1, 2, 0, 3 and anything else), built at first use. Owners
// are read here as their byte values, the packed form's digits.
struct TStateIndexTables {
    uint8_t Index[5][PatternCount];

    TStateIndexTables() {
        const uint8_t Players[5] = {1, 2, 0, 3, 4};
        for (int K = 0; K < 5; ++K) {
            const uint8_t P = Players[K];
            const uint8_t Opp = uint8_t(TCbgGame::Opponent(TOwner(P)));
            for (int Pattern = 0; Pattern < PatternCount; ++Pattern) {
                int State = 1;
                for (int I = 0, Power = 1; I < 4; ++I, Power *= 3)
                    State +=
                        Power * OwnerDigit(uint8_t(Pattern >> (OwnerBits * I) & OwnerMask), P, Opp);
                Index[K][Pattern] = uint8_t(State);
            }
        }
    }

    const uint8_t* For(TOwner Player) const {
        const uint8_t P = uint8_t(Player);
        return Index[P == 1 ? 0 : P == 2 ? 1 : P == 0 ? 2 : P == 3 ? 3 : 4];
    }
};
const TStateIndexTables& StateIndexTables() {
    static const TStateIndexTables Tables;
    return Tables;
}

} // namespace

void TCbgGame::BuildWeightTables() {
    for (int Index = 1; Index <= 81; ++Index) {
        int Counts[3] = {0, 0, 0}; // own, opposing, empty
        for (int Rest = Index - 1, I = 0; I < 4; ++I, Rest /= 3)
            ++Counts[Rest % 3];
        const int A = Counts[0];
        const int B = Counts[1];
        const int E = Counts[2];
        int32_t W1 = 0;
        int32_t W2 = 0;
        if (E > 0 && (A == 0 || B == 0)) {
            const TWeightRow& Row = WeightRows[E - 1];
            W1 = B == 0 ? Row.Own1 : Row.Opposing1;
            W2 = B == 0 ? Row.Own2 : Row.Opposing2;
        }
        FWeights1[Index] = W1;
        FWeights2[Index] = W2;
    }
    for (int Pattern = 0; Pattern < PatternCount; ++Pattern) {
        FPatternWeights[0][Pattern] = FWeights1[StateIndexTables().For(TOwner::owPlayer1)[Pattern]];
        FPatternWeights[1][Pattern] = FWeights2[StateIndexTables().For(TOwner::owPlayer2)[Pattern]];
    }
}

void TCbgGame::ResetGame() {
    SetOpeningScores();
    InitBoard();
    FHistory.Clear();
    SetCurrentPlayer(NobodyToMove);
}

void TCbgGame::SetOpeningScores() {
    // State 1 + 1 + 3 * 2 + 9 * 2 + 27 * 2: the first cell the opponent's, the
    // other three empty.
    constexpr int OpposingFirstCell = 80;
    // A tuned preference rather than a sum of lines: N is 7 for the 16 cells
    // whose X, Y and Q all lie in {1, 4} or all in {2, 3} and 4 elsewhere, so
    // the computer opens on those cells.
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q) {
                const bool XY = X == Y || X + Y == 5;
                const bool XQ = X == Q || X + Q == 5;
                const bool YQ = Y == Q || Y + Q == 5;
                const int32_t N = 3 + XY + XQ + YQ + (XY && XQ);
                FScores1[X][Y][Q] = N * FWeights1[OpposingFirstCell];
                FScores2[X][Y][Q] = N * FWeights2[OpposingFirstCell];
            }
}

namespace {

// One player's side of a score correction.
struct TSide {
    const TWeights* W;
    int32_t* S;
    const uint8_t* StateIndex;
    // Before the move the moved cell was empty (digit 2): the state index
    // before is the one after plus Shift times the cell's power of 3.
    int Shift;
};

TSide SideOf(TOwner Player, const TWeights& W, TScores& S, TOwner MovedOwner) {
    const TOwner Opp = TCbgGame::Opponent(Player);
    return TSide{&W, FlatScores(S), StateIndexTables().For(Player),
                 2 - OwnerDigit(uint8_t(MovedOwner) & OwnerMask, uint8_t(Player), uint8_t(Opp))};
}

// Corrects the side's scores along the lines through the moved cell (row,
// column, block, picture lines, diagonal; a line's weight depends only on its
// state, so the order does not matter). True when the side's scores are then
// all 0.
bool CorrectScores(const TBoardCell* Board, int Moved, const TSide& Side) {
    constexpr int Power[4] = {1, 3, 9, 27};
    const TCellLines& Lines = LinesThrough(Moved);
    for (int L = 0; L < Lines.Count; ++L) {
        // Cells and owners go into locals first: the score stores below may
        // alias any byte, and would force them to be read again.
        const TLineThrough& Line = Lines.Lines[L];
        const int MovedPower = Power[Line.MovedAt];
        int C[4];
        int O[4];
        for (int I = 0; I < 4; ++I) {
            C[I] = Line.Cells[I];
            O[I] = uint8_t(Board[C[I]].Owner) & OwnerMask;
        }
        const int Pattern =
            O[0] | O[1] << OwnerBits | O[2] << 2 * OwnerBits | O[3] << 3 * OwnerBits;
        const int Others[3] = {Line.Others[0], Line.Others[1], Line.Others[2]};
        // The others lie at the line positions around MovedAt.
        int32_t EmptyMask[3];
        for (int I = 0; I < 3; ++I)
            EmptyMask[I] = O[I + (I >= Line.MovedAt ? 1 : 0)] == int(TOwner::owEmpty) ? -1 : 0;
        const int After = Side.StateIndex[Pattern];
        const int Before = After + Side.Shift * MovedPower;
        // Only empty cells change; without branches, as Delta is often 0
        // and hard to predict. The moved cell is left out: it is no longer
        // empty, and every line passes through it, so touching it would
        // chain all the corrections one after another.
        const int32_t Delta = (*Side.W)[After] - (*Side.W)[Before];
        int32_t* S = Side.S;
        for (int I = 0; I < 3; ++I)
            S[Others[I]] += Delta & EmptyMask[I];
    }
    Side.S[Moved] = 0;
    int32_t Any = 0;
    for (int I = 0; I < CellCount; ++I)
        Any |= Side.S[I];
    return Any == 0;
}

} // namespace

bool TCbgGame::UpdateScores(uint8_t X, uint8_t Y, uint8_t Q, TOwner Player) {
    const TOwner Owner = FBoard[X][Y][Q].Owner;
    const TSide Side = Player == TOwner::owPlayer1
                           ? SideOf(TOwner::owPlayer1, FWeights1, FScores1, Owner)
                           : SideOf(Player, FWeights2, FScores2, Owner);
    return CorrectScores(FlatBoard(FBoard), FlatCell(X, Y, Q), Side);
}

bool TCbgGame::UpdateBothScores(const TCellPos& Cell, TOwner Mover) {
    if (!IsPlayer(Mover)) {
        const bool First = UpdateScores(Cell.X, Cell.Y, Cell.Q, Mover);
        return UpdateScores(Cell.X, Cell.Y, Cell.Q, Opponent(Mover)) && First;
    }
    // Both players' weights come straight from the packed owners; before the
    // move the moved cell was empty, owner 0 in the packed form.
    const TBoardCell* Board = FlatBoard(FBoard);
    const int Moved = FlatCell(Cell.X, Cell.Y, Cell.Q);
    int32_t* S1 = FlatScores(FScores1);
    int32_t* S2 = FlatScores(FScores2);
    const int32_t* W1 = FPatternWeights[0];
    const int32_t* W2 = FPatternWeights[1];
    const TCellLines& Lines = LinesThrough(Moved);
    int Witness = Moved; // an empty cell whose scores were corrected, if any
    for (int L = 0; L < Lines.Count; ++L) {
        const TLineThrough& Line = Lines.Lines[L];
        int Pattern = 0;
        for (int I = 0; I < 4; ++I)
            Pattern |= (uint8_t(Board[Line.Cells[I]].Owner) & OwnerMask) << (OwnerBits * I);
        const int MovedShift = OwnerBits * Line.MovedAt;
        const int Before = Pattern & ~(OwnerMask << MovedShift);
        const int32_t Delta1 = W1[Pattern] - W1[Before];
        const int32_t Delta2 = W2[Pattern] - W2[Before];
        // As in CorrectScores: branch-free, and the moved cell left out. The
        // others' owners are already in the pattern, so the board is not
        // read again; the others lie at the line positions around MovedAt.
        for (int I = 0; I < 3; ++I) {
            const int Shift = OwnerBits * I + (OwnerBits * I >= MovedShift ? OwnerBits : 0);
            const bool Empty = ((Pattern >> Shift) & OwnerMask) == int(TOwner::owEmpty);
            const int32_t Keep = Empty ? -1 : 0;
            const int Other = Line.Others[I];
            S1[Other] += Delta1 & Keep;
            S2[Other] += Delta2 & Keep;
            Witness = Empty ? Other : Witness;
        }
    }
    S1[Moved] = 0;
    S2[Moved] = 0;
    // One score known to be nonzero answers the question; the whole scan
    // would read every score just written, through wide loads that cannot
    // take them from the pending stores.
    if (Witness != Moved && (S1[Witness] | S2[Witness]) != 0)
        return false;
    int32_t Any = 0;
    for (int I = 0; I < CellCount; ++I)
        Any |= S1[I] | S2[I];
    return Any == 0;
}

namespace {

typedef int32_t TV4 __attribute__((vector_size(16)));

// The best score below Upper (0 when there is none), four cells at a time:
// this scan is most of the computer's work.
int32_t BestBelow(const int32_t* V, int32_t Upper) {
    const TV4 UpperV = {Upper, Upper, Upper, Upper};
    const TV4 Zero = {0, 0, 0, 0};
    TV4 BestV = Zero;
    for (int I = 0; I < CellCount; I += 4) {
        TV4 X;
        std::memcpy(&X, V + I, sizeof X);
        const TV4 Below = X < UpperV ? X : Zero;
        BestV = BestV > Below ? BestV : Below;
    }
    return std::max(std::max(BestV[0], BestV[1]), std::max(BestV[2], BestV[3]));
}

// The smallest positive score, INT32_MAX when there is none.
int32_t SmallestPositive(const int32_t* V) {
    const TV4 Zero = {0, 0, 0, 0};
    const TV4 Max = {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    TV4 MinV = Max;
    for (int I = 0; I < CellCount; I += 4) {
        TV4 X;
        std::memcpy(&X, V + I, sizeof X);
        const TV4 Positive = X > Zero ? X : Max;
        MinV = MinV < Positive ? MinV : Positive;
    }
    return std::min(std::min(MinV[0], MinV[1]), std::min(MinV[2], MinV[3]));
}

// Bit I set for every flat cell I scoring Best.
uint64_t CellsScoring(const int32_t* V, int32_t Best) {
    uint64_t Mask = 0;
#if defined(__SSE2__)
    const __m128i B = _mm_set1_epi32(Best);
    for (int I = 0; I < CellCount; I += 4) {
        const __m128i X = _mm_loadu_si128(reinterpret_cast<const __m128i*>(V + I));
        const int Lanes = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(X, B)));
        Mask |= uint64_t(Lanes) << I;
    }
#else
    for (int I = 0; I < CellCount; ++I)
        Mask |= uint64_t(V[I] == Best) << I;
#endif
    return Mask;
}

// Without a popcount instruction in the baseline x86-64 set, the builtin
// becomes a library call; this is the same few operations inline.
int32_t BitCount(uint64_t X) {
    X = X - ((X >> 1) & 0x5555555555555555ULL);
    X = (X & 0x3333333333333333ULL) + ((X >> 2) & 0x3333333333333333ULL);
    X = (X + (X >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return int32_t((X * 0x0101010101010101ULL) >> 56);
}

// The index of the N-th lowest set bit of X (N from 0, below its bit
// count): bytes counted at once, then the bits of one byte, so the choice
// among many equal cells takes no loop of one step per candidate.
int NthSetBit(uint64_t X, int32_t N) {
    constexpr uint64_t Ones = 0x0101010101010101ULL;
    constexpr uint64_t High = 0x8080808080808080ULL;
    uint64_t Counts = X - ((X >> 1) & 0x5555555555555555ULL);
    Counts = (Counts & 0x3333333333333333ULL) + ((Counts >> 2) & 0x3333333333333333ULL);
    Counts = (Counts + (Counts >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    const uint64_t Before = Counts * Ones; // byte k: set bits in bytes 0..k
    // The high bit of byte k is set where bytes 0..k hold at most N set bits:
    // 0x80 + N - count never borrows from the next byte, counts being at most 64.
    const uint64_t AtMost = ((uint64_t(N) * Ones) | High) - Before;
    const int Byte = int((((AtMost & High) >> 7) * Ones) >> 56);
    const int Rest = N - int(((Before << 8) >> (8 * Byte)) & 0xFF);
    uint32_t Bits = uint32_t(X >> (8 * Byte)) & 0xFF;
    for (int R = Rest; R > 0; --R)
        Bits &= Bits - 1;
    return 8 * Byte + __builtin_ctz(Bits);
}

} // namespace

int32_t TCbgGame::SelectionPass(const TScores& S, int32_t Upper, int32_t& MinPositive,
                                TCandidates& Candidates) {
    // The same result as visiting the cells one by one, keeping the best
    // below Upper and restarting the list at each better score: the list
    // ends as the cells of the final best score (scores are never negative).
    const int32_t Best = BestBelow(FlatScores(S), Upper);
    MinPositive = std::min(MinPositive, SmallestPositive(FlatScores(S)));
    Candidates.Count = 0;
    if (Best >= Upper)
        return Best; // nothing lies below Upper, not even a score of 0
    for (uint64_t Mask = CellsScoring(FlatScores(S), Best); Mask != 0; Mask &= Mask - 1)
        Candidates.Cells[Candidates.Count++] = CellOfFlat(__builtin_ctzll(Mask));
    return Best;
}

bool TCbgGame::ChooseComputerCell(TCellPos& Cell, int32_t& Passes) {
    if (!IsPlayer(FCurrentPlayer))
        return false;
    const int32_t* S = FlatScores(FCurrentPlayer == TOwner::owPlayer1 ? FScores1 : FScores2);
    int32_t L = FLevel[FCurrentPlayer];
    int32_t Upper = INT32_MAX;

    int32_t Best = BestBelow(S, Upper);
    // Only a full board has no positive score; its candidates would be occupied.
    if (Best <= 0)
        return false;
    if (L == ExpertLevel || L == PerfectLevel) {
        Cell = ChooseExpertCell();
        Passes = 1;
        return true;
    }
    // Every pass visits all cells, so the smallest positive score is the same
    // after each; it is only looked at when the level allows a second pass.
    const int32_t MinPositive = L >= 1 ? SmallestPositive(S) : INT32_MAX;
    Passes = 1;
    // Whether to go on depends only on the best and smallest scores, so the
    // candidates are collected once, for the last pass.
    for (;;) {
        --L;
        Upper = Best;
        if (L < 0 || Upper == MinPositive || Random(5) >= L)
            break;
        Best = BestBelow(S, Upper);
        ++Passes;
    }
    // Candidate number r + 1 in visit order: the r-th lowest set bit.
    const uint64_t Mask = CellsScoring(S, Best);
    Cell = CellOfFlat(NthSetBit(Mask, Random(BitCount(Mask))));
    return true;
}

TCellPos TCbgGame::ChooseExpertCell() {
    TCellPos Cell;
    if (!FExpertSeat->TakeMove(*this, Cell))
        FOwnExpertSeat.TakeMove(*this, Cell);
    return Cell;
}

void TCbgGame::ComputerMove() {
    TCellPos Cell;
    int32_t Passes = 0;
    if (ChooseComputerCell(Cell, Passes))
        CarryOutMove(Cell);
}

void TCbgGame::SeatMove() {
    if (!IsPlayer(FCurrentPlayer))
        return;
    TCellPos Cell;
    if (Seat(SlotOf(FCurrentPlayer)).TakeMove(*this, Cell))
        CarryOutMove(Cell);
}
