/*
 * Checks what a screen reader is told about the game window: roles, names, states, actions and
 * change events of its buttons, player panels, board table and result text. The tests drive a
 * window of their own through the game object, key presses or accessible actions, then compare the
 * interfaces Qt hands out with the game's state. TEventLog takes over the window's event sink, so
 * it is created after any setup whose events do not matter and before the step under test.
 */
#include "a11y/Accessibility.h"
#include "controls/PaintBox.h"
#include "controls/VelButton.h"
#include "play/BoardKeyboard.h"
#include "tests/window/GameWindow.h"
#include "ui_FormCBG.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

QAccessibleInterface* Of(QObject* Object) {
    return QAccessible::queryAccessibleInterface(Object);
}

// A null interface gives a visible placeholder, so a comparison fails with readable text instead
// of crashing.
QString Name(QAccessibleInterface* I) {
    return I ? I->text(QAccessible::Name) : QString("<none>");
}

QStringList Actions(QAccessibleInterface* I) {
    return I->actionInterface() ? I->actionInterface()->actionNames() : QStringList();
}

// The events the window sends, as "event: name of its target".
struct TEventLog {
    // The sink appends to this very object, so a copy of the log would not receive later events.
    explicit TEventLog(TFormCBG& Form) {
        Form.AccessibleEvents->Listening = [] { return true; };
        Form.AccessibleEvents->Sink = [this](QAccessibleEvent& E) {
            // The name is read while the event is delivered, so an entry keeps the name of that
            // moment even if its target is renamed later. The type is written in hexadecimal
            // without a prefix: an Alert (0x0002) on the result becomes "2: Result".
            Events.push_back(QString("%1: %2")
                                 .arg(int(E.type()), 0, 16)
                                 .arg(Name(E.accessibleInterface()))
                                 .toStdString());
        };
        Form.AccessibleEvents->Update(); // the first look only records
    }
    // Must format exactly as the sink does, because Has compares whole strings. Inside this struct
    // the name hides the free function Of.
    static std::string Of(QAccessible::Event Type, const QString& Target) {
        return QString("%1: %2").arg(int(Type), 0, 16).arg(Target).toStdString();
    }
    // One match anywhere is enough; neither the order nor the number of events is checked.
    bool Has(QAccessible::Event Type, const QString& Target) const {
        return std::find(Events.begin(), Events.end(), Of(Type, Target)) != Events.end();
    }
    std::vector<std::string> Events;
};

// Starts a game against Bob that player 1 wins with a block line.
void PlayToAWin(TFormCBG& Form) {
    Form.Game().SetPlayerEntry(2, "Bob");
    Form.Game().StartButtonClick();
    // Player 1 takes three cells of block 1, 1 while the three replies stay elsewhere, so the move
    // to 1, 1, 4 below is the one that completes the block and ends the game.
    for (const auto& [mine, theirs] : {std::pair{TCellPos{1, 1, 1}, TCellPos{4, 4, 4}},
                                       {TCellPos{1, 1, 2}, TCellPos{4, 4, 3}},
                                       {TCellPos{1, 1, 3}, TCellPos{3, 4, 4}}}) {
        Form.Game().HumanMove(mine);
        Form.Game().HumanMove(theirs);
    }
    Form.Game().HumanMove(TCellPos{1, 1, 4});
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(Form.Game().FGameState, TGameState::gsOver);
}

