// The computer opponent: line weights, incrementally kept cell scores and
// the choice of a move.

#include "game/CbgGame.h"
#include "game/Random.h"

#include <climits>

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

// Cells of the same position in four blocks in a line, or of one block.
using TLine = TCellPos[4];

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

void TCbgGame::UpdateLine(const TCellPos (&Line)[4], const TCellPos& Moved, uint8_t Player,
                          const TWeights& W, TScores& S) {
    const uint8_t Opp = Opponent(Player);
    int After = 1;
    int Before = 1;
    int Power = 1;
    for (const TCellPos& C : Line) {
        const uint8_t D = OwnerDigit(FBoard[C.X][C.Y][C.Q].Owner, Player, Opp);
        After += Power * D;
        Before += Power * (C == Moved ? 2 : D);
        Power *= 3;
    }
    const int32_t Delta = W[After] - W[Before];
    for (const TCellPos& C : Line)
        if (FBoard[C.X][C.Y][C.Q].Owner == 0)
            S[C.X][C.Y][C.Q] += Delta;
}

bool TCbgGame::UpdateScores(uint8_t X, uint8_t Y, uint8_t Q, uint8_t Player) {
    const TWeights& W = Player == 1 ? FWeights1 : FWeights2;
    TScores& S = Player == 1 ? FScores1 : FScores2;
    const TCellPos Moved{X, Y, Q};
    const uint8_t Pic = FBoard[X][Y][Q].Picture;
    const auto& PQ = FPictureQuadrant;

    // A picture line is skipped when one of its blocks lacks the picture.
    auto PictureLine = [&](const TLine& Blocks) {
        TLine Line;
        for (int I = 0; I < 4; ++I) {
            const TCellPos& B = Blocks[I];
            const uint8_t CQ = PQ[B.X][B.Y][Pic];
            if (CQ == 0)
                return;
            Line[I] = {B.X, B.Y, CQ};
        }
        UpdateLine(Line, Moved, Player, W, S);
    };

    const TLine Row = {{1, Y, Q}, {2, Y, Q}, {3, Y, Q}, {4, Y, Q}};
    const TLine Column = {{X, 1, Q}, {X, 2, Q}, {X, 3, Q}, {X, 4, Q}};
    const TLine Block = {{X, Y, 1}, {X, Y, 2}, {X, Y, 3}, {X, Y, 4}};
    UpdateLine(Row, Moved, Player, W, S);
    UpdateLine(Column, Moved, Player, W, S);
    UpdateLine(Block, Moved, Player, W, S);
    if (Pic > 0) {
        PictureLine(Column);
        PictureLine(Row);
    }
    const bool Diagonal = X == Y;
    const bool AntiDiagonal = X + Y == 5;
    if (Diagonal || AntiDiagonal) {
        const TLine Diag = {{1, 1, Q}, {2, 2, Q}, {3, 3, Q}, {4, 4, Q}};
        const TLine Anti = {{1, 4, Q}, {2, 3, Q}, {3, 2, Q}, {4, 1, Q}};
        const TLine& Line = Diagonal ? Diag : Anti;
        UpdateLine(Line, Moved, Player, W, S);
        if (Pic > 0)
            PictureLine(Line);
    }
    S[X][Y][Q] = 0;

    for (int CX = 1; CX <= 4; ++CX)
        for (int CY = 1; CY <= 4; ++CY)
            for (int CQ = 1; CQ <= 4; ++CQ)
                if (S[CX][CY][CQ] != 0)
                    return false;
    return true;
}

int32_t TCbgGame::SelectionPass(const TScores& S, int32_t Upper, int32_t& MinPositive,
                                TCandidates& Candidates) {
    int32_t Best = 0;
    Candidates.Count = 0;
    for (uint8_t X = 1; X <= 4; ++X)
        for (uint8_t Y = 1; Y <= 4; ++Y)
            for (uint8_t Q = 1; Q <= 4; ++Q) {
                const int32_t V = S[X][Y][Q];
                if (V > 0 && V < MinPositive)
                    MinPositive = V;
                if (V >= Best && V < Upper) {
                    if (V > Best) {
                        Best = V;
                        Candidates.Count = 0;
                    }
                    Candidates.Cells[Candidates.Count++] = TCellPos{X, Y, Q};
                }
            }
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
