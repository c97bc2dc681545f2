// The Players dialog driven as a player would: choosing names from the
// list, typing, the buttons, the check box and the level bar, then OK or
// Cancel, with the slots and the roster checked afterwards.

#include "dialogs/Players.h"
#include "game/CbgGame.h"
#include "game/LevelNames.h"
#include "game/PlayerEntry.h"
#include "platform/MessageBox.h"
#include "store/Records.h"
#include "store/Roster.h"
#include "store/Windows1252.h"
#include "tests/support/BoxRecorder.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/NameComboBox.h"

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// Names in failure messages as text rather than bytes.
void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

namespace {

// Each test gets a fresh game, roster and dialog. The usual course is SetUpRoster, then Open for a
// slot, then Choose, Type and the buttons; what OK or Cancel did is read back from the game's slot
// entries and from RosterText, since the dialog's own edits stay provisional until OK.
class PlayersDialogTest : public testing::Test {
protected:
    // The roster as start-up leaves it, plus Extra (Windows-1252 entries).
    void SetUpRoster(const std::vector<std::string>& Extra = {}) {
        // An entry is a name, followed for a computer player by "*" and its level: "Computer*2"
        // plays at level 2, "Human" is a person. The second argument marks the entry as built-in.
        Roster.Add("Computer*2", true);
        Roster.Add("Human", true);
        for (const std::string& e : Extra)
            Roster.Add(e);
        Game.SetPlayerEntry(1, "Human");
        Game.SetPlayerEntry(2, "Computer*2");
    }
    void Open(uint8_t Slot) {
        // The slot must be set before the show, because the showing is what loads the caption, the
        // list and the slot's entry.
        Dialog.SetTag(Slot);
        Dialog.show();
    }
    void TearDown() override { Dialog.hide(); }

    // These finders look a child up by object name on each call and give null if the dialog has
    // none of that name.
    TNameComboBox* Name() const { return Dialog.findChild<TNameComboBox*>("cbxName"); }
    QCheckBox* Auto() const { return Dialog.findChild<QCheckBox*>("chkAuto"); }
    QSlider* Level() const { return Dialog.findChild<QSlider*>("scrLevel"); }
    QPushButton* Button(const char* Name) const { return Dialog.findChild<QPushButton*>(Name); }
    QLabel* Label(const char* Name) const { return Dialog.findChild<QLabel*>(Name); }

    // Opens the list and picks Text from it.
    void Choose(const QString& Text) {
        // Opening the list commits a name typed before, as it would for a player, so a Type
        // followed by a Choose keeps the typed name.
        Name()->showPopup();
        Name()->hidePopup();
        // Case counts here, since a list may hold both "zed" and "Zed". Of several identical items
        // the first is taken.
        const int index = Name()->findText(Text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << Text.toStdString();
        Name()->setCurrentIndex(index);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand.
        emit Name()->activated(index);
    }
    // Types Text over the whole name field, one key press a character.
    void Type(const QString& Text) {
        // With everything selected, the first character replaces the old name and the rest are
        // added behind it.
        Name()->lineEdit()->selectAll();
        for (const QChar c : Text) {
            // The line edit inserts the text the event carries, not its key code, so characters
            // such as "é" or "Ω" can be typed whatever the keyboard layout.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Name()->lineEdit(), &press);
        }
    }
    void LeaveName() {
        // Sends the event straight to the box, so the commit on leaving can be tested without an
        // active window or a real change of focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Name(), &out);
    }
    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < Name()->count(); ++i)
            items << Name()->itemText(i);
        return items;
    }
    // The roster in order, built-in entries marked with "!".
    std::string RosterText() const {
        std::string text;
        // Gives for example "Amy|Computer*2!|Human!", so one comparison checks order, level marks
        // and protection together.
        for (int i = 0; i < Roster.Count(); ++i)
            text += (i ? "|" : "") + Roster.Strings(i) + (Roster.IsBuiltIn(i) ? "!" : "");
        return text;
    }

    // Deleting asks first; here the answer is always yes.
    TBoxRecorder Boxes{TMessageAnswer::maYes};
    TCbgGame Game;
    TRoster Roster;
    // Built from Game and Roster, so it has to be declared after them; it is then also destroyed
    // before them.
    TDlgPlayers Dialog{Game, Roster};
};

