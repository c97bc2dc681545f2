/*
 * Presents the painted board to Qt as a table whose cells are interfaces without widgets of their
 * own. TAccessibleBoard makes a cell when it is first asked for, registers it with Qt and keeps
 * only its id; the destructor deletes what was registered. A cell stores no board contents: name,
 * box and focus are read from the host at each question, so a move needs no update here. Grid
 * indexes run row by row, and TBoardCursor converts between them and the game's own cell
 * positions.
 */
#include "a11y/AccessibleBoard.h"

#include "a11y/AccessibleHost.h"
#include "a11y/AccessibleLeaf.h"
#include "a11y/AccessibleTexts.h"
#include "controls/EventErrors.h"
#include "play/BoardCursor.h"
#include "play/BoardKeyboard.h"

#include <QWidget>
#include <QWindow>

namespace {

constexpr int GridSize = TBoardCursor::GridSize;

// One square of the board, known by its grid index alone. FHost is a plain reference, so the
// methods that read the host check isValid first, which turns false when the view has gone.
class TAccessibleBoardCell : public TAccessibleLeaf,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
public:
    TAccessibleBoardCell(const TAccessibleBoard& Board, int Index)
        : TAccessibleLeaf(qobject_cast<QWidget*>(Board.object())), FHost(Board.Host()),
          FIndex(Index) {}

