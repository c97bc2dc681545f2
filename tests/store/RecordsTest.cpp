// The players' records: counting results, taking them back, renames, the
// file's text and what the game does with a file it cannot trust.

#include "store/Records.h"
#include "tests/support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(Records, ResultsCountForBothPlayersAndUndoTakesThemBack) {
    TRecords R;
    R.GameEnded("Ann", "Bob", 1);
    R.GameEnded("Ann", "Bob", 2);
    R.GameEnded("Bob", "Ann", 0);
    R.GameEnded("Ann", "Cy", 3);
    EXPECT_EQ(R.Against("Ann", "Bob"), (TTally{1, 1, 1, 0}));
    EXPECT_EQ(R.Against("bob", "ANN"), (TTally{1, 1, 1, 0}));
    EXPECT_EQ(R.Total("Ann"), (TTally{1, 1, 1, 1}));
    EXPECT_EQ(R.Against("Cy", "Ann"), (TTally{0, 0, 0, 1}));
    EXPECT_EQ(TRecords::Summary(R.Total("Ann")), "1 won, 1 drawn, 1 lost, 1 abandoned");
    EXPECT_EQ(TRecords::Summary(R.Total("Bob")), "1 won, 1 drawn, 1 lost");

    R.GameReopened("Ann", "Bob", 1);
    R.GameReopened("Ann", "Bob", 2);
    R.GameReopened("Bob", "Ann", 0);
    EXPECT_EQ(R.Total("Bob"), TTally{});
    // Nothing left to take back stays at 0.
    R.GameReopened("Ann", "Bob", 1);
    EXPECT_EQ(R.Against("Ann", "Bob"), TTally{});
}

TEST(Records, RenameMergesAndReachesTheOpponentsRows) {
    TRecords R;
    R.GameEnded("Ann", "Bob", 1);
    R.GameEnded("Anne", "Bob", 1);
    R.Rename("Ann", "Anne");
    EXPECT_EQ(R.Total("Ann"), TTally{});
    EXPECT_EQ(R.Against("Anne", "Bob"), (TTally{2, 0, 0, 0}));
    EXPECT_EQ(R.Against("Bob", "Anne"), (TTally{0, 0, 2, 0}));
    // A change of case only takes the new spelling into the file.
    R.Rename("Anne", "ANNE");
    EXPECT_TRUE(R.ToText().contains("ANNE\tBob\t2\t0\t0\t0"));
    EXPECT_FALSE(R.ToText().contains("Anne\t"));
}

TEST(Records, TextRoundTripsAndMalformedTextIsRefused) {
    TRecords R;
    R.GameEnded("Ann", "B\xe9la", 2);
    const QByteArray Text = R.ToText();
    EXPECT_EQ(Text,
              "Cubango records 1\r\nAnn\tB\xe9la\t0\t0\t1\t0\r\nB\xe9la\tAnn\t1\t0\t0\t0\r\n");
    EXPECT_EQ(TRecords::FromText(Text).ToText(), Text);
    // A tab in a name would split its line; the name with its tab still
    // finds, renames and removes its rows.
    TRecords Tabbed;
    Tabbed.GameEnded("A\tB", "C", 1);
    EXPECT_EQ(TRecords::FromText(Tabbed.ToText()).Against("A B", "C").Won, 1u);
    EXPECT_EQ(Tabbed.Against("A\tB", "C").Won, 1u);
    EXPECT_EQ(Tabbed.Total("A\tB").Won, 1u);
    Tabbed.Rename("A\tB", "D\tE");
    EXPECT_EQ(TRecords::FromText(Tabbed.ToText()).Against("D E", "C").Won, 1u);
    Tabbed.Remove("D\tE");
    EXPECT_EQ(Tabbed.Total("D E").Won, 0u);

    const char* const Bad[] = {
        "",
        "Cubango records 2\r\n",
        "Cubango records 1\r\nAnn\tBob\t1\t0\t0\r\n",
        "Cubango records 1\r\nAnn\tBob\t1\t0\t0\tx\r\n",
        "Cubango records 1\r\nAnn\tBob\t1\t0\t-1\t0\r\n",
        "Cubango records 1\r\nAnn\tBob\t99999999999\t0\t0\t0\r\n",
        "Cubango records 1\r\n\tBob\t1\t0\t0\t0\r\n",
        "Cubango records 1\r\nAnn\tBob\t1\t0\t0\t0\r\nann\tbob\t1\t0\t0\t0\r\n",
    };
    for (const char* T : Bad)
        EXPECT_THROW(TRecords::FromText(T), std::runtime_error) << T;
}

TEST(RecordsFile, ACorruptOrStrangeFileIsLeftAloneAndNeverWritten) {
    TTempHome Home;
    const std::string Path = Home.Path("records.dat").toStdString();
    {
        TRecordsFile F;
        F.Load(Path); // missing: an empty record, saved on the first change
        F.Records.GameEnded("Ann", "Bob", 1);
        F.Save();
        TRecordsFile Again;
        Again.Load(Path);
        EXPECT_EQ(Again.Records.Total("Ann").Won, 1u);
    }
    Home.Write("records.dat", "garbage\r\n");
    {
        testing::internal::CaptureStderr();
        TRecordsFile F;
        F.Load(Path);
        const std::string Err = testing::internal::GetCapturedStderr();
        EXPECT_NE(Err.find("are left as they are"), std::string::npos) << Err;
        EXPECT_TRUE(F.Records.Empty());
        F.Records.GameEnded("Ann", "Bob", 1);
        F.Save();
        EXPECT_EQ(Home.Read("records.dat"), "garbage\r\n");
    }
    // A FIFO in the scratch home is neither read (it would block) nor replaced.
    QFile::remove(Home.Path("records.dat"));
    ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    TRecordsFile F;
    F.Load(Path);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a regular file"), std::string::npos);
    F.Records.GameEnded("Ann", "Bob", 1);
    F.Save();
    struct stat St {};
    ASSERT_EQ(stat(Path.c_str(), &St), 0);
    EXPECT_TRUE(S_ISFIFO(St.st_mode));
}

} // namespace