TEST_F(PlayersDialogTest, OpensOnTheSlotsCurrentEntryWithTheSlotInTheCaption) {
    SetUpRoster({"Amy", "Zed*1"});
    Game.SetPlayerEntry(2, "Zed*1");
    Open(2);
    EXPECT_EQ(Dialog.windowTitle(), "Select Player #2");
    // The list shows names without their level marks, so "Zed*1" appears as "Zed".
    EXPECT_EQ(Items(), QStringList({"Amy", "Computer", "Human", "Zed"}));
    EXPECT_EQ(Name()->currentIndex(), 3);
    EXPECT_EQ(Name()->currentText(), "Zed");
    EXPECT_TRUE(Auto()->isChecked());
    // Levels 0 to 4 run backwards on the bar, at position 4 - level: level 1 stands at 3.
    EXPECT_EQ(Level()->value(), 3);
    Dialog.hide();

    // The same dialog is shown again for the other slot, so nothing of Zed's check box or level
    // may linger.
    Open(1);
    EXPECT_EQ(Dialog.windowTitle(), "Select Player #1");
    EXPECT_EQ(Name()->currentText(), "Human");
    EXPECT_FALSE(Auto()->isChecked());
    EXPECT_FALSE(Level()->isVisibleTo(&Dialog));
}

TEST_F(PlayersDialogTest, SelectsTheSlotsItemWhereListAndRosterOrderDiffer) {
    // "Ann B" sorts before "Ann*3" in the roster, but after "Ann" in the list.
    SetUpRoster({"Ann B", "Ann*3"});
    // A space sorts before "*", so the roster has "Ann B" first, while the list, without the
    // marks, has "Ann" first. Taking the roster's index for the list's would select "Ann B" here.
    Game.SetPlayerEntry(1, "Ann*3");
    Open(1);
    EXPECT_EQ(Name()->currentText(), "Ann");
    EXPECT_EQ(Name()->itemText(Name()->currentIndex()), "Ann");
    EXPECT_TRUE(Auto()->isChecked());
    EXPECT_EQ(Level()->value(), 1);
}

// A long roster with names that differ only in case or level mark: the
// list is the one that adding the names one by one after their equals
// gives, and every item still knows the entry it came from.
TEST_F(PlayersDialogTest, ALongRosterFillsTheListInNameOrderWithEqualsInRosterOrder) {
    // The fixed seed gives the same names on each run, so a failure can be repeated.
    std::mt19937 random(3);
    const std::string letters = "aAbB \xE9\xC9";
    std::vector<std::string> extra;
    for (int i = 0; i < 1500; ++i) {
        std::string name(1 + random() % 3, ' ');
        for (char& c : name)
            c = letters[random() % letters.size()];
        // The first and last characters become the same letter, a to c. Just the middle of a
        // three-character name still comes from the letters above, so few distinct names arise and
        // equal ones are plentiful among the 1500.
        name.front() = name.back() = 'a' + char(random() % 3); // no stray spaces
        if (random() % 2)
            name += "*" + std::to_string(random() % 5);
        extra.push_back(name);
    }
    SetUpRoster(extra);
    QStringList expected;
    std::vector<std::string> keys;
    for (int i = 0; i < Roster.Count(); ++i) {
        const std::string key = EntryDisplayName(Roster.Strings(i));
        size_t at = 0;
        // Steps past equal keys as well as smaller ones, so a newcomer lands behind its equals:
        // with "a" and "b" present, another "a" goes in at 1. That is what keeps equal names in
        // roster order.
        while (at < keys.size() && TRoster::CompareText(keys[at], key) <= 0)
            ++at;
        keys.insert(keys.begin() + ptrdiff_t(at), key);
        // Inserted at the same index as the key, so both lists stay in step; the keys remain
        // Windows-1252 for the comparison while the list holds Unicode.
        expected.insert(qsizetype(at), FromWindows1252(key));
    }
    Open(1);
    EXPECT_EQ(Items(), expected);
    // Choosing the built-in names checks that an item still leads to its own entry once the list
    // has been reordered.
    for (const QString& item : {QStringLiteral("Human"), QStringLiteral("Computer")}) {
        Choose(item);
        EXPECT_EQ(Name()->currentText(), item);
    }
}

