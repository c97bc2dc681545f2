/*
 * Checks the list of player entries, its file and the text conversion it relies on. Entries are
 * kept sorted without regard to case; loading adds the built-in ones and picks the entry for each
 * slot, and saving leaves the unchanged built-in ones out again. The file tests write raw bytes
 * into a temporary home, call LoadRoster or SaveRoster and compare the list or the bytes that come
 * out.
 */
#include "window/Roster.h"
#include "game/PlayerEntry.h"
#include "tests/window/TempHome.h"
#include "window/Windows1252.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

std::vector<std::string> Entries(const TRoster& R) {
    std::vector<std::string> out;
    for (int i = 0; i < R.Count(); ++i)
        out.push_back(R.Strings(i));
    return out;
}

TEST(Roster, KeepsEntriesSortedAndIgnoresCaseDuplicates) {
    TRoster r;
    // Add returns the entry's index after sorting. "Ann" goes in front of "bob" and also gets 0,
    // so an index from an earlier call may be out of date after the next one.
    EXPECT_EQ(r.Add("bob"), 0);
    EXPECT_EQ(r.Add("Ann"), 0);
    EXPECT_EQ(r.Add("carl*3"), 2);
    EXPECT_EQ(r.Add("BOB", true), 1); // already there: unchanged
    EXPECT_EQ(r.Add("\xC9mile"), 3);  // É after the ASCII letters
    EXPECT_EQ(r.Add("\xE9MILE"), 3);  // é folds to the same
    EXPECT_EQ(Entries(r), (std::vector<std::string>{"Ann", "bob", "carl*3", "\xC9mile"}));
    // Adding "BOB" as built in returned the existing entry and changed neither its spelling nor
    // this flag.
    EXPECT_FALSE(r.IsBuiltIn(1));
    EXPECT_EQ(r.IndexOf("CARL*3"), 2);
    // The level is part of the entry, so the name alone does not find "carl*3".
    EXPECT_EQ(r.IndexOf("carl"), -1);
}

TEST(Roster, StartsFromTheThreeEntryFileAndWritesItBackSorted) {
    TTempHome home;
    const std::string file = home.Path("players.dat").toStdString();
    home.Write("players.dat", "Robo*3\r\ncomputer*4\r\nZoe\r\n");
    TRoster r;
    const TStartingEntries start = LoadRoster(r, file);
    EXPECT_EQ(start.Slot1, "Human");
    EXPECT_EQ(start.Slot2, "computer*4");
    EXPECT_EQ(Entries(r), (std::vector<std::string>{"computer*4", "Human", "Robo*3", "Zoe"}));
    // The entry chosen for slot 2 counts as built in, but it is still saved below, since it
    // differs from the default "Computer*2". "Human" was added by loading and is not written.
    EXPECT_TRUE(r.IsBuiltIn(r.IndexOf("computer*4")));
    EXPECT_TRUE(r.IsBuiltIn(r.IndexOf("Human")));
    EXPECT_FALSE(r.IsBuiltIn(r.IndexOf("Robo*3")));

    SaveRoster(r, file);
    EXPECT_EQ(home.Read("players.dat"), "computer*4\r\nRobo*3\r\nZoe\r\n");
}

struct TLoadCase {
    const char* Name;
    const char* File; // nullptr: no file; "/": a folder in its place
    std::vector<std::string> Roster;
    const char* Slot2;
};

// "First" means first in sorted order: the file lists Computer*3 before Computer*1, yet slot 2
// gets Computer*1. An entry without a star and a level is a person, even under the name Computer.
const TLoadCase LoadCases[] = {
    {"missing file", nullptr, {"Computer*2", "Human"}, "Computer*2"},
    {"unreadable file", "/", {"Computer*2", "Human"}, "Computer*2"},
    {"empty file", "", {"Computer*2", "Human"}, "Computer*2"},
    {"LF and CR ends, blank lines",
     "Zed\n\nann\rCOMPUTER*0",
     {"ann", "COMPUTER*0", "Human", "Zed"},
     "COMPUTER*0"},
    {"first computer entry wins",
     "Computer*3\r\nComputer*1\r\n",
     {"Computer*1", "Computer*3", "Human"},
     "Computer*1"},
    {"other computers do not count", "Robo*1\r\n", {"Computer*2", "Human", "Robo*1"}, "Computer*2"},
    {"person named Computer", "Computer\r\n", {"Computer", "Computer*2", "Human"}, "Computer*2"},
};

TEST(Roster, LoadingFallsBackToTheBuiltInEntries) {
    for (const TLoadCase& c : LoadCases) {
        SCOPED_TRACE(c.Name);
        TTempHome home;
        if (c.File && std::string(c.File) == "/")
            QDir().mkpath(home.Path("players.dat"));
        else if (c.File)
            home.Write("players.dat", c.File);
        TRoster r;
        const TStartingEntries start = LoadRoster(r, home.Path("players.dat").toStdString());
        EXPECT_EQ(Entries(r), c.Roster);
        EXPECT_EQ(start.Slot2, c.Slot2);
        EXPECT_EQ(start.Slot1, "Human");
    }
}

TEST(Roster, SavingDropsTheUnchangedBuiltInsOnly) {
    TTempHome home;
    TRoster r;
    // The built-in entries are recognised without regard to case, so these two lower-case
    // spellings are dropped as well.
    r.Add("human", true);
    r.Add("computer*2", true);
    r.Add("Computer*3");
    r.Add("\xC5sa"); // Windows-1252 bytes go out as they are
    SaveRoster(r, home.Path("players.dat").toStdString());
    EXPECT_EQ(home.Read("players.dat"), "Computer*3\r\n\xC5sa\r\n");
}

TEST(Roster, FailedSaveIsReportedAndKeepsTheOldFile) {
    TTempHome home;
    home.Write("players.dat", "Ann\r\n");
    TRoster r;
    r.Add("Bob");
    // A folder where the new file should go cannot be replaced by a file.
    const std::string blocked = home.Path("sub/players.dat").toStdString();
    // Creates a folder that is itself called players.dat.
    QDir().mkpath(home.Path("sub/players.dat"));
    EXPECT_THROW(r.SaveToFile(blocked), std::runtime_error);
    try {
        r.SaveToFile(home.Path("missing/players.dat").toStdString());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The message must name the path that failed, since it is all the player gets to find the
        // cause.
        EXPECT_NE(std::string(e.what()).find("missing/players.dat"), std::string::npos);
    }
    EXPECT_EQ(home.Read("players.dat"), "Ann\r\n");
}

TEST(Windows1252, ConvertsAtTheEdges) {
    const struct {
        const char* Bytes;
        QString Text;
    } cases[] = {
        {"Ann", "Ann"},
        {"\x80", QString(QChar(0x20AC))},
        {"\x8A\x9A", QString(QChar(0x160)) + QChar(0x161)},
        {"\xE9", QString(QChar(0xE9))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromWindows1252(c.Bytes), c.Text);
        EXPECT_EQ(ToWindows1252(c.Text), c.Bytes);
    }
    // The second character takes two UTF-16 units but still becomes a single question mark, so the
    // conversion goes by characters and not by units.
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("\xE4\xB8\xAD x \xF0\x9F\x98\x80")), "? x ?");
}

} // namespace
