// The players' records: counting results, taking them back, renames, the
// file's text and what the game does with a file it cannot trust.

#include "store/Records.h"
#include "tests/support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(Records, ResultsCountForBothPlayers) {
    TRecords R;
    R.GameEnded("Ann", "Bob", TWinner::wnPlayer1);
    R.GameEnded("Ann", "Bob", TWinner::wnPlayer2);
    R.GameEnded("Bob", "Ann", TWinner::wnNone);
    R.GameEnded("Ann", "Cy", TWinner::wnAbandoned);
    EXPECT_EQ(R.Against("Ann", "Bob"), (TTally{1, 1, 1, 0}));
    EXPECT_EQ(R.Against("bob", "ANN"), (TTally{1, 1, 1, 0}));
    EXPECT_EQ(R.Total("Ann"), (TTally{1, 1, 1, 1}));
    EXPECT_EQ(R.Against("Cy", "Ann"), (TTally{0, 0, 0, 1}));
    EXPECT_EQ(TRecords::Summary(R.Total("Ann")), "1 won, 1 drawn, 1 lost, 1 abandoned");
    EXPECT_EQ(TRecords::Summary(R.Total("Bob")), "1 won, 1 drawn, 1 lost");
}

// A reopen takes back the last result, once, from the names it was counted
// for; a rename since then carries it along.
TEST(Records, AReopenTakesTheLastResultBackFromItsOwnNames) {
    const struct {
        const char* What;
        uint8_t Winner;
        const char* RenameTo; // Ann's name after the game, or none
        int Reopens;
        TTally Ann; // against Bob afterwards, under Ann's name then
        TTally Bob; // against Ann
    } Cases[] = {
        {"a win", 1, nullptr, 1, {1, 0, 0, 0}, {0, 0, 1, 0}},
        {"a loss", 2, nullptr, 1, {0, 0, 1, 0}, {1, 0, 0, 0}},
        {"a draw", 0, nullptr, 1, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {"twice", 1, nullptr, 2, {1, 0, 0, 0}, {0, 0, 1, 0}},
        {"an abandoned game", 3, nullptr, 1, {0, 0, 0, 2}, {0, 0, 0, 2}},
        {"after a rename", 1, "Anne", 1, {1, 0, 0, 0}, {0, 0, 1, 0}},
        {"after a change of case", 1, "ANN", 1, {1, 0, 0, 0}, {0, 0, 1, 0}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        TRecords R;
        R.GameEnded("Ann", "Bob", TWinner(C.Winner));
        R.GameEnded("Ann", "Bob", TWinner(C.Winner));
        std::string Ann = "Ann";
        if (C.RenameTo) {
            R.Rename(Ann, C.RenameTo);
            Ann = C.RenameTo;
        }
        for (int I = 0; I < C.Reopens; ++I)
            R.GameReopened();
        EXPECT_EQ(R.Against(Ann, "Bob"), C.Ann);
        EXPECT_EQ(R.Against("Bob", Ann), C.Bob);
    }
    // Nothing of this run to take back.
    TRecords Loaded = TRecords::FromText("Cubango records 1\r\nAnn\tBob\t1\t0\t0\t0\r\n");
    Loaded.GameReopened();
    EXPECT_EQ(Loaded.Against("Ann", "Bob"), (TTally{1, 0, 0, 0}));
}

TEST(Records, RenameMergesAndReachesTheOpponentsRows) {
    TRecords R;
    R.GameEnded("Ann", "Bob", TWinner::wnPlayer1);
    R.GameEnded("Anne", "Bob", TWinner::wnPlayer1);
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
    R.GameEnded("Ann", "B\xe9la", TWinner::wnPlayer2);
    const QByteArray Text = R.ToText();
    EXPECT_EQ(Text,
              "Cubango records 1\r\nAnn\tB\xe9la\t0\t0\t1\t0\r\nB\xe9la\tAnn\t1\t0\t0\t0\r\n");
    EXPECT_EQ(TRecords::FromText(Text).ToText(), Text);
    // A tab in a name would split its line; the name with its tab still
    // finds, renames and removes its rows.
    TRecords Tabbed;
    Tabbed.GameEnded("A\tB", "C", TWinner::wnPlayer1);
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
        "Cubango records 1\r\nAnn\tBob\t+1\t0\t0\t0\r\n",
        "Cubango records 1\r\nAnn\tBob\t1\t0\t\t0\r\n",
        "Cubango records 1\r\n\tBob\t1\t0\t0\t0\r\n",
    };
    for (const char* T : Bad)
        EXPECT_THROW(TRecords::FromText(T), std::runtime_error) << T;
}

// The look-ups take names equal but for case as one player: so does the
// file, summing such rows under the first spelling.
TEST(Records, RowsThatDifferOnlyInCaseAreOneRow) {
    const TRecords R = TRecords::FromText("Cubango records 1\r\n"
                                          "Ann\tBob\t10\t2\t15\t0\r\n"
                                          "ann\tBOB\t2\t1\t5\t1\r\n"
                                          "ANN\tCy\t0\t0\t1\t0\r\n");
    EXPECT_EQ(R.Against("ann", "bob"), (TTally{12, 3, 20, 1}));
    EXPECT_EQ(R.Total("Ann"), (TTally{12, 3, 21, 1}));
    EXPECT_EQ(R.ToText(), "Cubango records 1\r\nAnn\tBob\t12\t3\t20\t1\r\nAnn\tCy\t0\t0\t1\t0\r\n");
}

// A count at the most a tally holds stays there, in a row, in a sum, in
// rows merged and in a count beyond it written by hand.
TEST(Records, CountsStopAtTheMostATallyHolds) {
    const std::string Max = std::to_string(MaxCount);
    TRecords R = TRecords::FromText(QByteArray::fromStdString(
        "Cubango records 1\r\nAnn\tBob\t" + Max + "\t0\t0\t0\r\nAnn\tCy\t" + Max +
        "\t0\t0\t0\r\nAnn\tDan\t99999999999\t0\t0\t0\r\nEd\tBob\t" + Max +
        "\t0\t0\t0\r\ned\tbob\t7\t0\t0\t0\r\n"));
    R.GameEnded("Ann", "Bob", TWinner::wnPlayer1);
    EXPECT_EQ(R.Against("Ann", "Bob"), (TTally{MaxCount, 0, 0, 0}));
    EXPECT_EQ(R.Against("Ann", "Dan").Won, MaxCount);
    EXPECT_EQ(R.Against("Ed", "Bob").Won, MaxCount);
    EXPECT_EQ(R.Total("Ann").Won, MaxCount);
    R.Rename("Cy", "Bob");
    EXPECT_EQ(R.Against("Ann", "Bob").Won, MaxCount);
    EXPECT_TRUE(R.ToText().contains(QByteArray::fromStdString("Ann\tBob\t" + Max + "\t")));
}

TEST(RecordsFile, ACorruptOrStrangeFileIsLeftAloneAndNeverWritten) {
    TTempHome Home;
    const std::string Path = Home.Path("records.dat").toStdString();
    {
        TRecordsFile F;
        F.Load(Path); // missing: an empty record, saved on the first change
        F.Records.GameEnded("Ann", "Bob", TWinner::wnPlayer1);
        F.Save();
        TRecordsFile Again;
        Again.Load(Path);
        EXPECT_EQ(Again.Records.Total("Ann").Won, 1u);
    }
    Home.Write("records.dat", "garbage\r\n");
    {
        TRecordsFile F;
        F.Load(Path);
        EXPECT_EQ(F.ReadProblem(), "it does not start with \"Cubango records 1\"");
        EXPECT_TRUE(F.Records.Empty());
        F.Records.GameEnded("Ann", "Bob", TWinner::wnPlayer1);
        F.Save();
        EXPECT_EQ(Home.Read("records.dat"), "garbage\r\n");
    }
    // A FIFO in the scratch home is neither read (it would block) nor replaced.
    QFile::remove(Home.Path("records.dat"));
    ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0);
    TRecordsFile F;
    F.Load(Path);
    EXPECT_EQ(F.ReadProblem(), "it is not a regular file");
    F.Records.GameEnded("Ann", "Bob", TWinner::wnPlayer1);
    F.Save();
    struct stat St {};
    ASSERT_EQ(stat(Path.c_str(), &St), 0);
    EXPECT_TRUE(S_ISFIFO(St.st_mode));
}

// A file far larger than any records is refused before it is read, and
// kept as it is.
TEST(RecordsFile, AHugeFileIsRefusedUnreadAndKept) {
    TTempHome Home;
    const std::string Path = Home.Path("records.dat").toStdString();
    Home.Write("records.dat", "Cubango records 1\r\n");
    constexpr qint64 Huge = qint64(100) << 20;
    ASSERT_TRUE(QFile::resize(Home.Path("records.dat"), Huge)); // sparse: no disk taken
    TRecordsFile F;
    F.Load(Path);
    EXPECT_EQ(F.ReadProblem(), "it is larger than the 4 MiB the records of any players take");
    F.Records.GameEnded("Ann", "Bob", TWinner::wnPlayer1);
    F.Save();
    EXPECT_EQ(QFileInfo(Home.Path("records.dat")).size(), Huge);
}

} // namespace