TEST_F(PlayersDialogTest, BuiltInNamesRefuseEditsAndDeletionButTheirLevelMoves) {
    SetUpRoster({"Amy"});
    Open(2);
    for (const QString builtIn : {"Human", "Computer"}) {
        Choose(builtIn);
        EXPECT_TRUE(Label("lblBuiltIn")->isVisibleTo(&Dialog));
        EXPECT_EQ(Label("lblBuiltIn")->text(), "This built-in name cannot be modified");
        EXPECT_FALSE(Auto()->isEnabled());
        EXPECT_FALSE(Button("cmdDelete")->isEnabled());
        // The field must ignore the keys altogether. Opening the list afterwards would commit a
        // name if one had been taken in unseen.
        Type("Bob");
        EXPECT_EQ(Name()->currentText(), builtIn);
        Name()->showPopup();
        Name()->hidePopup();
        EXPECT_TRUE(Items().contains(builtIn));
    }
    Choose("Amy");
    EXPECT_FALSE(Label("lblBuiltIn")->isVisibleTo(&Dialog));
    EXPECT_TRUE(Auto()->isEnabled());
    EXPECT_TRUE(Button("cmdDelete")->isEnabled());

    Choose("Computer");
    ASSERT_TRUE(Level()->isVisibleTo(&Dialog));
    Level()->setValue(LevelPosition(0)); // the strongest line-weight level
    Button("cmdOK")->click();
    // The new level is written into the built-in entry itself, which keeps its protection:
    // "Computer*2!" becomes "Computer*0!".
    EXPECT_EQ(Game.GetPlayerEntry(2), "Computer*0");
    EXPECT_EQ(RosterText(), "Amy|Computer*0!|Human!");
}

// Tick says whether the new player is made a computer. Entry is what slot and roster must hold
// afterwards, and its name has to be Ann, which the test types.
struct TNewPlayerCase {
    const char* Title;
    bool Tick;
    const char* Entry;
};

// gtest finds this through the type's namespace, so it must stay beside the type; without it a
// failing case would be printed as raw bytes.
void PrintTo(const TNewPlayerCase& Case, std::ostream* Out) {
    *Out << Case.Entry;
}

class NewPlayerTest : public PlayersDialogTest,
                      public testing::WithParamInterface<TNewPlayerCase> {};

TEST_P(NewPlayerTest, ReachesSlotAndRoster) {
    SetUpRoster();
    Open(1);
    Button("cmdNew")->click();
    EXPECT_EQ(Name()->currentText(), "(New Player)");
    // The new item is put at the top, out of name order; the roster has the entry in its sorted
    // place after OK.
    EXPECT_EQ(Items(), QStringList({"(New Player)", "Computer", "Human"}));
    EXPECT_FALSE(Auto()->isChecked());
    Type("Ann");
    if (GetParam().Tick) {
        Auto()->click();
        ASSERT_TRUE(Level()->isVisibleTo(&Dialog));
        // A player just made a computer starts at level 2, which is position 4 - 2 = 2. Moving to
        // position 0 then gives level 4, the "Ann*4" of the second case.
        EXPECT_EQ(Level()->value(), 2);
        // The weakest at the left end.
        Level()->setValue(std::string(GetParam().Entry) == "Ann*5" ? LevelPosition(ExpertLevel)
                                                                   : 0);
    }
    Button("cmdOK")->click();
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Game.GetPlayerEntry(1), GetParam().Entry);
    EXPECT_EQ(RosterText(), std::string(GetParam().Entry) + "|Computer*2!|Human!");
}

INSTANTIATE_TEST_SUITE_P(Cases, NewPlayerTest,
                         testing::Values(TNewPlayerCase{"Person", false, "Ann"},
                                         TNewPlayerCase{"EasyComputer", true, "Ann*4"},
                                         TNewPlayerCase{"ExpertComputer", true, "Ann*5"}),
                         [](const auto& Info) { return std::string(Info.param.Title); });

TEST_F(PlayersDialogTest, NameTypedWithNothingSelectedReachesTheSlotOnly) {
    SetUpRoster();
    // Zoe is in the slot but not in the roster, so the box shows her name with no item behind it.
    // Typing then has no entry to rename, and OK must not add one.
    Game.SetPlayerEntry(1, "Zoe");
    Open(1);
    EXPECT_EQ(Name()->currentIndex(), -1);
    EXPECT_EQ(Name()->currentText(), "Zoe");
    Type("Ann");
    Button("cmdOK")->click();
    EXPECT_EQ(Game.GetPlayerEntry(1), "Ann");
    EXPECT_EQ(RosterText(), "Computer*2!|Human!");
}

TEST_F(PlayersDialogTest, UnlistedSlotEntryStaysAsItWasOnOK) {
    SetUpRoster();
    // One entry without a level mark and one with: OK on an untouched dialog must write back
    // "Zed*3" whole, not the bare name the field shows.
    for (const char* entry : {"Zoe", "Zed*3"}) {
        Game.SetPlayerEntry(2, entry);
        Open(2);
        EXPECT_EQ(Name()->currentIndex(), -1);
        Button("cmdOK")->click();
        EXPECT_EQ(Game.GetPlayerEntry(2), entry);
    }
    EXPECT_EQ(RosterText(), "Computer*2!|Human!");
}

struct TDeleteCase {
    const char* Chosen;
    const char* SelectedAfter;
};

