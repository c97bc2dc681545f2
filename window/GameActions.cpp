/*
 * Makes one QAction for each command in a table and builds the menus from the same table, so
 * texts, shortcuts and enabled states are shared wherever a command appears. The constructor runs
 * Make, which fills FAll in table order, and then looks each action up by name to set the member
 * pointers. Fill walks the table and FAll in step, asking a callback which QMenu takes the next
 * row; FillMenuBar answers with one menu per title, FillMenu with the same menu throughout.
 * KeyList and ToolTipWithShortcut read the shortcuts back from the actions.
 */
#include "window/GameActions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

namespace {

// The values index MenuTitles and number the menus' object names, mnu0 for Game to mnu4 for Help,
// so both lists must keep one order.
enum class TMenuId { Game, Move, View, Settings, Help };

// QT_TRANSLATE_NOOP marks a text for the translation tools; Make looks it up.
const char* const MenuTitles[] = {
    QT_TRANSLATE_NOOP("TGameActions", "&Game"), QT_TRANSLATE_NOOP("TGameActions", "&Move"),
    QT_TRANSLATE_NOOP("TGameActions", "&View"), QT_TRANSLATE_NOOP("TGameActions", "&Settings"),
    QT_TRANSLATE_NOOP("TGameActions", "&Help"),
};

struct TActionRow {
    const char* Name;
    TMenuId Menu;
    const char* Text;
    const char* ToolTip;
    QList<QKeySequence> Keys;
    // A row that starts a new group within its menu gets a separator above.
    bool NewGroup = false;
    bool Checkable = false;
    // Rows with the same submenu stand in it; checkable rows of one submenu
    // exclude each other.
    const char* Submenu = nullptr;
};

// The keys every Linux desktop uses first, then the desktop's standard ones
// besides, so that a platform without a standard (tests' offscreen one) has
// them too.
QList<QKeySequence> Key(QKeySequence::StandardKey Key, const QList<QKeySequence>& Usual) {
    // Usual comes first because QAction::shortcut() returns the first key of the list, which is
    // the one tooltips show. A standard binding already in the list is skipped: Redo starts with
    // Ctrl+Shift+Z and Ctrl+Y, and only other bindings follow.
    QList<QKeySequence> keys = Usual;
    for (const QKeySequence& key : QKeySequence::keyBindings(Key))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

QList<QKeySequence> Key(const QKeySequence& Key) {
    return {Key};
}

// The commands, menu by menu; the order is the menus' order.
const std::vector<TActionRow>& ActionTable() {
    // Built at the first call and kept, so the platform's key bindings are read once. Rows of one
    // menu must stand together: Fill reports a new menu wherever a row's menu differs from that of
    // the row before.
    static const std::vector<TActionRow> table = {
        {"actNew", TMenuId::Game, QT_TRANSLATE_NOOP("TGameActions", "New game"),
         QT_TRANSLATE_NOOP("TGameActions", "Start a new game"),
         Key(QKeySequence::New, {QKeySequence(Qt::CTRL | Qt::Key_N)})},
        {"actExitGame",
         TMenuId::Game,
         QT_TRANSLATE_NOOP("TGameActions", "Exit game"),
         QT_TRANSLATE_NOOP("TGameActions", "End the game"),
         {}},
        {"actStatistics",
         TMenuId::Game,
         QT_TRANSLATE_NOOP("TGameActions", "Statistics..."),
         QT_TRANSLATE_NOOP("TGameActions", "Every player's games against each opponent"),
         {},
         true},
        {"actQuit", TMenuId::Game, QT_TRANSLATE_NOOP("TGameActions", "Quit"),
         QT_TRANSLATE_NOOP("TGameActions", "Quit the game"),
         Key(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}), true},
        {"actUndo", TMenuId::Move, QT_TRANSLATE_NOOP("TGameActions", "Undo"),
         QT_TRANSLATE_NOOP("TGameActions", "Take back the last move"),
         Key(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)})},
        // Ctrl+Y beside the standard key, which many players know.
        {"actRedo", TMenuId::Move, QT_TRANSLATE_NOOP("TGameActions", "Redo"),
         QT_TRANSLATE_NOOP("TGameActions", "Make the move taken back again"),
         Key(QKeySequence::Redo,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})},
        {"actHint", TMenuId::Move, QT_TRANSLATE_NOOP("TGameActions", "Hint"),
         QT_TRANSLATE_NOOP("TGameActions", "Show a good cell for the player to move"),
         Key(QKeySequence(Qt::Key_H)), true},
        {"actThreatLens", TMenuId::View, QT_TRANSLATE_NOOP("TGameActions", "Threat lens"),
         QT_TRANSLATE_NOOP("TGameActions", "Mark every cell that completes a line of three"),
         Key(QKeySequence(Qt::Key_T)), false, true},
        // The rules page is the game's own help page, as it always was on F1.
        {"actRules", TMenuId::View, QT_TRANSLATE_NOOP("TGameActions", "Rules"),
         QT_TRANSLATE_NOOP("TGameActions", "Show or hide the rules"),
         Key(QKeySequence::HelpContents, {QKeySequence(Qt::Key_F1)})},
        {"actFullScreen", TMenuId::View, QT_TRANSLATE_NOOP("TGameActions", "Full screen"),
         QT_TRANSLATE_NOOP("TGameActions", "Fill the screen with the game; Escape leaves it"),
         Key(QKeySequence::FullScreen, {QKeySequence(Qt::Key_F11)}), true, true},
        {"actShowMenuBar", TMenuId::View, QT_TRANSLATE_NOOP("TGameActions", "Show menu bar"),
         QT_TRANSLATE_NOOP("TGameActions", "Show or hide the menu bar"),
         Key(QKeySequence(Qt::CTRL | Qt::Key_M)), false, true},
        {"actPlayers1", TMenuId::Settings, QT_TRANSLATE_NOOP("TGameActions", "Player 1..."),
         QT_TRANSLATE_NOOP("TGameActions", "Choose the first player"),
         Key(QKeySequence(Qt::CTRL | Qt::Key_1))},
        {"actPlayers2", TMenuId::Settings, QT_TRANSLATE_NOOP("TGameActions", "Player 2..."),
         QT_TRANSLATE_NOOP("TGameActions", "Choose the second player"),
         Key(QKeySequence(Qt::CTRL | Qt::Key_2))},
        {"actPaceAsDesigned",
         TMenuId::Settings,
         QT_TRANSLATE_NOOP("TGameActions", "As designed"),
         QT_TRANSLATE_NOOP("TGameActions", "The computer answers after a short pause"),
         {},
         true,
         true,
         QT_TRANSLATE_NOOP("TGameActions", "Computer's pace")},
        {"actPaceQuick",
         TMenuId::Settings,
         QT_TRANSLATE_NOOP("TGameActions", "Quick"),
         QT_TRANSLATE_NOOP("TGameActions", "The computer answers at once"),
         {},
         false,
         true,
         QT_TRANSLATE_NOOP("TGameActions", "Computer's pace")},
        {"actSound", TMenuId::Settings, QT_TRANSLATE_NOOP("TGameActions", "Sound"),
         QT_TRANSLATE_NOOP("TGameActions", "Play the game's sounds"), Key(QKeySequence(Qt::Key_M)),
         true, true},
        {"actManual", TMenuId::Help, QT_TRANSLATE_NOOP("TGameActions", "Manual"),
         QT_TRANSLATE_NOOP("TGameActions", "Open the manual in the browser"),
         Key(QKeySequence(Qt::SHIFT | Qt::Key_F1))},
        {"actKeys",
         TMenuId::Help,
         QT_TRANSLATE_NOOP("TGameActions", "Keys..."),
         QT_TRANSLATE_NOOP("TGameActions", "List the keys of every command"),
         {}},
        {"actAbout",
         TMenuId::Help,
         QT_TRANSLATE_NOOP("TGameActions", "About..."),
         QT_TRANSLATE_NOOP("TGameActions", "About the game"),
         {},
         true},
    };
    return table;
}

