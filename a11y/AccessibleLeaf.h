#pragma once
// TAccessibleLeaf: the part every childless element of the window has in
// common (a board cell, the result line): it lives while the widget whose
// interface is its parent lives, has no object and no children, and takes
// no text.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class TAccessibleLeaf : public QAccessibleInterface {
public:
    explicit TAccessibleLeaf(QWidget* Parent) : FParent(Parent) {}

    bool isValid() const override { return !FParent.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return FParent ? FParent->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(FParent.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // The widget whose interface is the parent; null once it has gone.
    QWidget* ParentWidget() const { return FParent.data(); }

private:
    QPointer<QWidget> FParent;
};