void PrintTo(const TDeleteCase& Case, std::ostream* Out) {
    *Out << Case.Chosen;
}

class DeleteTest : public PlayersDialogTest, public testing::WithParamInterface<TDeleteCase> {};

TEST_P(DeleteTest, SelectsTheNextItemOrTheOneBeforeTheLast) {
    // The list is Amy, Computer, Human, Zed. Deleting Amy moves the selection on to Computer; Zed
    // has nothing after him, so it falls back to Human.
    SetUpRoster({"Amy", "Zed"});
    Open(1);
    Choose(GetParam().Chosen);
    Button("cmdDelete")->click();
    EXPECT_FALSE(Items().contains(GetParam().Chosen));
    EXPECT_EQ(Name()->currentText(), GetParam().SelectedAfter);
    // An editable box can show a text that differs from its current item, so field, item and the
    // dialog's own idea of the name are checked separately.
    EXPECT_EQ(Name()->itemText(Name()->currentIndex()), GetParam().SelectedAfter);
    EXPECT_EQ(Dialog.CurrentName(), GetParam().SelectedAfter);
    Button("cmdOK")->click();
    // The roster is looked at after OK, when the deletion takes effect: four entries less one
    // leaves three.
    EXPECT_EQ(Roster.IndexOf(GetParam().Chosen), -1);
    EXPECT_EQ(Roster.Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteTest,
                         testing::Values(TDeleteCase{"Zed", "Human"},
                                         TDeleteCase{"Amy", "Computer"}),
                         [](const auto& Info) { return std::string(Info.param.Chosen); });

// The dialog with records: Amy beat Zed twice and drew once, Zed also
// played Human once and won.
class RecordsInDialogTest : public PlayersDialogTest {
protected:
    void SetUp() override {
        // The directory is new, so there is no file to read yet; this gives the records the path
        // that OK later saves them to.
        Records.Load(Dir.filePath("records.dat").toStdString());
        // wnPlayer1 means that the first name given won, and wnNone is a draw.
        for (const TWinner winner : {TWinner::wnPlayer1, TWinner::wnPlayer1, TWinner::wnNone})
            Records.Records.GameEnded("Amy", "Zed", winner);
        Records.Records.GameEnded("Zed", "Human", TWinner::wnPlayer1);
        Dialog.SetRecords(&Records);
        SetUpRoster({"Amy", "Zed*1"});
    }
    QTemporaryDir Dir;
    TRecordsFile Records;
};

TEST_F(RecordsInDialogTest, ShowsTheSelectedPlayersRecord) {
    Open(1);
    const struct {
        const char* Name;
        const char* Record;
    } Cases[] = {
        {"Amy", "2 won, 1 drawn, 0 lost"},
        {"Zed", "1 won, 1 drawn, 2 lost"},
        {"Human", "0 won, 0 drawn, 1 lost"},
        {"Computer", "0 won, 0 drawn, 0 lost"},
    };
    // Zed's line joins two opponents: two losses and a draw against Amy, and the win over Human.
    // Computer has played nothing and still gets a line of zeros.
    for (const auto& C : Cases) {
        Choose(C.Name);
        EXPECT_TRUE(Label("lblRecord")->isVisibleTo(&Dialog)) << C.Name;
        EXPECT_EQ(Label("lblRecord")->text(), C.Record) << C.Name;
    }
}

// A long record, with games abandoned, is shown whole.
TEST_F(RecordsInDialogTest, ShowsALongRecordWhole) {
    // Running through the four outcomes, 120 games add 30 of each to Amy's 2 wins and 1 draw,
    // hence 32, 31, 30 and 30.
    for (int game = 0; game < 120; ++game)
        Records.Records.GameEnded("Amy", "Zed", static_cast<TWinner>(game % 4));
    Open(1);
    Choose("Amy");
    const QLabel* record = Label("lblRecord");
    ASSERT_EQ(record->text(), "32 won, 31 drawn, 30 lost, 30 abandoned");
    EXPECT_LE(record->fontMetrics().horizontalAdvance(record->text()), record->width());

    // A computer's record keeps clear of the level bar and its labels.
    Choose("Zed");
    // Measures the text as drawn rather than the label, whose own width may reach further than its
    // words.
    const QRect drawn(record->pos(), QSize(record->fontMetrics().horizontalAdvance(record->text()),
                                           record->height()));
    for (const QWidget* other : Dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != record && other->isVisibleTo(&Dialog) && other->objectName() != "Bevel1") {
            EXPECT_FALSE(drawn.intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
}

TEST_F(RecordsInDialogTest, RenamingCarriesTheRecordAndOnlyOKKeepsIt) {
    Open(1);
    Choose("Zed");
    Type("Zora");
    // Commits the new name within the dialog, so that Cancel really has a rename to throw away.
    LeaveName();
    Button("cmdCancel")->click();
    EXPECT_EQ(Records.Records.Total("Zed").Lost, 2u);

    Open(1);
    Choose("Zed");
    Type("Zora");
    LeaveName();
    Button("cmdOK")->click();
    // Nothing may stay under the old name: the tally moves to Zora as it was, 1 won, 1 drawn and 2
    // lost.
    EXPECT_EQ(Records.Records.Total("Zed"), TTally{});
    EXPECT_EQ(Records.Records.Total("Zora"), (TTally{1, 1, 2, 0}));
    // Amy's side has to follow too, with her games against Zed now listed under Zora.
    EXPECT_EQ(Records.Records.Against("Amy", "Zora"), (TTally{2, 1, 0, 0}));
    // Saved at once, beside the roster.
    TRecordsFile Again;
    // A second object reads the file back, so this checks what is on disk and not what is in
    // memory.
    Again.Load(Dir.filePath("records.dat").toStdString());
    EXPECT_EQ(Again.Records.Total("Zora"), (TTally{1, 1, 2, 0}));
}

// A rename to another player's name would make one player of the two and
// add their records together: OK asks first, and No keeps the dialog open
// with nothing changed.
TEST_F(RecordsInDialogTest, RenamingOntoAnotherPlayerAsksBeforeMerging) {
    Open(1);
    Choose("Amy");
    // Typed in lower case, yet taken for the player Zed, whose name the question gives as the
    // roster spells it.
    Type("zed");
    {
        // Answers No in place of the fixture's Yes, and records the box for the checks below.
        const TBoxRecorder No(TMessageAnswer::maNo);
        Button("cmdOK")->click();
        ASSERT_EQ(No.Texts.size(), 1u);
        EXPECT_EQ(No.Texts[0], "Amy is renamed to Zed, the name of another player: the two become "
                               "one player, with their records added together. Rename Amy all "
                               "the same?");
        EXPECT_EQ(No.Kinds[0], TMessageKind::mkYesNoWarning);
    }
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(RosterText(), "Amy|Computer*2!|Human!|Zed*1");
    EXPECT_EQ(Records.Records.Total("Amy"), (TTally{2, 1, 0, 0}));
    const TBoxRecorder Yes(TMessageAnswer::maYes);
    Button("cmdOK")->click();
    EXPECT_EQ(Yes.Texts.size(), 1u);
    EXPECT_FALSE(Dialog.isVisible());
    // Amy's 2, 1, 0 and Zed's 1, 1, 2 make 3, 2, 2. The three games they played each other count
    // from both sides.
    EXPECT_EQ(Records.Records.Total("Zed"), (TTally{3, 2, 2, 0}));
    // A name changed only in case, or a new player's, is no merge: nothing to ask.
    Open(1);
    // Passes over both built-in names before adding Bo; the count of questions must stay at the
    // one asked for the merge.
    Choose("Human");
    Choose("Computer");
    Button("cmdNew")->click();
    Type("Bo");
    Button("cmdOK")->click();
    EXPECT_EQ(Yes.Texts.size(), 1u);
}

TEST_F(RecordsInDialogTest, DeletingAsksFirstAndNoKeepsThePlayer) {
    {
        const TBoxRecorder No(TMessageAnswer::maNo);
        Open(1);
        Choose("Amy");
        Button("cmdDelete")->click();
        ASSERT_EQ(No.Kinds, std::vector<TMessageKind>{TMessageKind::mkYesNoWarning});
        EXPECT_EQ(No.Texts[0], "Delete Amy from the players, with the record of their games?");
        EXPECT_TRUE(Items().contains("Amy"));
        // OK after a refused deletion must leave the record alone, which shows that the No was not
        // just a matter of the list.
        Button("cmdOK")->click();
        EXPECT_EQ(Records.Records.Total("Amy").Won, 2u);
    }
    const TBoxRecorder Yes(TMessageAnswer::maYes);
    Open(1);
    Choose("Amy");
    Button("cmdDelete")->click();
    EXPECT_FALSE(Items().contains("Amy"));
    Button("cmdOK")->click();
    EXPECT_EQ(Records.Records.Total("Amy"), TTally{});
    // Zed keeps the games he lost to Amy.
    EXPECT_EQ(Records.Records.Against("Zed", "Amy"), (TTally{0, 1, 2, 0}));
}

// The test chooses "Bob" from the list, so each Entry has to be that name with some level mark
// behind it.
struct TLevelCase {
    const char* Title;
    const char* Entry;
    int Position; // of the bar: 4 - level, and 5 for the Expert
    const char* Name;
};

void PrintTo(const TLevelCase& Case, std::ostream* Out) {
    *Out << Case.Entry;
}

class LevelTest : public PlayersDialogTest, public testing::WithParamInterface<TLevelCase> {};

TEST_P(LevelTest, ComputerEntryShowsItsLevelOnTheBar) {
    SetUpRoster({GetParam().Entry});
    Open(1);
    Choose("Bob");
    // The "*" alone makes an entry a computer's, whatever follows it: "Bob*" and "Bob*x" both tick
    // the box and show level 2, while "Bob*3" stands at 4 - 3 = 1, Easy.
    EXPECT_TRUE(Auto()->isChecked());
    EXPECT_TRUE(Level()->isVisibleTo(&Dialog));
    EXPECT_EQ(Level()->value(), GetParam().Position);
    EXPECT_EQ(Label("lblLevel")->text(), GetParam().Name);
}

// A level that is no digit 0..6 plays as level 2, and is shown so.
INSTANTIATE_TEST_SUITE_P(Cases, LevelTest,
                         testing::Values(TLevelCase{"Level_x", "Bob*x", 2, "Medium"},
                                         TLevelCase{"Level_empty", "Bob*", 2, "Medium"},
                                         TLevelCase{"Level_7", "Bob*7", 2, "Medium"},
                                         TLevelCase{"Level_0", "Bob*0", 4, "Hardest"},
                                         TLevelCase{"Level_4", "Bob*4", 0, "Easiest"},
                                         TLevelCase{"Level_3", "Bob*3", 1, "Easy"},
                                         TLevelCase{"Level_5", "Bob*5", 5, "Expert"},
                                         TLevelCase{"Level_6", "Bob*6", 6, "Perfect"},
                                         TLevelCase{"Level_8", "Bob*8", 2, "Medium"}),
                         [](const auto& Info) { return std::string(Info.param.Title); });

// Every level of the table has a tick and its name centred under it, in
// the table's order and without overlapping the next; the built-in Computer
// is named like any other.
TEST_F(PlayersDialogTest, TheBarNamesEveryLevelAtItsTick) {
    SetUpRoster();
    Open(2);
    Choose("Computer");
    EXPECT_EQ(Label("lblLevel")->text(), "Medium");
    const auto levels = LevelsWeakestFirst();
    // One stop for each level, so that position i belongs to levels[i] in the loop below.
    ASSERT_EQ(Level()->maximum() - Level()->minimum() + 1, int(levels.size()));
    // Describes the bar to its style, which can then tell where the handle would be at a given
    // position without the real bar being moved.
    QStyleOptionSlider option;
    option.initFrom(Level());
    option.orientation = Qt::Horizontal;
    option.minimum = Level()->minimum();
    option.maximum = Level()->maximum();
    // Starts left of the form's edge, so the first name may begin at 0.
    int lastRight = -1;
    for (size_t i = 0; i < levels.size(); ++i) {
        const QLabel* tick = Label(QStringLiteral("lblTick%1").arg(i).toLatin1().constData());
        ASSERT_NE(tick, nullptr) << i;
        EXPECT_TRUE(tick->isVisibleTo(&Dialog));
        EXPECT_EQ(tick->text(), levels[i].Wording);
        option.sliderPosition = option.sliderValue = int(i);
        const QRect handle = Level()->style()->subControlRect(QStyle::CC_Slider, &option,
                                                              QStyle::SC_SliderHandle, Level());
        // The style answers in the bar's own coordinates, while the labels lie in the dialog's, so
        // the bar's x is added.
        const int tickX = Level()->x() + handle.center().x();
        // One pixel is allowed for the rounding of the two centres.
        EXPECT_LE(std::abs(tick->geometry().center().x() - tickX), 1) << levels[i].Wording;
        EXPECT_GT(tick->x(), lastRight) << levels[i].Wording;
        lastRight = tick->geometry().right();
    }
    // A person has no level, so the names under the bar go together with it.
    Choose("Human");
    EXPECT_FALSE(Label("lblTick0")->isVisibleTo(&Dialog));
    EXPECT_FALSE(Label("lblLevel")->isVisibleTo(&Dialog));
}

// From the name box Tab reaches the bar past the check box, the arrows move
// it and its name follows; Return in the name box presses OK.
TEST_F(PlayersDialogTest, TheBarAndOKAnswerTheKeyboard) {
    SetUpRoster({"Zed*2"});
    Open(2);
    Dialog.activateWindow();
    // Focus and Tab work in an active window, so nothing below means anything before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    Choose("Zed");
    Name()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Auto());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Level());
    QTest::keyClick(Level(), Qt::Key_Right);
    // Zed*2 starts at position 2. One step right is 3, level 1, Hard; the two steps left further
    // down end at 1, level 3, Easy, which is the "Zed*3" in the slot at the end.
    EXPECT_EQ(Level()->value(), 3);
    EXPECT_EQ(Label("lblLevel")->text(), "Hard");
    EXPECT_EQ(QApplication::focusWidget(), Level());
    QTest::keyClick(Level(), Qt::Key_Left);
    QTest::keyClick(Level(), Qt::Key_Left);
    EXPECT_EQ(Label("lblLevel")->text(), "Easy");

    Name()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Game.GetPlayerEntry(2), "Zed*3");
}