    // Index 10 gives column 10 % 8 = 2 and row 10 / 8 = 1, and CellAt takes the column first.
    TCellPos Pos() const { return TBoardCursor::CellAt(FIndex % GridSize, FIndex / GridSize); }

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType Type) override {
        // The result travels as a void pointer, so the cast to the exact base has to happen here:
        // each base lies at its own address inside the object, and the caller casts back without
        // any adjustment.
        if (Type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (Type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QString text(QAccessible::Text T) const override {
        // The same CellName feeds the snapshots of TAccessibleEvents, so a name read here agrees
        // with the one whose change was announced.
        if (T == QAccessible::Name && isValid())
            return CellName(FHost, Pos());
        return {};
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect box = FHost.CellBox(Pos());
        // CellBox answers in the view's pixels while Qt expects screen coordinates. Only the
        // corner needs mapping, as the size stays the same.
        return QRect(ParentWidget()->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        const TBoardKeyboard* keys = FHost.BoardKeyboard();
        // The focus follows the visible cursor, as in focusChild, so the two must keep the same
        // condition.
        s.focused = keys && keys->Shown() && keys->Cursor().Cell() == Pos();
        s.invisible = !ParentWidget()->isVisible();
        return s;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FIndex % GridSize; }
    int rowIndex() const override { return FIndex / GridSize; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // Does nothing once the view has gone or while the board has no keyboard yet; names other than
    // the two listed are ignored. The position is copied into the handlers, so they do not depend
    // on this cell object while the board changes.
    void doAction(const QString& Action) override {
        TBoardKeyboard* keys = FHost.BoardKeyboard();
        if (!isValid() || !keys)
            return;
        const TCellPos p = Pos();
        if (Action == setFocusAction()) {
            ParentWidget()->setFocus(Qt::OtherFocusReason);
            RunEventHandler([keys, p] { keys->PlaceCursor(p); });
        } else if (Action == pressAction()) {
            RunEventHandler([keys, p] { keys->Press(p); });
        }
    }
    QStringList keyBindingsForAction(const QString& Action) const override {
        if (Action == pressAction())
            return {QStringLiteral("Return")};
        return {};
    }

private:
    IAccessibleHost& FHost;
    int FIndex;
};

// The answer to a question about a cell the board does not have: the
// accessibility bridge reads the cell it is given without checking it, so
// out-of-range cells get this cell with no place, extent or name.
class TAccessibleNoCell : public TAccessibleLeaf, public QAccessibleTableCellInterface {
public:
    explicit TAccessibleNoCell(const TAccessibleBoard& Board)
        : TAccessibleLeaf(qobject_cast<QWidget*>(Board.object())) {}

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return -1; }
    int rowIndex() const override { return -1; }
    int columnExtent() const override { return 0; }
    int rowExtent() const override { return 0; }
    QAccessibleInterface* table() const override { return parent(); }
};

} // namespace

TAccessibleBoard::TAccessibleBoard(QWidget* Board, IAccessibleHost& Host)
    : QAccessibleWidget(Board, QAccessible::Table), FHost(Host) {}

// Qt keeps a registered interface until it is deleted by id. The cells have no QObject whose end
// would remove them, so the table does it; an id of 0 means that the cell was never asked for.
TAccessibleBoard::~TAccessibleBoard() {
    for (QAccessible::Id id : FCellIds)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    if (FNoCellId)
        QAccessible::deleteAccessibleInterface(FNoCellId);
}

void* TAccessibleBoard::interface_cast(QAccessible::InterfaceType Type) {
    // Other interface types are left to the base class, so the view keeps what a plain widget
    // offers.
    if (Type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

// Registering hands the new cell to Qt, and later calls find the same object through its id. An
// index outside 0 to 63 gives null here, unlike in cellAt.
QAccessibleInterface* TAccessibleBoard::Cell(int Index) const {
    if (Index < 0 || Index >= GridSize * GridSize)
        return nullptr;
    QAccessible::Id& id = FCellIds[static_cast<size_t>(Index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TAccessibleBoardCell(*this, Index));
    return QAccessible::accessibleInterface(id);
}

int TAccessibleBoard::childCount() const {
    return GridSize * GridSize;
}

QAccessibleInterface* TAccessibleBoard::child(int Index) const {
    return Cell(Index);
}

// The inverse of child: row 1, column 2 gives 1 * 8 + 2 = 10. The cell that stands for places off
// the board is of another class and gets -1, so it never counts as a child.
int TAccessibleBoard::indexOfChild(const QAccessibleInterface* Child) const {
    if (const auto* cell = dynamic_cast<const TAccessibleBoardCell*>(Child))
        return cell->rowIndex() * GridSize + cell->columnIndex();
    return -1;
}

// The point comes in screen coordinates and is mapped into the view before the host looks for a
// cell. A point on no cell gives null, which tells Qt that no child lies there.
QAccessibleInterface* TAccessibleBoard::childAt(int X, int Y) const {
    const QPoint p = widget()->mapFromGlobal(QPoint(X, Y));
    TCellPos cell;
    if (!FHost.CellAtPoint(p.x(), p.y(), cell))
        return nullptr;
    return cellAt(TBoardCursor::RowOf(cell), TBoardCursor::ColumnOf(cell));
}

QAccessibleInterface* TAccessibleBoard::focusChild() const {
    const TBoardKeyboard* keys = FHost.BoardKeyboard();
    if (!keys || !keys->Shown())
        return nullptr;
    const TBoardCursor& c = keys->Cursor();
    return cellAt(c.Row(), c.Column());
}

QString TAccessibleBoard::text(QAccessible::Text T) const {
    if (T == QAccessible::Name)
        return QCoreApplication::translate("AccessibleTexts", "Board");
    return QAccessibleWidget::text(T);
}

QAccessibleInterface* TAccessibleBoard::cellAt(int Row, int Column) const {
    if (Row >= 0 && Row < GridSize && Column >= 0 && Column < GridSize)
        return Cell(Row * GridSize + Column);
    if (!FNoCellId)
        FNoCellId = QAccessible::registerAccessibleInterface(new TAccessibleNoCell(*this));
    return QAccessible::accessibleInterface(FNoCellId);
}

QString TAccessibleBoard::columnDescription(int Column) const {
    // Qt counts from 0 and the spoken text from 1, so column 0 reads as "Column 1".
    return QCoreApplication::translate("AccessibleTexts", "Column %1").arg(Column + 1);
}

QString TAccessibleBoard::rowDescription(int Row) const {
    return QCoreApplication::translate("AccessibleTexts", "Row %1").arg(Row + 1);
}

int TAccessibleBoard::columnCount() const {
    return GridSize;
}

int TAccessibleBoard::rowCount() const {
    return GridSize;
}
