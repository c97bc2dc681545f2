/*
 * Builds a table of the winning lines through each of the 64 cells on the first call of
 * LinesThrough, and only reads it afterwards. The constructor walks the cells, and its local Add
 * turns a function from line position to cell into one stored line.
 */
#include "game/LineTable.h"

#include "game/BoardTables.h"
#include "game/GameValues.h"

namespace {

struct TLineTable {
    TCellLines Cells[CellCount];

    TLineTable() {
        const TCellGrid<uint8_t>& PQ = PictureQuadrants();

        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 4; ++Y)
                for (int Q = 1; Q <= 4; ++Q) {
                    TCellLines& L = Cells[FlatCell(X, Y, Q)];
                    L.Count = 0;
                    const int Pic = CellPicture(X, Y, Q);
                    // Adds the line whose I-th cell is At(I), I = 1..4; a
                    // picture line with a block lacking the picture is none.
                    auto Add = [&](TWinKind Kind, int MovedAt, auto At) {
                        // The entry is filled in place but counts only once L.Count is raised, so
                        // a picture line given up halfway leaves nothing that a reader of the list
                        // would see.
                        TLineThrough& T = L.Lines[L.Count];
                        for (int I = 1; I <= 4; ++I) {
                            const auto [CX, CY, CQ] = At(I);
                            if (CQ == 0)
                                return;
                            T.Cells[I - 1] = uint8_t(FlatCell(CX, CY, CQ));
                        }
                        T.Kind = Kind;
                        T.MovedAt = uint8_t(MovedAt);
                        // K advances only past the kept cells: with MovedAt 1, positions 0, 2 and
                        // 3 go to Others 0, 1 and 2. The score corrections rely on this order.
                        for (int I = 0, K = 0; I < 4; ++I)
                            if (I != MovedAt)
                                T.Others[K++] = T.Cells[I];
                        ++L.Count;
                    };
                    struct TAt {
                        int X, Y, Q;
                    };
                    Add(TWinKind::wkRow, X - 1, [&](int I) { return TAt{I, Y, Q}; });
                    Add(TWinKind::wkColumn, Y - 1, [&](int I) { return TAt{X, I, Q}; });
                    Add(TWinKind::wkBlock, Q - 1, [&](int I) { return TAt{X, Y, I}; });
                    if (Pic > 0) {
                        Add(TWinKind::wkPictureColumn, Y - 1, [&](int I) {
                            return TAt{X, I, PQ[X][I][Pic]};
                        });
                        Add(TWinKind::wkPictureRow, X - 1, [&](int I) {
                            return TAt{I, Y, PQ[I][Y][Pic]};
                        });
                    }
                    // No cell is on both diagonals, as X == Y and X + Y == 5 would need X = 2.5,
                    // so one branch serves both. For X = 2, Y = 3 the blocks are (1,4), (2,3),
                    // (3,2), (4,1), with MovedAt 1.
                    if (X == Y || X + Y == 5) {
                        auto Block = [&](int I) { return X == Y ? I : 5 - I; };
                        const bool Main = X == Y;
                        Add(Main ? TWinKind::wkDiagonal : TWinKind::wkAntiDiagonal, X - 1,
                            [&](int I) {
                                return TAt{I, Block(I), Q};
                            });
                        if (Pic > 0)
                            Add(Main ? TWinKind::wkPictureDiagonal
                                     : TWinKind::wkPictureAntiDiagonal,
                                X - 1, [&](int I) {
                                    return TAt{I, Block(I), PQ[I][Block(I)][Pic]};
                                });
                    }
                }
    }
};

} // namespace

const TCellLines& LinesThrough(int Cell) {
    // C++ runs this initialization once, even when several threads arrive together.
    static const TLineTable Table;
    return Table.Cells[Cell];
}