// The player in the other seat, edited in this seat's dialog, plays on as
// edited: at its new level and under its new name.
TEST_F(PlayersDialogTest, EditsOfTheOtherSeatsPlayerReachThatSeat) {
    const struct {
        const char* What;
        const char* Name; // typed over Bob's, or none
        // Level is the level to set; Seat2 and Roster are what must result. In the last two cases
        // Bob's entry gives way to Rob's rather than staying beside it.
        uint8_t Level;
        const char* Seat2;
        const char* Roster;
    } Cases[] = {
        {"a new level", nullptr, 1, "Bob*1", "Bob*1|Computer*2!|Human!"},
        {"a new name", "Rob", ExpertLevel, "Rob*5", "Computer*2!|Human!|Rob*5"},
        {"both", "Rob", 3, "Rob*3", "Computer*2!|Human!|Rob*3"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        // All cases share one fixture, so the roster is emptied first or the entries of the case
        // before would still be there.
        Roster.Clear();
        SetUpRoster({"Bob*5"});
        Game.SetPlayerEntry(2, "Bob*5");
        Open(1);
        Choose("Bob");
        if (C.Name)
            Type(C.Name);
        Level()->setValue(LevelPosition(C.Level));
        // Slot 1 ends on Human again, so whatever reaches seat 2 comes from the edit to Bob and
        // not from choosing him here.
        Choose("Human");
        Button("cmdOK")->click();
        EXPECT_EQ(Game.GetPlayerEntry(1), "Human");
        EXPECT_EQ(Game.GetPlayerEntry(2), C.Seat2);
        // The level the game plays at has to change as well as the entry's text.
        EXPECT_EQ(Game.FLevel[2], C.Level);
        EXPECT_EQ(RosterText(), C.Roster);
    }
}

TEST_F(PlayersDialogTest, CancelChangesNothing) {
    SetUpRoster({"Amy"});
    Open(1);
    // A new player, a name, a tick and a deletion are all pending when Cancel comes, and none may
    // reach the slot or the roster.
    Button("cmdNew")->click();
    Type("Ann");
    Auto()->click();
    Choose("Amy");
    Button("cmdDelete")->click();
    Button("cmdCancel")->click();
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Game.GetPlayerEntry(1), "Human");
    EXPECT_EQ(RosterText(), "Amy|Computer*2!|Human!");
    // The next showing starts from the roster again.
    Open(1);
    // Ann is gone and Amy is back, so the list was filled afresh and not kept from the cancelled
    // showing.
    EXPECT_EQ(Items(), QStringList({"Amy", "Computer", "Human"}));
}

