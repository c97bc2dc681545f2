#include "window/GameActions.h"
#include "controls/VelButton.h"
#include "settings/PlayerChoices.h"
#include "tests/window/GameWindow.h"
#include "ui_FormCBG.h"
#include "window/MainFrame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The window on the screen and active, so that its shortcuts are live.
struct TShownWindow : TGameWindow {
    TShownWindow() {
        Form->show();
        Form->activateWindow();
        Active = QTest::qWaitForWindowActive(Form.get());
    }
    bool Active = false;
};

TEST(GameActions, ShortcutsDoWhatTheirButtonsDo) {
    TShownWindow w;
    ASSERT_TRUE(w.Active);
    w->Game().SetPlayerEntry(2, "Bob");

    QTest::keyClick(w.Form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->Game().FGameState, TGameState::gsPlaying);

    QTest::keyClick(w.Form.get(), Qt::Key_F1);
    EXPECT_TRUE(w->Game().FRulesMode);
    EXPECT_TRUE(w->ui->cmdRules->Checked());
    // Start is hidden on the rules page, and so is its shortcut's effect.
    w->Game().FGameState = TGameState::gsIdle;
    QTest::keyClick(w.Form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->Game().FGameState, TGameState::gsIdle);
    QTest::keyClick(w.Form.get(), Qt::Key_F1);
    EXPECT_FALSE(w->Game().FRulesMode);
    EXPECT_FALSE(w->ui->cmdRules->Checked());
}

TEST(GameActions, QuitClosesTheWindow) {
    TShownWindow w;
    ASSERT_TRUE(w.Active);
    QTest::keyClick(w.Form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
}

TEST(GameActions, TooltipsNameTheShortcut) {
    TGameWindow w;
    EXPECT_EQ(w->ui->cmdStart->toolTip(), "Start a new game (Ctrl+N)");
    EXPECT_EQ(w->ui->cmdRules->toolTip(), "Show or hide the rules (F1)");
    EXPECT_EQ(w->ui->cmdExit->toolTip(), "End the game");
    for (QAction* action : w->Actions->All())
        EXPECT_TRUE(w->actions().contains(action)) << action->text().toStdString();
}

} // namespace

namespace {

// Every action of the table in some menu of the bar, each once, so that
// every key has its menu command; Ctrl+M's action hides the bar for good.
TEST(MenuBar, HoldsEveryCommandOnceAndHides) {
    TGameWindow w;
    TMainFrame frame(std::move(w.Form));
    QMenuBar* bar = frame.menuBar();
    QStringList titles;
    std::map<QAction*, int> seen;
    std::function<void(QMenu*)> walk = [&](QMenu* Menu) {
        for (QAction* a : Menu->actions())
            if (a->menu())
                walk(a->menu());
            else if (!a->isSeparator())
                ++seen[a];
    };
    for (QAction* a : bar->actions()) {
        titles << a->text();
        walk(a->menu());
    }
    EXPECT_EQ(titles, QStringList({"&Game", "&Move", "&View", "&Settings", "&Help"}));
    const TGameActions& actions = *frame.View().Actions;
    EXPECT_EQ(seen.size(), actions.All().size());
    for (QAction* a : actions.All())
        EXPECT_EQ(seen[a], 1) << a->objectName().toStdString();

    frame.show();
    EXPECT_TRUE(bar->isVisible());
    actions.ShowMenuBar->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(ReadChoice(MenuBarChoice, true));
    // Its key still works without the bar.
    actions.ShowMenuBar->trigger();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(ReadChoice(MenuBarChoice, false));
}

} // namespace
