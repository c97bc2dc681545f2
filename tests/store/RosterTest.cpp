/*
 * The tests add, look up, load and save entries in files under a fresh home folder, then compare
 * the whole entry list and the exact bytes on disk. LoadRoster fills the roster and returns the
 * entries the two seats start with, and SaveRoster writes the same roster back. One table holds
 * files that load, with built-in entries filling the gaps; another holds files that cannot be
 * read, after which a save must leave them alone. The last test covers the Windows-1252 conversion
 * that names need.
 */
#include "store/Roster.h"
#include "game/PlayerEntry.h"
#include "store/Windows1252.h"
#include "tests/support/BoxRecorder.h"
#include "tests/support/ScratchNodes.h"
#include "tests/support/TempHome.h"

#include <QFileInfo>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace {

// Reads by index, so a comparison with the result checks the order and the spelling as well as the
// content.
std::vector<std::string> Entries(const TRoster& R) {
    std::vector<std::string> out;
    for (int i = 0; i < R.Count(); ++i)
        out.push_back(R.Strings(i));
    return out;
}

TEST(Roster, KeepsEntriesSortedAndIgnoresCaseDuplicates) {
    TRoster r;
    // Add returns the index where the entry stands: "bob" gets 0, then "Ann" goes in before it and
    // also gets 0, which moves "bob" to 1.
    EXPECT_EQ(r.Add("bob"), 0);
    EXPECT_EQ(r.Add("Ann"), 0);
    EXPECT_EQ(r.Add("carl*3"), 2);
    // The built-in mark passed here is not taken over either: entry 1 is still an ordinary one
    // below.
    EXPECT_EQ(r.Add("BOB", true), 1); // already there: unchanged
    EXPECT_EQ(r.Add("\xC9mile"), 3);  // É after the ASCII letters
    EXPECT_EQ(r.Add("\xE9MILE"), 3);  // é folds to the same
    EXPECT_EQ(Entries(r), (std::vector<std::string>{"Ann", "bob", "carl*3", "\xC9mile"}));
    EXPECT_FALSE(r.IsBuiltIn(1));
    EXPECT_EQ(r.IndexOf("CARL*3"), 2);
    // A lookup compares the whole entry including the level, so the bare name does not find
    // "carl*3".
    EXPECT_EQ(r.IndexOf("carl"), -1);
}

TEST(Roster, StartsFromTheThreeEntryFileAndWritesItBackSorted) {
    TTempHome home;
    const std::string file = home.Path("players.dat").toStdString();
    home.Write("players.dat", "Robo*3\r\ncomputer*4\r\nZoe\r\n");
    TRoster r;
    const TStartingEntries start = LoadRoster(r, file);
    // The file has no Human line, so the load adds that entry; "computer*4" from the file takes
    // the place of the default computer entry.
    EXPECT_EQ(start.Slot1, "Human");
    EXPECT_EQ(start.Slot2, "computer*4");
    EXPECT_EQ(Entries(r), (std::vector<std::string>{"computer*4", "Human", "Robo*3", "Zoe"}));
    EXPECT_TRUE(r.IsBuiltIn(r.IndexOf("computer*4")));
    EXPECT_TRUE(r.IsBuiltIn(r.IndexOf("Human")));
    EXPECT_FALSE(r.IsBuiltIn(r.IndexOf("Robo*3")));

    SaveRoster(r, file);
    // "computer*4" is marked built in and yet written, as its level is not the default one; the
    // added Human is left out.
    EXPECT_EQ(home.Read("players.dat"), "computer*4\r\nRobo*3\r\nZoe\r\n");
}

struct TLoadCase {
    const char* Name;
    const char* File; // nullptr: no file
    std::vector<std::string> Roster;
    const char* Slot2;
};

// The longest name a player may have, at the Expert's level.
const std::string LongestEntry = std::string(MaxNameLength, 'n') + "*5";

// The case for the longest name keeps a pointer into LongestEntry, which must therefore be defined
// above this table so that it is initialized first. Rosters are listed in sorted order. "First"
// means sorted order too: Computer*3 followed by Computer*1 in the file gives Computer*1 for the
// second seat. Computer without a level is a person, so Computer*2 is added beside it.
const TLoadCase LoadCases[] = {
    {"missing file", nullptr, {"Computer*2", "Human"}, "Computer*2"},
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
    {"the longest name", LongestEntry.c_str(), {"Computer*2", "Human", LongestEntry}, "Computer*2"},
};