TEST_F(PlayersDialogTest, TypedNameIsCommittedWhenTheListOpensOrTheFocusLeaves) {
    SetUpRoster({"Amy", "Zed"});
    Open(1);
    Choose("Amy");
    Type("Ann");
    Name()->showPopup();
    Name()->hidePopup();
    // Renamed in its place, not moved.
    EXPECT_EQ(Items(), QStringList({"Ann", "Computer", "Human", "Zed"}));

    // Typing the name of another item renames; it does not pick that item.
    Type("Zed");
    LeaveName();
    // Still the first item, now called Zed, and not the other Zed at index 3. It also stays ahead
    // of Computer, so a rename does not sort the list again.
    EXPECT_EQ(Name()->currentIndex(), 0);
    EXPECT_EQ(Items(), QStringList({"Zed", "Computer", "Human", "Zed"}));
}

TEST_F(PlayersDialogTest, NamesEqualButForCaseCollapseOnOK) {
    SetUpRoster({"Amy", "Bea", "Zed"});
    Open(1);
    Choose("Amy");
    Type("zed");
    // Choosing Bea commits "zed" for Amy first, so two renames are pending when OK is pressed.
    Choose("Bea");
    Type("human");
    // Any question on the way is answered Yes by the fixture's recorder. Bea's item is the
    // selected one, so the slot gets "human", spelt as typed.
    Button("cmdOK")->click();
    EXPECT_EQ(Game.GetPlayerEntry(1), "human");
    // The first of equal names wins; a built-in one keeps its protection.
    EXPECT_EQ(RosterText(), "Computer*2!|human!|zed");
}