TEST(AccessibleButtons, SayWhatTheyDoAndWhetherTheyAreOn) {
    TGameWindow w;
    struct Case {
        const char* Object;
        const char* Name;
        bool Checkable;
    };
    const Case cases[] = {
        {"cmdStart", "Start", false},
        {"cmdExit", "Exit", false},
        {"cmdRules", "Rules", true},
        {"cmdExchange", "Swap players", false},
        {"cmdT0", "Shapes tile set", true},
        {"cmdT1", "Card suits tile set", true},
        {"cmdT2", "Fruit tile set", true},
        {"cmdT3", "Weather tile set", true},
        {"cmdEx1", "Block lines example", true},
        {"cmdEx2", "Picture lines example", true},
        {"cmdEx3", "Position lines example", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Object);
        // A button missing under this name gives a null interface as well, so the assertion below
        // stops the test before button is dereferenced.
        auto* button = w->findChild<TVelButton*>(c.Object);
        QAccessibleInterface* i = Of(button);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), QAccessible::Button);
        EXPECT_EQ(Name(i), c.Name);
        // Qt keeps the state flags in one-bit fields of an integer; bool() gives both sides the
        // same type.
        EXPECT_EQ(bool(i->state().checkable), c.Checkable);
        EXPECT_EQ(bool(i->state().checked), c.Checkable && button->Checked());
        EXPECT_EQ(bool(i->state().disabled), !button->Enabled());
        // The press action must be offered exactly while the button is enabled, not merely refused
        // when it is tried.
        EXPECT_EQ(Actions(i).contains(QAccessibleActionInterface::pressAction()),
                  button->Enabled());
    }
    // Tile-set buttons carry their set's name as a tooltip too.
    EXPECT_EQ(w->ui->cmdT2->toolTip(), "Fruit tile set");
    EXPECT_EQ(Of(w->ui->cmdT0)->text(QAccessible::Description), "Shapes tile set");
}

TEST(AccessibleButtons, PressActionsClickAsTheMouseDoes) {
    TGameWindow w;
    w->Game().SetPlayerEntry(2, "Bob");
    QAccessibleInterface* start = Of(w->ui->cmdStart);
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w->Game().FGameState, TGameState::gsPlaying);

    QAccessibleInterface* fruit = Of(w->ui->cmdT2);
    ASSERT_FALSE(fruit->state().checked);
    fruit->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(fruit->state().checked);
    // The fruit set of cmdT2 is bit 2 of FTileSets, mask 1 << 2 = 4.
    EXPECT_TRUE(w->FTileSets & (1u << 2));

    // Start is disabled during a game: its press does nothing.
    w->Game().HumanMove(TCellPos{1, 1, 1});
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The cell taken before the press must still belong to player 1, which shows that the press
    // left the running game alone.
    EXPECT_EQ(w->Game().FBoard[1][1][1].Owner, TOwner::owPlayer1);
}

TEST(AccessiblePanels, NameTheSlotThePlayerAndWhoseTurnItIs) {
    TGameWindow w;
    // A star and a level after the name make the slot a computer: "Ann*1" is told as Ann,
    // computer, Hard and "Max*5" below as Max, computer, Expert. An entry without a star is a
    // person.
    w->Game().SetPlayerEntry(1, "Ann*1");
    w->Game().SetPlayerEntry(2, "Bob");
    QAccessibleInterface* p1 = Of(w->ui->cmdPlayer1);
    QAccessibleInterface* p2 = Of(w->ui->cmdPlayer2);
    EXPECT_EQ(p1->role(), QAccessible::Button);
    EXPECT_EQ(Name(p1), "Player 1: Ann, computer, Hard");
    EXPECT_EQ(Name(p2), "Player 2: Bob, person");
    w->Game().SetPlayerEntry(1, "Max*5");
    // p1 was obtained before this change, so an interface has to give the current name at each
    // call, not the one it was created with.
    EXPECT_EQ(Name(p1), "Player 1: Max, computer, Expert");

    TEventLog log(*w);
    w->Game().SetPlayerEntry(1, "Ann");
    w->Game().StartButtonClick();
    // Update is not called here: changing the entry and starting the game have to bring the events
    // by themselves.
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, "Player 1: Ann, person"));
    // Log entries hold the target's name, so a changed description is looked up under the panel's
    // name too; its text is checked separately.
    EXPECT_TRUE(log.Has(QAccessible::DescriptionChanged, "Player 1: Ann, person"));
    EXPECT_EQ(p1->text(QAccessible::Description), "To move");
    EXPECT_EQ(p2->text(QAccessible::Description), "Waiting");
    w->Game().HumanMove(TCellPos{1, 1, 1});
    EXPECT_EQ(p1->text(QAccessible::Description), "Waiting");
    EXPECT_EQ(p2->text(QAccessible::Description), "To move");
    EXPECT_TRUE(log.Has(QAccessible::DescriptionChanged, "Player 2: Bob, person"));
}