TEST(Roster, LoadingFallsBackToTheBuiltInEntries) {
    for (const TLoadCase& c : LoadCases) {
        SCOPED_TRACE(c.Name);
        TTempHome home;
        // A null File leaves the path absent, which is a different case from the empty text.
        if (c.File)
            home.Write("players.dat", c.File);
        TRoster r;
        const TStartingEntries start = LoadRoster(r, home.Path("players.dat").toStdString());
        EXPECT_EQ(Entries(r), c.Roster);
        EXPECT_EQ(start.Slot2, c.Slot2);
        EXPECT_EQ(start.Slot1, "Human");
    }
}

// The entries of a file with repeats in other cases, loaded at once, are
// those that adding its lines one by one gives.
TEST(Roster, LoadingSortsLikeAddingLineByLine) {
    TTempHome home;
    // A fixed seed gives the same lines on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Each letter is here in both cases and lines have one to four characters, so many lines
    // repeat an earlier one in another spelling.
    const std::string letters = "aAbB\xC9\xE9zZ*1";
    std::string text;
    TRoster expected;
    for (int i = 0; i < 3000; ++i) {
        std::string line;
        for (int n = 1 + int(random() % 4); n > 0; --n)
            line += letters[random() % letters.size()];
        // Add keeps the first spelling it was given, so the load must also keep the earliest line
        // among equal ones, not just any of them.
        expected.Add(line);
        // Every third line ends in LF and the others in CRLF, so one file mixes both ends.
        text += line + (i % 3 == 0 ? "\n" : "\r\n");
    }
    home.Write("players.dat", QByteArray::fromStdString(text));
    TRoster loaded;
    ASSERT_TRUE(loaded.LoadFromFile(home.Path("players.dat").toStdString()));
    EXPECT_EQ(Entries(loaded), Entries(expected));
}

// Whatever keeps the roster from being read, the player hears of it once,
// plays with the built-in entries, and the file is not written at exit.
// Permission cases only bite an ordinary user: they run again as one.
TEST(Roster, AFileNotReadCompletelyIsToldOnceAndNeverWrittenBack) {
    using namespace ScratchNodes;
    // Permission bits do not stop root from reading, so those cases report themselves as not
    // possible.
    const bool root = ::geteuid() == 0;
    // Includes the execute bit because a folder needs it before anything inside can be reached
    // again.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const struct {
        const char* Name;
        const char* Sub;                            // the roster below the home
        std::function<bool(const TTempHome&)> Make; // false: not possible here
        const char* Shut;                           // made unreadable after Make
        QFile::Permissions ShutTo;
        const char* Reason;
    } cases[] = {
        {"no read permission", "players.dat",
         [&](const TTempHome& h) {
             h.Write("players.dat", "Ann\r\nBob*1\r\nCarl*3\r\n");
             return !root;
         },
         "players.dat", QFile::WriteOwner, "Permission denied"},
        {"folder not searchable", "shut/players.dat",
         [&](const TTempHome& h) {
             // Without its execute bit the folder can be listed but the file in it cannot be
             // opened.
             h.Write("shut/players.dat", "Ann\r\n");
             return !root;
         },
         "shut", QFile::ReadOwner | QFile::WriteOwner, "Permission denied"},
        {"a name too long",
         "players.dat",
         [](const TTempHome& h) {
             h.Write("players.dat",
                     "Ann\r\n\r\n" + QByteArray(MaxNameLength + 1, 'n') + "*1\r\nBob\r\n");
             return true;
         },
         nullptr,
         {},
         "line 3 holds a name longer than 200 characters"},
        {"a folder",
         "players.dat",
         [](const TTempHome& h) { return QDir().mkpath(h.Path("players.dat")); },
         nullptr,
         {},
         "it is a folder"},
        {"a FIFO",
         "players.dat",
         [](const TTempHome& h) { return MakeFifo(h.Path("players.dat")); },
         nullptr,
         {},
         "it is not a regular file"},
        {"a device",
         "players.dat",
         [](const TTempHome& h) {
             // Reading the null device gives end of file at once, so without a check of the file
             // kind it would pass for an empty roster.
             return MakeCharDevice(h.Path("players.dat"), MemoryMajor, NullMinor);
         },
         nullptr,
         {},
         "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempHome home;
        // Only this case is passed over; GTEST_SKIP would end the whole test and lose the
        // remaining ones.
        if (!c.Make(home)) {
            std::printf("[ SKIPPED  ] %s: not possible for this user\n", c.Name);
            continue;
        }
        const std::string file = home.Path(c.Sub).toStdString();
        // Node and text are taken before the permissions go, since afterwards the path may be out
        // of reach.
        const TNode before = NodeAt(home.Path(c.Sub));
        const bool isFile = QFileInfo(home.Path(c.Sub)).isFile(); // a FIFO would block a read
        const QByteArray text = isFile ? home.Read(c.Sub) : QByteArray();
        if (c.Shut)
            QFile::setPermissions(home.Path(c.Shut), c.ShutTo);
        TBoxRecorder boxes;
        TRoster r;
        const TStartingEntries start = LoadRoster(r, file);
        // Lines read before the problem are dropped as well: Ann stands ahead of the name that is
        // too long and is still not in the roster.
        EXPECT_EQ(Entries(r), (std::vector<std::string>{"Computer*2", "Human"}));
        EXPECT_EQ(start.Slot2, "Computer*2");
        EXPECT_EQ(r.ReadProblem(), c.Reason);

        // Gives the roster an entry worth saving, so that an untouched file below is not just the
        // result of having nothing to write.
        r.Add("Dora");
        EXPECT_NO_THROW(SaveRoster(r, file));
        // The caller tells the problem.
        EXPECT_TRUE(boxes.Texts.empty());
        // The checks below need the access back to look at the node and read the text.
        if (c.Shut)
            QFile::setPermissions(home.Path(c.Shut), all);
        // The inode is compared too, so a new file put in place of the old one would show even
        // with equal text.
        EXPECT_EQ(NodeAt(home.Path(c.Sub)), before);
        if (isFile) {
            EXPECT_EQ(home.Read(c.Sub), text);
        }
    }
}

