#pragma once
// TGameActions: the main window's commands as QActions with their texts and
// shortcuts, so that keys, tooltips and menus all read from one list. The
// actions are added to the window, so their shortcuts work wherever the
// focus is inside it. This class only makes them; the window connects each
// action's triggered signal to what it does.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QWidget;

class TGameActions : public QObject {
    Q_OBJECT
    // First, so that it exists while the actions below are made.
    std::vector<QAction*> FAll;

public:
    explicit TGameActions(QWidget& Window);

    QAction* const Start;
    QAction* const Undo;
    QAction* const Redo;
    QAction* const Hint;
    QAction* const ThreatLens; // checkable
    QAction* const Rules;
    QAction* const Players1;
    QAction* const Players2;
    QAction* const About;
    QAction* const Quit;

    // Every action, in the order a menu lists them.
    const std::vector<QAction*>& All() const { return FAll; }

    // The action's tooltip with its shortcut as the player's keyboard names
    // it: "Start a new game (Ctrl+N)".
    static QString ToolTipWithShortcut(const QAction& Action);

private:
    QAction* Add(const QString& Text, const QString& ToolTip, const QKeySequence& Shortcut);
    QAction* Add(const QString& Text, const QString& ToolTip, const QList<QKeySequence>& Shortcuts);
};
