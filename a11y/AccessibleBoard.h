#pragma once
// What assistive technology sees of the board: a table of 8 x 8 cells, rows
// and columns as the keyboard's cursor counts them. Each cell is named by
// its block, its place, its picture and its owner, and has a press action
// that does what a click on it does. While the board has the focus, the
// cursor's cell is the focused child. A cell off the board is answered with
// an empty cell (no name, place or extent), never with none.

#include <QAccessibleWidget>
#include <array>

class IAccessibleHost;

class TAccessibleBoard : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TAccessibleBoard(QWidget* Board, IAccessibleHost& Host);
    ~TAccessibleBoard() override;

    IAccessibleHost& Host() const { return FHost; }
    // The cell of grid index Row * 8 + Column, made when first asked for.
    QAccessibleInterface* Cell(int Index) const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType Type) override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text T) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int Column) const override;
    QString rowDescription(int Row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    IAccessibleHost& FHost;
    mutable std::array<QAccessible::Id, 64> FCellIds{};
    mutable QAccessible::Id FNoCellId = 0; // the answer for cells off the board
};