TEST_F(PlayersDialogTest, NamesAreWindows1252InTheRoster) {
    // Byte E9 is "é" in Windows-1252, so the list must show the name in Unicode for Choose to find
    // it.
    SetUpRoster({"Ren\xE9"});
    Open(1);
    Choose(QString::fromUtf8("René"));
    Type(QString::fromUtf8("Zoë €5 Ω"));
    Button("cmdOK")->click();
    // "ë" becomes EB and "€" becomes 80, while "Ω" has no place in Windows-1252 and turns into
    // "?". The literal is split because a hex escape would otherwise take the 5 as one more digit.
    EXPECT_EQ(Game.GetPlayerEntry(1), "Zo\xEB \x80"
                                      "5 ?");
    EXPECT_EQ(Roster.IndexOf("Zo\xEB \x80"
                             "5 ?"),
              2);
}

TEST_F(PlayersDialogTest, NameFieldRefusesTheLevelMarkAndLineBreaks) {
    SetUpRoster();
    Open(1);
    Button("cmdNew")->click();
    // The "*" is dropped and the rest kept. Were it let through, the entry "A*0" would read as a
    // computer named A at level 0.
    Type("A*0");
    // Goes in as one piece, as a paste would, and is refused whole: neither B nor C gets into the
    // field.
    Name()->lineEdit()->insert("B\nC");
    EXPECT_EQ(Name()->currentText(), "A0");
    Button("cmdOK")->click();
    EXPECT_EQ(Game.GetPlayerEntry(1), "A0");
}

