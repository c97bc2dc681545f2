/*
 * Tests playing the board by keyboard, from the cursor's arithmetic up to the whole window. The
 * cursor is first checked alone, as a grid of 8 by 8 cells mapped to blocks. The window tests then
 * send real key events to whichever widget has the focus and read the outcome from the game's
 * board and from the drawn pixels. They need an active window, so each asserts that before
 * pressing a key. The tab order is checked last, by walking the focus and noting the names it
 * reaches.
 */
#include "play/BoardKeyboard.h"
#include "controls/FocusMark.h"
#include "controls/PaintBox.h"
#include "controls/VelButton.h"
#include "imagelib/RK8Lib.h"
#include "play/BoardCursor.h"
#include "surfaces/RK8ImageData.h"
#include "tests/window/GameWindow.h"
#include "ui_FormCBG.h"
#include "window/BoardGeometry.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// --- The cursor's grid ---------------------------------------------------------

TEST(BoardCursor, GridCellsAreTheBoardCellsBlockByBlock) {
    struct Case {
        int32_t Column, Row;
        TCellPos Cell;
    };
    // Columns and rows count from 0, blocks and their cells from 1, with the four cells of a block
    // numbered row by row. Column 6, row 5 lies in block 6 / 2 + 1 = 4 across and 5 / 2 + 1 = 3
    // down; it is the left cell of the lower row, so Q is 3.
    const Case cases[] = {
        {0, 0, {1, 1, 1}}, {1, 0, {1, 1, 2}}, {0, 1, {1, 1, 3}}, {1, 1, {1, 1, 4}},
        {2, 0, {2, 1, 1}}, {3, 2, {2, 2, 2}}, {7, 7, {4, 4, 4}}, {6, 5, {4, 3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TBoardCursor::CellAt(c.Column, c.Row), c.Cell) << c.Column << "," << c.Row;
        // The way back must give the same column and row, or the cursor would jump when it is set
        // from a cell.
        EXPECT_EQ(TBoardCursor::ColumnOf(c.Cell), c.Column);
        EXPECT_EQ(TBoardCursor::RowOf(c.Cell), c.Row);
    }
}

TEST(BoardCursor, KeysStepOneCellAndStopAtTheEdges) {
    struct Case {
        const char* What;
        std::vector<int> Keys;
        int32_t Column, Row;
        // The answer to the last key alone. In the "bottom edge" case seven of the nine presses
        // reach row 7 and the last two go nowhere, so it is false although the cursor has moved.
        bool LastMoved;
    };
    const Case cases[] = {
        {"start", {}, 0, 0, false},
        {"left edge", {Qt::Key_Left}, 0, 0, false},
        {"top edge", {Qt::Key_Up}, 0, 0, false},
        {"into the next block", {Qt::Key_Right, Qt::Key_Right}, 2, 0, true},
        {"down", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 0, 3, true},
        {"end of the row", {Qt::Key_Down, Qt::Key_End}, 7, 1, true},
        {"right edge", {Qt::Key_End, Qt::Key_Right}, 7, 0, false},
        {"home", {Qt::Key_End, Qt::Key_Down, Qt::Key_Home}, 0, 1, true},
        {"bottom edge", std::vector<int>(9, Qt::Key_Down), 0, 7, false},
        {"other key", {Qt::Key_A}, 0, 0, false},
    };
    for (const Case& c : cases) {
        TBoardCursor cursor;
        bool moved = false;
        for (int key : c.Keys)
            moved = cursor.Move(key);
        EXPECT_EQ(cursor.Column(), c.Column) << c.What;
        EXPECT_EQ(cursor.Row(), c.Row) << c.What;
        EXPECT_EQ(moved, c.LastMoved) << c.What;
    }
}

// --- The board's keys in the window ----------------------------------------------

// The window on the screen, active, with the board holding the focus.
struct TKeyboardWindow : TGameWindow {
    // A constructor cannot use ASSERT, so the result of the wait is kept in Active for the test to
    // check. The focus is set once the window has had its chance to become active.
    TKeyboardWindow() {
        Form->show();
        Form->activateWindow();
        Active = QTest::qWaitForWindowActive(Form.get());
        Board = Form->ui->pbxMain;
        Board->setFocus();
    }
    // The focus widget is looked up again for each key, since a key may itself move the focus, as
    // starting a game does.
    void Keys(std::initializer_list<Qt::Key> List) {
        for (Qt::Key k : List)
            QTest::keyClick(QApplication::focusWidget(), k);
    }
    // Whether the cursor's ring, bright between dark lines, is drawn on the cell's box.
    bool RingOn(const TCellPos& C) {
        const TRect cellBox = CellRect(TCellPos{C.X, C.Y, C.Q});
        const TPoint pos{cellBox.Left, cellBox.Top};
        const TFocusMarkColours colours = FocusMarkColours(*Form->GameLibrary()->GetHPal());
        const uint8_t lines[] = {colours.Dark, colours.Bright, colours.Bright, colours.Dark};
        // The ring is four nested outlines, one pixel each, from the edge of the 34-pixel box
        // inwards. At inset 0 the lines run from 0 to 33, at inset 3 from 3 to 30, with the far
        // sides at 33 - inset. One wrong pixel gives false, so false means that the ring is not
        // whole.
        for (int32_t inset = 0; inset < 4; ++inset)
            for (int32_t along = inset; along < 34 - inset; ++along)
                for (const TPoint p :
                     {TPoint{pos.X + along, pos.Y + inset}, TPoint{pos.X + inset, pos.Y + along},
                      TPoint{pos.X + 33 - inset, pos.Y + along},
                      TPoint{pos.X + along, pos.Y + 33 - inset}})
                    if (Form->FWork->GetPixel(p) != lines[inset])
                        return false;
        return true;
    }
    bool Active = false;
    TPaintBox* Board = nullptr;
};

TEST(BoardKeys, ReturnAndSpacePlayTheCursorsCellLikeAClick) {
    TKeyboardWindow w;
    ASSERT_TRUE(w.Active);
    // With a person as player 2, both sides can be played by keys.
    w->Game().SetPlayerEntry(2, "Bob");
    // Return outside a game plays nothing.
    w.Keys({Qt::Key_Return});
    EXPECT_EQ(w->Game().FBoard[1][1][1].Owner, TOwner::owEmpty);

    w->Game().StartButtonClick();
    // Three steps right and one down lead to column 3, row 1: block 2, 1 and its lower right cell,
    // 4.
    w.Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(w->Game().FBoard[2][1][4].Owner, TOwner::owPlayer1);
    EXPECT_EQ(w->Game().FCurrentPlayer, TOwner::owPlayer2);
    // The occupied cell takes no second tile and keeps the turn.
    w.Keys({Qt::Key_Space});
    EXPECT_EQ(w->Game().FBoard[2][1][4].Owner, TOwner::owPlayer1);
    EXPECT_EQ(w->Game().FCurrentPlayer, TOwner::owPlayer2);
    // Down goes to row 2, the first row of the next block, so the cell is 2, 2, 2. Enter is the
    // key of the number pad, Return the main one.
    w.Keys({Qt::Key_Down, Qt::Key_Enter});
    EXPECT_EQ(w->Game().FBoard[2][2][2].Owner, TOwner::owPlayer2);
    w.Keys({Qt::Key_End, Qt::Key_Space});
    EXPECT_EQ(w->Game().FBoard[4][2][2].Owner, TOwner::owPlayer1);
}

TEST(BoardKeys, NothingIsPlayedOnTheComputersTurn) {
    TKeyboardWindow w;
    ASSERT_TRUE(w.Active);
    // This entry makes player 1 a computer, so the game opens on a computer's turn with the cursor
    // still on the first cell, where Return would otherwise play.
    w->Game().SetPlayerEntry(1, "Robo*2");
    w->Game().StartButtonClick();
    ASSERT_TRUE(w->Game().FIsComputer[1]);
    w.Keys({Qt::Key_Return});
    EXPECT_EQ(w->Game().FBoard[1][1][1].Owner, TOwner::owEmpty);
}

TEST(BoardKeys, TheCursorIsDrawnWhileTheBoardHasTheFocusAndNotOnTheRulesPage) {
    TKeyboardWindow w;
    ASSERT_TRUE(w.Active);
    EXPECT_TRUE(w.RingOn({1, 1, 1}));
    w.Keys({Qt::Key_Right});
    EXPECT_FALSE(w.RingOn({1, 1, 1})) << "the old cell is drawn again";
    EXPECT_TRUE(w.RingOn({1, 1, 2}));

    // On both owners' tiles.
    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    w.Keys({Qt::Key_Return});
    EXPECT_TRUE(w.RingOn({1, 1, 2}));
    w.Keys({Qt::Key_Left, Qt::Key_Return});
    EXPECT_TRUE(w.RingOn({1, 1, 1}));
    w.Keys({Qt::Key_Right});
    EXPECT_TRUE(w.RingOn({1, 1, 2}));
    // Confirms that the second player's tile lies under the ring checked above; the first player's
    // is on the cell to its right.
    EXPECT_EQ(w->Game().FBoard[1][1][1].Owner, TOwner::owPlayer2);

    w->ui->cmdRules->setFocus();
    EXPECT_FALSE(w.RingOn({1, 1, 2})) << "gone with the focus";
    w.Board->setFocus();
    EXPECT_TRUE(w.RingOn({1, 1, 2}));

    w->ui->cmdRules->Click();
    ASSERT_TRUE(w->Game().FRulesMode);
    // Clicking the button may leave the focus elsewhere. With the board focused again, a missing
    // ring is due to the rules page and not to the lost focus.
    w.Board->setFocus();
    for (uint8_t q = 1; q <= 4; ++q)
        EXPECT_FALSE(w.RingOn({1, 1, q}));
    w.Keys({Qt::Key_Right, Qt::Key_Return});
    EXPECT_TRUE(w->Game().FRulesMode);
}

TEST(BoardKeys, TheCursorGoesOnFromWhereTheMousePlayed) {
    TKeyboardWindow w;
    ASSERT_TRUE(w.Active);
    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    // Blocks are 80 pixels apart and cells 34 wide, so 40 pixels into the block is its right
    // column and 5 pixels down its upper row.
    w->pbxMainMouseDown(238 + 80 * 2 + 40, 54 + 80 * 3 + 5); // block 3, 4, top right
    EXPECT_EQ(w->Game().FBoard[3][4][2].Owner, TOwner::owPlayer1);
    EXPECT_TRUE(w.RingOn({3, 4, 2}));
    EXPECT_FALSE(w.RingOn({1, 1, 1}));
    // The mouse left the cursor at column 5, row 6; one step right crosses into block 4, 4 at its
    // first cell.
    w.Keys({Qt::Key_Right, Qt::Key_Return});
    EXPECT_EQ(w->Game().FBoard[4][4][1].Owner, TOwner::owPlayer2);
}

TEST(BoardKeys, StartingAGameGivesTheBoardTheFocus) {
    TKeyboardWindow w;
    ASSERT_TRUE(w.Active);
    w->ui->cmdStart->setFocus();
    w.Keys({Qt::Key_Space});
    EXPECT_EQ(w->Game().FGameState, TGameState::gsPlaying);
    EXPECT_TRUE(w.Board->hasFocus());
}

// --- Tab order ---------------------------------------------------------------------

std::vector<std::string> TabCycle(TKeyboardWindow& W, Qt::KeyboardModifiers Modifiers, int Steps) {
    std::vector<std::string> names;
    // Each walk starts from the board, so its result does not depend on where the previous one
    // ended.
    W.Board->setFocus();
    for (int i = 0; i < Steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Modifiers);
        names.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return names;
}

TEST(TabOrder, RunsFromTheBoardThroughTheShownButtons) {
    TKeyboardWindow w;
    ASSERT_TRUE(w.Active);
    using Names = std::vector<std::string>;
    // Exit is disabled until a game runs, Start while it runs.
    EXPECT_EQ(TabCycle(w, Qt::NoModifier, 11),
              (Names{"cmdStart", "cmdRules", "cmdPlayer1", "cmdExchange", "cmdPlayer2", "cmdT0",
                     "cmdT1", "cmdT2", "cmdT3", "pbxMain", "cmdStart"}));
    // Shift walks the same ring backwards, so from the board the last button comes first.
    EXPECT_EQ(TabCycle(w, Qt::ShiftModifier, 3), (Names{"cmdT3", "cmdT2", "cmdT1"}));
    w->Game().StartButtonClick();
    EXPECT_EQ(TabCycle(w, Qt::NoModifier, 3), (Names{"cmdExit", "cmdRules", "cmdPlayer1"}));

    // The rules page hides the game's buttons and shows the examples.
    w->ui->cmdRules->Click();
    EXPECT_EQ(TabCycle(w, Qt::NoModifier, 9), (Names{"cmdRules", "cmdT0", "cmdT1", "cmdT2", "cmdT3",
                                                     "cmdEx1", "cmdEx3", "cmdEx2", "pbxMain"}));
}

} // namespace
