// The board, its pictures and the winning lines.

#include "game/BoardTables.h"
#include "game/CbgGame.h"
#include "game/LineTable.h"

#include <algorithm>

void TCbgGame::InitBoard() {
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                FBoard[X][Y][Q] = TBoardCell{TOwner::owEmpty, CellPicture(X, Y, Q)};
    // This is CellPicture turned round. Block (1, 1) shows 0, 1, 2, 3 in its quadrants, so picture
    // 3 gives quadrant 4 and picture 4, which it lacks, gives 0.
    FPictureQuadrant = PictureQuadrants();
}

// An owner that is neither player has no opponent and gives owEmpty.
TOwner TCbgGame::Opponent(TOwner Player) {
    switch (Player) {
    case TOwner::owPlayer1:
        return TOwner::owPlayer2;
    case TOwner::owPlayer2:
        return TOwner::owPlayer1;
    default:
        return TOwner::owEmpty;
    }
}

void TCbgGame::ClearOwners() {
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                FBoard[X][Y][Q].Owner = TOwner::owEmpty;
}

// X = 0, Y = 2, Q = 3 tests (1, 2, 3) to (4, 2, 3), and X = Y = 0 tests the diagonal blocks. X =
// -1 ignores Y and starts at block (4, 1). With Q = 0 and no picture the quadrant runs too, so a
// fixed X and Y then test the four cells of one block.
bool TCbgGame::LineComplete(int32_t X, int32_t Y, int32_t Q, TOwner Owner, uint8_t Picture) const {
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
            // The same picture sits in different quadrants from block to block, so it is looked up
            // at each step.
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

// FWinner is cleared first, so a false result never leaves an earlier winner behind. FWinKind and
// FWinCell describe this move's win only after a true result.
bool TCbgGame::CheckWin(const TCellPos& Cell) {
    FWinner = TWinner::wnNone;
    const TOwner O = FBoard[Cell.X][Cell.Y][Cell.Q].Owner;
    if (!IsPlayer(O))
        return false;
    // The assertion proves that the cells lie without gaps, which lets the line table's flat
    // indices count from the first cell.
    static_assert(sizeof(TBoard) == CellCount * sizeof(TBoardCell));
    const TBoardCell* Board = &FBoard[1][1][1];
    const TCellLines& Lines = LinesThrough(FlatOfCell(Cell));
    // Whether a line is complete is tested for all lines at once, without a
    // branch per line; a move may complete lines of several kinds, and the
    // lowest kind is the one recorded, whatever the table's order.
    uint32_t Complete = 0;
    for (int L = 0; L < Lines.Count; ++L) {
        const TLineThrough& Line = Lines.Lines[L];
        const bool Held = (Board[Line.Cells[0]].Owner == O) & (Board[Line.Cells[1]].Owner == O) &
                          (Board[Line.Cells[2]].Owner == O) & (Board[Line.Cells[3]].Owner == O);
        Complete |= uint32_t{Held} << L;
    }
    FWinKind = TWinKind::wkNone;
    if (Complete == 0)
        return false;
    TWinKind Kind = TWinKind(UINT8_MAX);
    for (; Complete != 0; Complete &= Complete - 1)
        Kind = std::min(Kind, Lines.Lines[__builtin_ctz(Complete)].Kind);
    FWinKind = Kind;
    FWinner = WinnerOf(O);
    FWinCell = Cell;
    return true;
}

// Rebuilds the four cells from FWinKind and FWinCell, so CheckWin must have found the line before.
// A Winner that is no player leaves the marked cells and the flashing as they were.
void TCbgGame::MarkWinningLine(TWinner Winner) {
    if (!IsPlayer(OwnerOf(Winner)))
        return;
    const uint8_t X = FWinCell.X;
    const uint8_t Y = FWinCell.Y;
    const uint8_t Q = FWinCell.Q;
    // The cells of a picture line share this picture but not the quadrant, so the picture kinds
    // below look up the quadrant for each block.
    const uint8_t P = FBoard[X][Y][Q].Picture;
    for (uint8_t I = 1; I <= 4; ++I) {
        const uint8_t R = static_cast<uint8_t>(5 - I);
        TCellPos& C = FMarkCells[I];
        switch (FWinKind) {
        case TWinKind::wkRow:
            C = {I, Y, Q};
            break;
        case TWinKind::wkColumn:
            C = {X, I, Q};
            break;
        case TWinKind::wkBlock:
            C = {X, Y, I};
            break;
        case TWinKind::wkDiagonal:
            C = {I, I, Q};
            break;
        case TWinKind::wkAntiDiagonal:
            C = {R, I, Q};
            break;
        case TWinKind::wkPictureRow:
            C = {I, Y, FPictureQuadrant[I][Y][P]};
            break;
        case TWinKind::wkPictureColumn:
            C = {X, I, FPictureQuadrant[X][I][P]};
            break;
        case TWinKind::wkPictureDiagonal:
            C = {I, I, FPictureQuadrant[I][I][P]};
            break;
        case TWinKind::wkPictureAntiDiagonal:
            C = {R, I, FPictureQuadrant[R][I][P]};
            break;
        default:
            break;
        }
    }
    FFlashing = true;
}
