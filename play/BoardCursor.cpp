/*
 * Turns keys into steps on the grid and converts between grid places and block cells; key steps
 * and direct placement both end in MoveTo, which alone changes the position and so keeps it on the
 * board.
 */
#include "play/BoardCursor.h"

#include <Qt>

bool TBoardCursor::Move(int Key) {
    switch (Key) {
    case Qt::Key_Left:
        return MoveTo(FColumn - 1, FRow);
    case Qt::Key_Right:
        return MoveTo(FColumn + 1, FRow);
    case Qt::Key_Up:
        return MoveTo(FColumn, FRow - 1);
    case Qt::Key_Down:
        return MoveTo(FColumn, FRow + 1);
    case Qt::Key_Home:
        return MoveTo(0, FRow);
    case Qt::Key_End:
        return MoveTo(GridSize - 1, FRow);
    default:
        return false;
    }
}

bool TBoardCursor::MoveTo(int32_t Column, int32_t Row) {
    if (Column < 0 || Column >= GridSize || Row < 0 || Row >= GridSize)
        return false;
    if (Column == FColumn && Row == FRow)
        return false;
    FColumn = Column;
    FRow = Row;
    return true;
}

// Column and Row must lie in 0 to 7. Column 5, row 2 gives X 3, Y 2 and Q 1 + 1 + 0 = 2, which
// ColumnOf and RowOf turn back into 5 and 2.
TCellPos TBoardCursor::CellAt(int32_t Column, int32_t Row) {
    return TCellPos{static_cast<uint8_t>(Column / 2 + 1), static_cast<uint8_t>(Row / 2 + 1),
                    static_cast<uint8_t>(1 + Column % 2 + 2 * (Row % 2))};
}

int32_t TBoardCursor::ColumnOf(const TCellPos& Cell) {
    return 2 * (Cell.X - 1) + (Cell.Q - 1) % 2;
}

int32_t TBoardCursor::RowOf(const TCellPos& Cell) {
    return 2 * (Cell.Y - 1) + (Cell.Q - 1) / 2;
}