// The lookup context is TGameActions, the one named in each QT_TRANSLATE_NOOP; under another
// context the translations would not be found.
QString Tr(const char* Text) {
    return TGameActions::tr(Text);
}

} // namespace

// The comma expression makes every action before the first lookup. This relies on the declaration
// order of the members: FAll has to come before Start, and Start before the other pointers, since
// members are initialised in that order whatever this list says.
TGameActions::TGameActions(QWidget& Window)
    : QObject(&Window), Start((Make(Window), Find("actNew"))), ExitGame(Find("actExitGame")),
      Statistics(Find("actStatistics")), Quit(Find("actQuit")), Undo(Find("actUndo")),
      Redo(Find("actRedo")), Hint(Find("actHint")), ThreatLens(Find("actThreatLens")),
      Sound(Find("actSound")), Rules(Find("actRules")), FullScreen(Find("actFullScreen")),
      ShowMenuBar(Find("actShowMenuBar")), Players1(Find("actPlayers1")),
      Players2(Find("actPlayers2")), PaceAsDesigned(Find("actPaceAsDesigned")),
      PaceQuick(Find("actPaceQuick")), Manual(Find("actManual")), Keys(Find("actKeys")),
      About(Find("actAbout")) {}

void TGameActions::Make(QWidget& Window) {
    std::vector<std::pair<const char*, QActionGroup*>> groups;
    for (const TActionRow& row : ActionTable()) {
        auto* action = new QAction(Tr(row.Text), this);
        action->setObjectName(row.Name);
        action->setToolTip(Tr(row.ToolTip));
        action->setShortcuts(row.Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(row.Checkable);
        // A QActionGroup is exclusive by default, so checking Quick unchecks As designed.
        // Checkable rows outside a submenu, such as Sound, get no group and toggle on their own.
        if (row.Checkable && row.Submenu) {
            auto found = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& G) { return G.first == row.Submenu; });
            if (found == groups.end())
                found = groups.insert(groups.end(), {row.Submenu, new QActionGroup(this)});
            found->second->addAction(action);
        }
        // FAll[i] has to remain the action of table row i, because Fill pairs them by index.
        FAll.push_back(action);
        // Adding the action to the window lets its shortcuts work without a visible menu that
        // holds it.
        Window.addAction(action);
    }
}

