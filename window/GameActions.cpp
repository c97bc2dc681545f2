#include "window/GameActions.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

TGameActions::TGameActions(QWidget& Window)
    : QObject(&Window),
      Start(Add(tr("New game"), tr("Start a new game"), QKeySequence(Qt::CTRL | Qt::Key_N))),
      Undo(Add(tr("Undo"), tr("Take back the last move"), QKeySequence(Qt::CTRL | Qt::Key_Z))),
      Redo(Add(
          tr("Redo"), tr("Make the move taken back again"),
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})),
      Hint(Add(tr("Hint"), tr("Show a good cell for the player to move"), QKeySequence(Qt::Key_H))),
      ThreatLens(Add(tr("Threat lens"), tr("Mark every cell that completes a line of three"),
                     QKeySequence(Qt::Key_T))),
      Rules(Add(tr("Rules"), tr("Show or hide the rules"), QKeySequence(Qt::Key_F1))),
      Players1(Add(tr("Player 1..."), tr("Choose the first player"),
                   QKeySequence(Qt::CTRL | Qt::Key_1))),
      Players2(Add(tr("Player 2..."), tr("Choose the second player"),
                   QKeySequence(Qt::CTRL | Qt::Key_2))),
      About(Add(tr("About..."), tr("About the game"), QKeySequence(Qt::SHIFT | Qt::Key_F1))),
      Quit(Add(tr("Quit"), tr("Quit the game"), QKeySequence(Qt::CTRL | Qt::Key_Q))) {
    ThreatLens->setCheckable(true);
    for (QAction* action : FAll)
        Window.addAction(action);
}

QAction* TGameActions::Add(const QString& Text, const QString& ToolTip,
                           const QKeySequence& Shortcut) {
    return Add(Text, ToolTip, QList<QKeySequence>{Shortcut});
}

QAction* TGameActions::Add(const QString& Text, const QString& ToolTip,
                           const QList<QKeySequence>& Shortcuts) {
    auto* action = new QAction(Text, this);
    action->setToolTip(ToolTip);
    action->setShortcuts(Shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    FAll.push_back(action);
    return action;
}

QString TGameActions::ToolTipWithShortcut(const QAction& Action) {
    const QKeySequence key = Action.shortcut();
    if (key.isEmpty())
        return Action.toolTip();
    return QString("%1 (%2)").arg(Action.toolTip(), key.toString(QKeySequence::NativeText));
}
