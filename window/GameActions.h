#pragma once
// TGameActions: the main window's commands as QActions with their texts and
// shortcuts, so that keys, tooltips, the menu bar and the right-click menu
// all read from one table. Adding a command is one row of the table (in
// GameActions.cpp), which says in which menu it stands; the window then
// finds it by name and connects its triggered signal to what it does. The
// actions are added to the window, so their shortcuts work wherever the
// focus is inside it.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class TGameActions : public QObject {
    Q_OBJECT
    // First, so that it exists while the actions below are made.
    std::vector<QAction*> FAll;

public:
    explicit TGameActions(QWidget& Window);

    // The action of a table row by its name ("actUndo"); null for none.
    QAction* Find(const QString& Name) const;

    QAction* const Start;
    QAction* const ExitGame;
    QAction* const Statistics;
    QAction* const Quit;
    QAction* const Undo;
    QAction* const Redo;
    QAction* const Hint;
    QAction* const ThreatLens; // checkable
    QAction* const Sound;      // checkable
    QAction* const Rules;
    QAction* const FullScreen;  // checkable
    QAction* const ShowMenuBar; // checkable
    QAction* const Players1;
    QAction* const Players2;
    QAction* const PaceAsDesigned; // checkable, one of the two paces
    QAction* const PaceQuick;
    QAction* const Manual;
    QAction* const Keys;
    QAction* const About;

    // Every action, in the order of the table.
    const std::vector<QAction*>& All() const { return FAll; }

    // The menus of the table, each with its actions in order.
    void FillMenuBar(QMenuBar& Bar) const;
    // The same commands in one menu, a separator between two menus' groups.
    void FillMenu(QMenu& Menu) const;

    // The action's tooltip with its shortcut as the player's keyboard names
    // it: "Start a new game (Ctrl+N)".
    static QString ToolTipWithShortcut(const QAction& Action);
    // Every action with a shortcut and its keys, one a line: "Undo: Ctrl+Z".
    QString KeyList() const;

private:
    void Make(QWidget& Window);
    template <class TAddTo> void Fill(TAddTo&& AddTo) const;
};
