// The statistics window: the records as a table of player and opponent
// rows, and clearing one pair's games or all of them, each only after yes,
// with the file written at once.

#include "dialogs/Statistics.h"
#include "game/GameValues.h"
#include "platform/MessageBox.h"
#include "store/Records.h"
#include "tests/support/BoxRecorder.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StatisticsTest : public testing::Test {
protected:
    // Load is given a path in a fresh temporary folder where no file exists yet, so the records
    // start out empty. It is also the only place the path is handed over: what a later clearing
    // writes lands where Saved() reads.
    void SetUp() override {
        Records.Load(Path().toStdString());
        for (const TWinner winner :
             {TWinner::wnPlayer1, TWinner::wnPlayer1, TWinner::wnNone, TWinner::wnAbandoned})
            Records.Records.GameEnded("Amy", "Zed", winner);
        // Windows-1252 in the records, Unicode on the screen; Amy wins.
        Records.Records.GameEnded("J\xf6rg", "Amy", TWinner::wnPlayer2);
        // The dialog was built together with the fixture, before any game was counted, so its
        // table has to be filled again here.
        Dialog.Fill();
    }
    QString Path() const { return Dir.filePath("records.dat"); }
    // The lookup goes by object name and gives null when no child has it, so renaming the widget
    // in the dialog breaks these tests.
    QTableWidget* Table() const { return Dialog.findChild<QTableWidget*>("tblRecords"); }
    QPushButton* Button(const char* Name) const { return Dialog.findChild<QPushButton*>(Name); }
    // Each row as "player|opponent|won|drawn|lost|abandoned".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < Table()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < Table()->columnCount(); ++c)
                cells << Table()->item(r, c)->text();
            rows.push_back(cells.join('|').toStdString());
        }
        return rows;
    }
    // A missing file gives "(none)", which keeps it apart from a file that was written but is
    // empty.
    std::string Saved() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    }

    // The order matters: Dialog works on Records and so must come after it, and Dir, destroyed
    // last, keeps the folder in place while the other two exist.
    QTemporaryDir Dir;
    TRecordsFile Records;
    TDlgStatistics Dialog{Records};
};

TEST_F(StatisticsTest, ShowsOneRowForEachPlayerAndOpponent) {
    // Five games make four rows, since each pair is listed from both sides. Amy's two wins, one
    // draw and one abandoned game against Zed read 2|1|0|1 in her row and 0|1|2|1 in his.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Amy|J\u00f6rg|1|0|0|0", "Amy|Zed|2|1|0|1",
                                                "J\u00f6rg|Amy|0|0|1|0", "Zed|Amy|0|1|2|1"}));
    EXPECT_FALSE(Button("cmdClearRow")->isEnabled()) << "no row is selected yet";
    EXPECT_TRUE(Button("cmdClearAll")->isEnabled());
}

// A row's games are the pair's: both sides go, and only after yes.
TEST_F(StatisticsTest, ClearingARowAsksAndTakesBothSidesOfThePair) {
    Table()->selectRow(1); // Amy against Zed
    ASSERT_TRUE(Button("cmdClearRow")->isEnabled());
    {
        // The recorder stands in for the player's answer. Its block ends before the one that says
        // yes is created.
        const TBoxRecorder no(TMessageAnswer::maNo);
        Button("cmdClearRow")->click();
        ASSERT_EQ(no.Texts, std::vector<std::string>{
                                "Clear the games between Amy and Zed from the records?"});
        EXPECT_EQ(Rows().size(), 4u);
        // SetUp counts games without saving them, so a file found here could only come from the
        // refused click.
        EXPECT_EQ(Saved(), "(none)");
    }
    const TBoxRecorder yes(TMessageAnswer::maYes);
    Button("cmdClearRow")->click();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Amy|J\u00f6rg|1|0|0|0", "J\u00f6rg|Amy|0|0|1|0"}));
    // The file keeps the name in Windows-1252, one byte for the accented letter, while the table's
    // text is compared as UTF-8.
    EXPECT_EQ(Saved(),
              "Cubango records 1\r\nAmy\tJ\xf6rg\t1\t0\t0\t0\r\nJ\xf6rg\tAmy\t0\t0\t1\t0\r\n");
}

TEST_F(StatisticsTest, ClearingAllAsksAndEmptiesTheRecords) {
    {
        const TBoxRecorder no(TMessageAnswer::maNo);
        Button("cmdClearAll")->click();
        EXPECT_EQ(no.Texts,
                  std::vector<std::string>{"Clear every player's games from the records?"});
        EXPECT_EQ(Rows().size(), 4u);
    }
    const TBoxRecorder yes(TMessageAnswer::maYes);
    Button("cmdClearAll")->click();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Records.Records.Empty());
    // Emptied records still leave a file with its heading line, not a missing one.
    EXPECT_EQ(Saved(), "Cubango records 1\r\n");
    EXPECT_FALSE(Button("cmdClearAll")->isEnabled());
}

} // namespace