// The window on the screen with the board holding the focus.
struct TFocusedBoard : TGameWindow {
    // The window has to be active before the board can really hold the focus. Fatal assertions
    // cannot be used in a constructor, so the outcome is kept in Active for the tests to assert.
    TFocusedBoard() {
        Form->show();
        Form->activateWindow();
        Active = QTest::qWaitForWindowActive(Form.get());
        Form->ui->pbxMain->setFocus();
        Board = Of(Form->ui->pbxMain);
        Table = Board ? Board->tableInterface() : nullptr;
    }
    bool Active = false;
    QAccessibleInterface* Board = nullptr;
    QAccessibleTableInterface* Table = nullptr;
};

TEST(AccessibleBoard, IsATableOfNamedCells) {
    TFocusedBoard w;
    ASSERT_TRUE(w.Active);
    ASSERT_NE(w.Table, nullptr);
    EXPECT_EQ(w.Board->role(), QAccessible::Table);
    // 4 x 4 blocks of 2 x 2 cells make 64 children, laid out as 8 rows of 8.
    EXPECT_EQ(w.Board->childCount(), 64);
    EXPECT_EQ(w.Table->rowCount(), 8);
    EXPECT_EQ(w.Table->columnCount(), 8);

    // The first index is the block's column, the second its row and the third the cell within it.
    // Here the column is (2 - 1) * 2 = 2 and the row (3 - 1) * 2 = 4, the first case below.
    w->Game().FBoard[2][3][1].Picture = 4;
    // The picture number on the board leads through FPictureTiles to the spoken picture: 4 gives
    // {0, 3}, the star, and 1 gives {3, 0}, the sun.
    w->FPictureTiles[4] = TPictureTile{0, 3};
    w->Game().FBoard[4][4][4].Picture = 1;
    w->FPictureTiles[1] = TPictureTile{3, 0};
    w->Game().FBoard[4][4][4].Owner = TOwner::owPlayer2;
    struct Case {
        int Row, Column;
        const char* Name;
    };
    const Case cases[] = {
        {4, 2, "Block 2, 3, top left: star, empty"},
        {7, 7, "Block 4, 4, bottom right: sun, player 2"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* cell = w.Table->cellAt(c.Row, c.Column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Name(cell), c.Name);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), w.Board);
        // Children are numbered row by row: row 4, column 2 is child 4 * 8 + 2 = 34.
        EXPECT_EQ(w.Board->indexOfChild(cell), c.Row * 8 + c.Column);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.Row);
        // Its place on the screen leads back to it.
        EXPECT_EQ(w.Board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    // Cells off the board: an empty cell that is no child of the board,
    // never none, which the accessibility bridge would read through.
    for (const auto& [row, column] : {std::pair{8, 0}, {99, 99}, {-1, -1}, {0, -1}}) {
        SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(column));
        // Row 8 is the first one past the board and would be child 8 * 8 + 0 = 64, one too many;
        // {0, -1} is outside by its column alone.
        QAccessibleInterface* none = w.Table->cellAt(row, column);
        ASSERT_NE(none, nullptr);
        ASSERT_NE(none->tableCellInterface(), nullptr);
        EXPECT_EQ(none->tableCellInterface()->columnExtent(), 0);
        EXPECT_FALSE(none->tableCellInterface()->isSelected());
        EXPECT_EQ(Name(none), "");
        EXPECT_EQ(w.Board->indexOfChild(none), -1);
    }
}