// The field takes a name as long as the files keep, and refuses what would
// make it longer whole, rather than cutting it.
TEST_F(PlayersDialogTest, NameFieldHoldsTheLongestNameTheFilesKeepAndCutsNothing) {
    SetUpRoster();
    Open(1);
    Button("cmdNew")->click();
    // Exactly at the limit, so this must go in, while one character more must not.
    const QString longest(MaxNameLength, u'x');
    Name()->lineEdit()->selectAll();
    Name()->lineEdit()->insert(longest);
    EXPECT_EQ(Name()->currentText(), longest);
    Name()->lineEdit()->insert("y");
    EXPECT_EQ(Name()->currentText(), longest);
    Name()->lineEdit()->selectAll();
    // Replaces the whole selection with a text one character too long. The refusal has to leave
    // the selected name standing, not an empty field.
    Name()->lineEdit()->insert(QString(MaxNameLength + 1, u'z'));
    EXPECT_EQ(Name()->currentText(), longest);
    Button("cmdOK")->click();
    EXPECT_EQ(Game.GetPlayerEntry(1), longest.toStdString());
}

// A main window whose player button cannot be drawn.
class TFailingWindow : public TCbgGame, public TNullView {
public:
    // Makes the object its own view, so the game's request to draw a player's name ends up in the
    // throwing override below.
    TFailingWindow() { SetView(this); }
    // The view half is destroyed before the game half, so the game must let go of it first.
    ~TFailingWindow() override { SetView(nullptr); }
    void DrawPlayerName(uint8_t, const std::string&, const std::string&) override {
        throw std::runtime_error("DrawText: font not loaded");
    }
};

TEST(PlayersDialogFailure, OKReportsAFailingSlotAndStillCloses) {
    TFailingWindow window;
    TRoster roster;
    roster.Add("Human", true);
    TDlgPlayers dialog(window, roster);
    std::vector<std::string> boxes;
    // The hook holds a reference to boxes and stays set beyond this test unless removed, hence the
    // reset before the checks.
    SetMessageBoxHook([&](TMessageKind, const std::string&, const std::string& Text) {
        boxes.push_back(Text);
        return TMessageAnswer::maOK;
    });
    dialog.SetTag(1);
    dialog.show();
    dialog.findChild<QPushButton*>("cmdOK")->click();
    // Lets anything OK has queued run before the outcome is checked.
    QCoreApplication::processEvents();
    SetMessageBoxHook({});
    EXPECT_FALSE(dialog.isVisible());
    // Exactly one box, with the exception's own words: the error must neither escape from the
    // click nor keep the dialog open.
    EXPECT_EQ(boxes, std::vector<std::string>{"DrawText: font not loaded"});
}

} // namespace
