// The computer opponent: line weights, incrementally kept cell scores and
// the choice of a move.

#include "game/CbgGame.h"
#include "game/LineTable.h"
#include "game/Random.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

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

// The grids laid out flat, X outermost, then Y, then Q, as FlatCell counts.
static_assert(sizeof(TScores) == 64 * sizeof(int32_t) && sizeof(TBoard) == 64 * sizeof(TBoardCell));
int32_t* FlatScores(TScores& S) {
    return &S[1][1][1];
}
const int32_t* FlatScores(const TScores& S) {
    return &S[1][1][1];
}
const TBoardCell* FlatBoard(const TBoard& B) {
    return &B[1][1][1];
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
}

void TCbgGame::ResetGame() {
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q) {
                const bool XY = X == Y || X + Y == 5;
                const bool XQ = X == Q || X + Q == 5;
                const bool YQ = Y == Q || Y + Q == 5;
                const int32_t N = 3 + XY + XQ + YQ + (XY && XQ);
                FScores1[X][Y][Q] = N * FWeights1[80];
                FScores2[X][Y][Q] = N * FWeights2[80];
            }
    InitBoard();
    SetCurrentPlayer(0);
}

bool TCbgGame::UpdateScores(uint8_t X, uint8_t Y, uint8_t Q, uint8_t Player) {
    const TWeights& W = Player == 1 ? FWeights1 : FWeights2;
    int32_t* S = FlatScores(Player == 1 ? FScores1 : FScores2);
    const TBoardCell* Board = FlatBoard(FBoard);
    const uint8_t Opp = Opponent(Player);
    // The state digit of each owner value for Player.
    const uint8_t Digit[4] = {OwnerDigit(0, Player, Opp), OwnerDigit(1, Player, Opp),
                              OwnerDigit(2, Player, Opp), OwnerDigit(3, Player, Opp)};
    constexpr int Power[4] = {1, 3, 9, 27};

    // Row, column, block, the picture lines and the diagonal through the
    // cell; a line's weight depends only on its state, so the order of the
    // corrections does not matter.
    const TCellLines& Lines = LinesThrough(FlatCell(X, Y, Q));
    for (int L = 0; L < Lines.Count; ++L) {
        const TLineThrough& Line = Lines.Lines[L];
        const uint8_t* C = Line.Cells;
        const int After = 1 + Digit[Board[C[0]].Owner & 3] + 3 * Digit[Board[C[1]].Owner & 3] +
                          9 * Digit[Board[C[2]].Owner & 3] + 27 * Digit[Board[C[3]].Owner & 3];
        // Before the move the moved cell was empty: digit 2.
        const int Before =
            After + (2 - Digit[Board[C[Line.MovedAt]].Owner & 3]) * Power[Line.MovedAt];
        const int32_t Delta = W[After] - W[Before];
        if (Delta == 0)
            continue;
        for (int I = 0; I < 4; ++I)
            if (Board[C[I]].Owner == 0)
                S[C[I]] += Delta;
    }
    S[FlatCell(X, Y, Q)] = 0;

    int32_t Any = 0;
    for (int I = 0; I < 64; ++I)
        Any |= S[I];
    return Any == 0;
}

int32_t TCbgGame::SelectionPass(const TScores& S, int32_t Upper, int32_t& MinPositive,
                                TCandidates& Candidates) {
    // The same result as visiting the cells one by one, keeping the best
    // below Upper and restarting the list at each better score: the list
    // ends as the cells of the final best score, in visit order (scores are
    // never negative). Four cells at a time, since this scan is most of the
    // computer's work.
    typedef int32_t TV4 __attribute__((vector_size(16)));
    const int32_t* V = FlatScores(S);
    const TV4 UpperV = {Upper, Upper, Upper, Upper};
    const TV4 Zero = {0, 0, 0, 0};
    const TV4 Max = {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    TV4 BestV = Zero;
    TV4 MinV = Max;
    for (int I = 0; I < 64; I += 4) {
        TV4 X;
        std::memcpy(&X, V + I, sizeof X);
        const TV4 Below = X < UpperV ? X : Zero;
        BestV = BestV > Below ? BestV : Below;
        const TV4 Positive = X > Zero ? X : Max;
        MinV = MinV < Positive ? MinV : Positive;
    }
    const int32_t Best = std::max(std::max(BestV[0], BestV[1]), std::max(BestV[2], BestV[3]));
    MinPositive = std::min({MinPositive, MinV[0], MinV[1], MinV[2], MinV[3]});

    uint8_t Found[64];
    int32_t Count = 0;
    for (int I = 0; I < 64; ++I) {
        Found[Count] = uint8_t(I);
        Count += V[I] == Best;
    }
    for (int32_t K = 0; K < Count; ++K) {
        const int I = Found[K];
        Candidates.Cells[K] =
            TCellPos{uint8_t(I / 16 + 1), uint8_t(I / 4 % 4 + 1), uint8_t(I % 4 + 1)};
    }
    Candidates.Count = Count;
    return Best;
}

bool TCbgGame::ChooseComputerCell(TCellPos& Cell, int32_t& Passes) {
    if (FCurrentPlayer != 1 && FCurrentPlayer != 2)
        return false;
    const TScores& S = FCurrentPlayer == 1 ? FScores1 : FScores2;
    int32_t L = FLevel[FCurrentPlayer];
    int32_t Upper = INT32_MAX;
    int32_t MinPositive = INT32_MAX;
    TCandidates Candidates;

    int32_t Best = SelectionPass(S, Upper, MinPositive, Candidates);
    // Only a full board has no positive score; its candidates would be occupied.
    if (Best <= 0)
        return false;
    Passes = 1;
    for (;;) {
        --L;
        Upper = Best;
        if (L < 0 || Upper == MinPositive || Random(5) >= L)
            break;
        Best = SelectionPass(S, Upper, MinPositive, Candidates);
        ++Passes;
    }
    Cell = Candidates.Cells[Random(Candidates.Count)];
    return true;
}

void TCbgGame::ComputerMove() {
    TCellPos Cell;
    int32_t Passes = 0;
    if (ChooseComputerCell(Cell, Passes))
        CarryOutMove(Cell);
}