TEST(AccessibleBoard, TheCursorsCellIsTheFocusedChildAndItsPressPlays) {
    TFocusedBoard w;
    ASSERT_TRUE(w.Active);
    TEventLog log(*w);
    // Interfaces are compared as pointers, so the same cell has to give the same object at each
    // call.
    EXPECT_EQ(w.Board->focusChild(), w.Table->cellAt(0, 0));
    EXPECT_TRUE(w.Table->cellAt(0, 0)->state().focused);

    QTest::keyClick(w->ui->pbxMain, Qt::Key_Down);
    QAccessibleInterface* below = w.Table->cellAt(1, 0);
    EXPECT_EQ(w.Board->focusChild(), below);
    EXPECT_FALSE(w.Table->cellAt(0, 0)->state().focused);
    EXPECT_TRUE(log.Has(QAccessible::Focus, Name(below)));

    // Press on a cell plays it, with the cursor moving there.
    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    // Row 5, column 6 is the lower left cell of the block in column 4, row 3, hence
    // FBoard[4][3][3] below.
    QAccessibleInterface* cell = w.Table->cellAt(5, 6);
    // Kept because the press renames the cell. The focus event is expected under this old name, so
    // the cursor must move there before the cell is taken.
    const QString before = Name(cell);
    ASSERT_TRUE(before.endsWith("empty"));
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w->Game().FBoard[4][3][3].Owner, TOwner::owPlayer1);
    EXPECT_TRUE(Name(cell).endsWith("player 1"));
    EXPECT_EQ(w.Board->focusChild(), cell);
    EXPECT_TRUE(log.Has(QAccessible::NameChanged, Name(cell)));
    EXPECT_TRUE(log.Has(QAccessible::Focus, before));
    // Nothing on the rules page.
    w->ui->cmdRules->Click();
    w.Table->cellAt(0, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // This cell is row 0, column 0 and still free, so a press that went through would have given
    // it an owner.
    EXPECT_EQ(w->Game().FBoard[1][1][1].Owner, TOwner::owEmpty);
}

TEST(AccessibleResult, IsReadableTextAndAResultIsTold) {
    TGameWindow w;
    QAccessibleInterface* window = Of(w.Form.get());
    // The result is taken as the window's last child, a place that indexOfChild must confirm
    // below.
    QAccessibleInterface* result = window->child(window->childCount() - 1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->role(), QAccessible::StaticText);
    EXPECT_EQ(window->indexOfChild(result), window->childCount() - 1);
    ASSERT_NE(result->textInterface(), nullptr);
    EXPECT_EQ(result->textInterface()->characterCount(), 0);

    TEventLog log(*w);
    PlayToAWin(*w);
    const QString text = QString::fromStdString(w->Game().FStatusText);
    // Without this check, two empty texts would compare equal and the test would pass with no
    // result shown.
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(result->textInterface()->text(0, result->textInterface()->characterCount()), text);
    EXPECT_EQ(result->text(QAccessible::Value), text);
    EXPECT_TRUE(log.Has(QAccessible::TextUpdated, "Result"));
    EXPECT_TRUE(log.Has(QAccessible::ValueChanged, "Result"));
    EXPECT_TRUE(log.Has(QAccessible::Alert, "Result"));
}

// A result belongs to its game: a new game, or the same one reopened by
// undo, gives the screen reader no result until it ends again.
TEST(AccessibleResult, GoesWithTheGameItBelongsTo) {
    // The ways of leaving a finished game; each runs on a fresh window.
    const std::pair<const char*, void (*)(TFormCBG&)> Cases[] = {
        {"Start", [](TFormCBG& F) { F.Game().StartButtonClick(); }},
        {"undo", [](TFormCBG& F) { F.Game().Undo(); }},
    };
    for (const auto& [What, Leave] : Cases) {
        TGameWindow w;
        QAccessibleInterface* window = Of(w.Form.get());
        QAccessibleInterface* result = window->child(window->childCount() - 1);
        PlayToAWin(*w);
        ASSERT_GT(result->textInterface()->characterCount(), 0) << What;
        // Created after the win, so its first look records the result as already known and only
        // its removal counts as a change.
        TEventLog log(*w);
        Leave(*w);
        ASSERT_EQ(w->Game().FGameState, TGameState::gsPlaying) << What;
        // Compares the window with the last look now, so the checks do not depend on Leave having
        // sent the events already.
        w->AccessibleEvents->Update();
        EXPECT_EQ(result->textInterface()->characterCount(), 0) << What;
        EXPECT_EQ(result->text(QAccessible::Value), QString()) << What;
        EXPECT_TRUE(log.Has(QAccessible::TextUpdated, "Result")) << What;
    }
}

} // namespace
