// The board, its pictures and the winning lines.

#include "game/BoardTables.h"
#include "game/CbgGame.h"

void TCbgGame::InitBoard() {
    int I = 0;
    for (int Y = 1; Y <= 4; ++Y)
        for (int X = 1; X <= 4; ++X)
            for (int Q = 1; Q <= 4; ++Q) {
                const uint8_t P = BoardPictures[I++];
                FBoard[X][Y][Q] = TBoardCell{0, P};
                if (P != 0)
                    FPictureQuadrant[X][Y][P] = static_cast<uint8_t>(Q);
            }
}

uint8_t TCbgGame::Opponent(uint8_t Player) {
    switch (Player) {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

bool TCbgGame::LineComplete(int32_t X, int32_t Y, int32_t Q, uint8_t Owner, uint8_t Picture) const {
    for (int I = 1; I <= 4; ++I) {
        // The block of step I: a coordinate given as 0 runs, X = -1 runs backwards.
        int BX = X;
        int BY = Y;
        if (X == -1) {
            BX = 5 - I;
            BY = I;
        } else {
            if (X == 0)
                BX = I;
            if (Y == 0)
                BY = I;
        }
        int CQ = Q;
        if (Picture > 0) {
            CQ = FPictureQuadrant[BX][BY][Picture];
            if (CQ == 0)
                return false;
        } else if (Q == 0) {
            CQ = I;
        }
        if (FBoard[BX][BY][CQ].Owner != Owner)
            return false;
    }
    return true;
}

bool TCbgGame::CheckWin(const TCellPos& Cell) {
    FWinner = 0;
    const int X = Cell.X;
    const int Y = Cell.Y;
    const uint8_t O = FBoard[X][Y][Cell.Q].Owner;
    const uint8_t P = FBoard[X][Y][Cell.Q].Picture;
    if (O != 1 && O != 2)
        return false;
    const bool Diagonal = X == Y;
    const bool AntiDiagonal = X + Y == 5;

    FWinKind = 0;
    if (LineComplete(0, Y, Cell.Q, O, 0))
        FWinKind = 1;
    else if (LineComplete(X, 0, Cell.Q, O, 0))
        FWinKind = 2;
    else if (LineComplete(X, Y, 0, O, 0))
        FWinKind = 3;
    else if (Diagonal && LineComplete(0, 0, Cell.Q, O, 0))
        FWinKind = 4;
    else if (AntiDiagonal && LineComplete(-1, 0, Cell.Q, O, 0))
        FWinKind = 5;
    else if (P > 0) {
        if (LineComplete(0, Y, 0, O, P))
            FWinKind = 6;
        else if (LineComplete(X, 0, 0, O, P))
            FWinKind = 7;
        else if (Diagonal && LineComplete(0, 0, 0, O, P))
            FWinKind = 8;
        else if (AntiDiagonal && LineComplete(-1, 0, 0, O, P))
            FWinKind = 9;
    }
    if (FWinKind == 0)
        return false;
    FWinner = O;
    FWinCell = Cell;
    return true;
}

void TCbgGame::MarkWinningLine(uint8_t Winner) {
    if (Winner != 1 && Winner != 2)
        return;
    const uint8_t X = FWinCell.X;
    const uint8_t Y = FWinCell.Y;
    const uint8_t Q = FWinCell.Q;
    const uint8_t P = FBoard[X][Y][Q].Picture;
    for (uint8_t I = 1; I <= 4; ++I) {
        const uint8_t R = static_cast<uint8_t>(5 - I);
        TCellPos& C = FMarkCells[I];
        switch (FWinKind) {
        case 1:
            C = {I, Y, Q};
            break;
        case 2:
            C = {X, I, Q};
            break;
        case 3:
            C = {X, Y, I};
            break;
        case 4:
            C = {I, I, Q};
            break;
        case 5:
            C = {R, I, Q};
            break;
        case 6:
            C = {I, Y, FPictureQuadrant[I][Y][P]};
            break;
        case 7:
            C = {X, I, FPictureQuadrant[X][I][P]};
            break;
        case 8:
            C = {I, I, FPictureQuadrant[I][I][P]};
            break;
        case 9:
            C = {R, I, FPictureQuadrant[R][I][P]};
            break;
        default:
            break;
        }
    }
    FFlashing = true;
}
