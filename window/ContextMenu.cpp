#include "window/ContextMenu.h"

#include "window/GameActions.h"

TContextMenu::TContextMenu(const TGameActions& Actions, QWidget* Parent) : QMenu(Parent) {
    setObjectName("mnuContext");
    // Groups: the game and its moves, the pages and players, leaving.
    for (QAction* Action : Actions.All()) {
        if (Action == Actions.Rules || Action == Actions.Quit)
            addSeparator();
        addAction(Action);
    }
}
