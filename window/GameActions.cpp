#include "window/GameActions.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

TGameActions::TGameActions(QWidget& Window)
    : QObject(&Window),
      Start(Add(tr("Start"), tr("Start a new game"), QKeySequence(Qt::CTRL | Qt::Key_N))),
      Rules(Add(tr("Rules"), tr("Show or hide the rules"), QKeySequence(Qt::Key_F1))),
      Quit(Add(tr("Quit"), tr("Quit the game"), QKeySequence(Qt::CTRL | Qt::Key_Q))) {
    for (QAction* action : FAll)
        Window.addAction(action);
}

QAction* TGameActions::Add(const QString& Text, const QString& ToolTip,
                           const QKeySequence& Shortcut) {
    auto* action = new QAction(Text, this);
    action->setToolTip(ToolTip);
    action->setShortcut(Shortcut);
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
