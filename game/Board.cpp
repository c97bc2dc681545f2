// The board, its pictures and the winning lines.

#include "game/BoardTables.h"
#include "game/CbgGame.h"

void TCbgGame::InitBoard() {
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                FBoard[X][Y][Q] = TBoardCell{owEmpty, CellPicture(X, Y, Q)};
    FPictureQuadrant = PictureQuadrants();
}

uint8_t TCbgGame::Opponent(uint8_t Player) {
    switch (Player) {
    case owPlayer1:
        return owPlayer2;
    case owPlayer2:
        return owPlayer1;
    default:
        return owEmpty;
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

namespace {

// The winning lines through every cell in the order CheckWin tries their
// kinds, as flat owner offsets into the board: a move is checked with a few
// loads per line instead of walking the coordinates of each kind.
struct TWinLine {
    uint8_t Kind;
    uint8_t Cells[4]; // flat cells
};

struct TWinLines {
    uint8_t Count[CellCount] = {};
    TWinLine Lines[CellCount][9] = {};

    TWinLines() {
        const TCellGrid<uint8_t>& PQ = PictureQuadrants();
        auto Flat = [](int X, int Y, int Q) { return uint8_t(FlatCell(X, Y, Q)); };
        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 4; ++Y)
                for (int Q = 1; Q <= 4; ++Q) {
                    const int Cell = Flat(X, Y, Q);
                    const int P = CellPicture(X, Y, Q);
                    auto Add = [&](uint8_t Kind, auto At) {
                        TWinLine& L = Lines[Cell][Count[Cell]];
                        for (int I = 1; I <= 4; ++I) {
                            const auto [CX, CY, CQ] = At(I);
                            if (CQ == 0)
                                return; // a block of this picture line lacks the picture
                            L.Cells[I - 1] = Flat(CX, CY, CQ);
                        }
                        L.Kind = Kind;
                        ++Count[Cell];
                    };
                    struct TAt {
                        int X, Y, Q;
                    };
                    const bool Diagonal = X == Y;
                    const bool AntiDiagonal = X + Y == 5;
                    Add(wkRow, [&](int I) { return TAt{I, Y, Q}; });
                    Add(wkColumn, [&](int I) { return TAt{X, I, Q}; });
                    Add(wkBlock, [&](int I) { return TAt{X, Y, I}; });
                    if (Diagonal)
                        Add(wkDiagonal, [&](int I) { return TAt{I, I, Q}; });
                    if (AntiDiagonal)
                        Add(wkAntiDiagonal, [&](int I) { return TAt{5 - I, I, Q}; });
                    if (P == 0)
                        continue;
                    Add(wkPictureRow, [&](int I) { return TAt{I, Y, PQ[I][Y][P]}; });
                    Add(wkPictureColumn, [&](int I) { return TAt{X, I, PQ[X][I][P]}; });
                    if (Diagonal)
                        Add(wkPictureDiagonal, [&](int I) { return TAt{I, I, PQ[I][I][P]}; });
                    if (AntiDiagonal)
                        Add(wkPictureAntiDiagonal, [&](int I) {
                            return TAt{5 - I, I, PQ[5 - I][I][P]};
                        });
                }
    }
};

const TWinLines& WinLines() {
    static const TWinLines Table;
    return Table;
}

} // namespace

bool TCbgGame::CheckWin(const TCellPos& Cell) {
    FWinner = wnNone;
    const uint8_t O = FBoard[Cell.X][Cell.Y][Cell.Q].Owner;
    if (O != owPlayer1 && O != owPlayer2)
        return false;
    static_assert(sizeof(TBoard) == CellCount * sizeof(TBoardCell));
    const TBoardCell* Board = &FBoard[1][1][1];
    const TWinLines& Table = WinLines();
    const int Moved = FlatOfCell(Cell);
    FWinKind = wkNone;
    for (int L = 0; L < Table.Count[Moved]; ++L) {
        const TWinLine& Line = Table.Lines[Moved][L];
        if ((Board[Line.Cells[0]].Owner == O) & (Board[Line.Cells[1]].Owner == O) &
            (Board[Line.Cells[2]].Owner == O) & (Board[Line.Cells[3]].Owner == O)) {
            FWinKind = Line.Kind;
            FWinner = O;
            FWinCell = Cell;
            return true;
        }
    }
    return false;
}

void TCbgGame::MarkWinningLine(uint8_t Winner) {
    if (Winner != owPlayer1 && Winner != owPlayer2)
        return;
    const uint8_t X = FWinCell.X;
    const uint8_t Y = FWinCell.Y;
    const uint8_t Q = FWinCell.Q;
    const uint8_t P = FBoard[X][Y][Q].Picture;
    for (uint8_t I = 1; I <= 4; ++I) {
        const uint8_t R = static_cast<uint8_t>(5 - I);
        TCellPos& C = FMarkCells[I];
        switch (FWinKind) {
        case wkRow:
            C = {I, Y, Q};
            break;
        case wkColumn:
            C = {X, I, Q};
            break;
        case wkBlock:
            C = {X, Y, I};
            break;
        case wkDiagonal:
            C = {I, I, Q};
            break;
        case wkAntiDiagonal:
            C = {R, I, Q};
            break;
        case wkPictureRow:
            C = {I, Y, FPictureQuadrant[I][Y][P]};
            break;
        case wkPictureColumn:
            C = {X, I, FPictureQuadrant[X][I][P]};
            break;
        case wkPictureDiagonal:
            C = {I, I, FPictureQuadrant[I][I][P]};
            break;
        case wkPictureAntiDiagonal:
            C = {R, I, FPictureQuadrant[R][I][P]};
            break;
        default:
            break;
        }
    }
    FFlashing = true;
}
