#pragma once
// The main window as assistive technology sees it: its controls, and after
// them the result line under the board, which the window draws into the
// board view and so has no widget of its own. The result line is static
// text with a text interface.

#include <QAccessibleWidget>

class IAccessibleHost;

class TAccessibleGameWindow : public QAccessibleWidget {
public:
    explicit TAccessibleGameWindow(IAccessibleHost& Host);
    ~TAccessibleGameWindow() override;

    QAccessibleInterface* ResultLine() const;

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;

private:
    IAccessibleHost& FHost;
    mutable QAccessible::Id FResultId = 0;
};
