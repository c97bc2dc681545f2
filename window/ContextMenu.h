#pragma once
// TContextMenu: the board view's right-click menu, built from the window's
// actions so that its entries, shortcuts and enabled states are theirs.

#include <QMenu>

class TGameActions;

class TContextMenu : public QMenu {
    Q_OBJECT
public:
    TContextMenu(const TGameActions& Actions, QWidget* Parent);
};