QAction* TGameActions::Find(const QString& Name) const {
    for (QAction* action : FAll)
        if (action->objectName() == Name)
            return action;
    return nullptr;
}

// AddTo gets the row's menu and whether this row opens it, and returns the QMenu to add to. The
// flag is true for row 0 and at each change of menu: from actQuit to actUndo the menu passes from
// Game to Move, so actUndo gets true and actRedo after it false.
template <class TAddTo> void TGameActions::Fill(TAddTo&& AddTo) const {
    const auto& table = ActionTable();
    QMenu* submenu = nullptr;
    const char* submenuName = nullptr;
    for (size_t i = 0; i < table.size(); ++i) {
        const TActionRow& row = table[i];
        QMenu& menu = AddTo(row.Menu, i == 0 || table[i - 1].Menu != row.Menu);
        // In a menu still empty a separator would have nothing above it, so NewGroup has no effect
        // there.
        if (row.NewGroup && !menu.isEmpty())
            menu.addSeparator();
        if (!row.Submenu) {
            menu.addAction(FAll[i]);
            continue;
        }
        if (row.Submenu != submenuName) {
            submenu = menu.addMenu(Tr(row.Submenu));
            submenuName = row.Submenu;
        }
        submenu->addAction(FAll[i]);
    }
}

void TGameActions::FillMenuBar(QMenuBar& Bar) const {
    QMenu* current = nullptr;
    Fill([&](TMenuId Menu, bool First) -> QMenu& {
        if (First) {
            current = Bar.addMenu(Tr(MenuTitles[int(Menu)]));
            current->setObjectName(QStringLiteral("mnu%1").arg(int(Menu)));
        }
        return *current;
    });
}

void TGameActions::FillMenu(QMenu& Menu) const {
    Fill([&](TMenuId, bool First) -> QMenu& {
        // In the single menu a change of menu shows as a separator; the first row adds none unless
        // the caller put entries in before.
        if (First && !Menu.isEmpty())
            Menu.addSeparator();
        return Menu;
    });
}

QString TGameActions::ToolTipWithShortcut(const QAction& Action) {
    const QKeySequence key = Action.shortcut();
    // Without a key the plain tooltip is returned, which avoids empty brackets. Hint, whose key is
    // H, gets "Show a good cell for the player to move (H)".
    if (key.isEmpty())
        return Action.toolTip();
    return QString("%1 (%2)").arg(Action.toolTip(), key.toString(QKeySequence::NativeText));
}

QString TGameActions::KeyList() const {
    QStringList lines;
    for (const QAction* action : FAll) {
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        // Commands without keys are left out. The & is removed because it marks a menu mnemonic
        // and would show as a character in plain text. One arg call fills in both values, so a %2
        // inside a command's text is not replaced.
        if (!keys.isEmpty())
            lines << QString("%1: %2").arg(QString(action->text()).remove('&'), keys.join(", "));
    }
    return lines.join('\n');
}