// People keep the roster in a synced folder through a link: the file it
// leads to is replaced. A link to a device is refused and the device stays.
TEST(Roster, SavingFollowsALinkToAFileButNeverReplacesADevice) {
    using namespace ScratchNodes;
    TTempHome home;
    home.Write("synced/players.dat", "Ann\r\n");
    ASSERT_TRUE(QFile::link(home.Path("synced/players.dat"), home.Path("players.dat")));
    TRoster r;
    {
        // The block ends the recorder's hook before the saves that follow.
        TBoxRecorder boxes;
        LoadRoster(r, home.Path("players.dat").toStdString());
        EXPECT_TRUE(boxes.Texts.empty());
    }
    r.Add("Bob*1");
    SaveRoster(r, home.Path("players.dat").toStdString());
    EXPECT_EQ(home.Read("synced/players.dat"), "Ann\r\nBob*1\r\n");
    EXPECT_TRUE(QFileInfo(home.Path("players.dat")).isSymLink());

    // The checks on the link to a file have already run by now, so a skip loses only the device
    // part.
    if (!MakeCharDevice(home.Path("null"), MemoryMajor, NullMinor))
        GTEST_SKIP() << "mknod is not permitted here";
    ASSERT_TRUE(QFile::link(home.Path("null"), home.Path("to-device.dat")));
    const TNode device = NodeAt(home.Path("null"));
    // The message is compared in full, which EXPECT_THROW alone could not do; it names both the
    // link and the device it leads to.
    try {
        SaveRoster(r, home.Path("to-device.dat").toStdString());
        ADD_FAILURE() << "saved onto a device";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot save the player list to \"" + home.Path("to-device.dat").toStdString() +
                      "\": it leads to \"" + home.Path("null").toStdString() +
                      "\", and it is a device, not a regular file");
    }
    EXPECT_EQ(NodeAt(home.Path("null")), device);
}

TEST(Roster, SavingDropsTheUnchangedBuiltInsOnly) {
    TTempHome home;
    TRoster r;
    // The case differs from the built-in spelling, yet both marked entries count as unchanged and
    // are not written.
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
    // Creates players.dat itself as a folder, not only its parent.
    QDir().mkpath(home.Path("sub/players.dat"));
    EXPECT_THROW(r.SaveToFile(blocked), std::runtime_error);
    try {
        // Here the parent folder does not exist, and the error must name the path.
        r.SaveToFile(home.Path("missing/players.dat").toStdString());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing/players.dat"), std::string::npos);
    }
    EXPECT_EQ(home.Read("players.dat"), "Ann\r\n");
}

// Bytes 0x80 to 0x9F are where Windows-1252 leaves Latin-1: 0x80 is U+20AC, while 0xE9 keeps its
// value as U+00E9.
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
    // A character without a Windows-1252 byte becomes one question mark. The last one takes two
    // QChars in UTF-16 and must still give a single mark.
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("\xE4\xB8\xAD x \xF0\x9F\x98\x80")), "? x ?");
}

} // namespace
