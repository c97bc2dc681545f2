#include "window/ContextMenu.h"

#include "window/GameActions.h"

TContextMenu::TContextMenu(const TGameActions& Actions, QWidget* Parent) : QMenu(Parent) {
    setObjectName("mnuContext");
    // The menu bar's commands, a group for each of its menus.
    Actions.FillMenu(*this);
}
