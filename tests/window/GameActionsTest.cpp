#include "window/GameActions.h"
#include "controls/VelButton.h"
#include "tests/window/GameWindow.h"
#include "ui_FormCBG.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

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
    w->SetPlayerEntry(2, "Bob");

    QTest::keyClick(w.Form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->FGameState, TGameState::gsPlaying);

    QTest::keyClick(w.Form.get(), Qt::Key_F1);
    EXPECT_TRUE(w->FRulesMode);
    EXPECT_TRUE(w->ui->cmdRules->Checked());
    // Start is hidden on the rules page, and so is its shortcut's effect.
    w->FGameState = TGameState::gsIdle;
    QTest::keyClick(w.Form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->FGameState, TGameState::gsIdle);
    QTest::keyClick(w.Form.get(), Qt::Key_F1);
    EXPECT_FALSE(w->FRulesMode);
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
