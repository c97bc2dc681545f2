/*
 * Calls SaveFileSafely on real nodes in a scratch folder and checks where the new bytes land, how
 * a refusal is worded, and that a refused save spoils neither the target nor the entries beside
 * it. The first tests raise real obstacles: links, special nodes, permissions and a filled tmpfs.
 * The later ones swap entries of the table behind SaveCalls() for functions that fail, steered by
 * the globals Failing and WrittenBeforeFailing. That table outlives a test, so whoever changes it
 * must put SystemSaveCalls() back.
 */
#include "platform/SafeSave.h"
#include "platform/SafeSaveCalls.h"
#include "tests/support/ScratchNodes.h"
#include "tests/support/SmallTmpfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace ScratchNodes;

class SafeSave : public ::testing::Test {
protected:
    QString Path(const QString& Name) const { return FDir.path() + "/" + Name; }
    void Write(const QString& Name, const QByteArray& Bytes) const {
        QFile f(Path(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    // A file that cannot be opened reads as a text of its own, so a comparison does not take it
    // for an empty file.
    QByteArray Read(const QString& Name) const {
        QFile f(Path(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    void Link(const QString& Target, const QString& Name) const {
        ASSERT_TRUE(QFile::link(Target, Path(Name)));
    }
    QTemporaryDir FDir;
};

TEST_F(SafeSave, WritesOntoANewNameAFileOrTheFileALinkLeadsTo) {
    struct TCase {
        const char* Name;
        std::function<void()> Setup;
        QString Landed;
    };
    const TCase cases[] = {
        {"new name", [] {}, "out"},
        {"regular file", [&] { Write("out", "old"); }, "out"},
        {"link to a file",
         [&] {
             Write("real", "old");
             Link(Path("real"), "out");
         },
         "real"},
        {"relative link into another folder",
         [&] {
             QDir().mkpath(Path("synced"));
             Write("synced/real", "old");
             // A relative target counts from the link's own folder, not from the working
             // directory, so the save must resolve it the same way.
             Link("synced/real", "out");
         },
         "synced/real"},
        {"chain of links",
         [&] {
             Write("real", "old");
             Link(Path("real"), "middle");
             Link(Path("middle"), "out");
         },
         "real"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FDir.remove();
        // Path() asks FDir at each call, so the setups, written before the loop, work in the
        // folder made here.
        FDir = QTemporaryDir();
        c.Setup();
        const TNode before = NodeAt(Path("out"));
        SaveFileSafely(Path("out"), "new bytes");
        EXPECT_EQ(Read(c.Landed), "new bytes");
        if (c.Landed != "out") { // the link stays a link
            EXPECT_EQ(NodeAt(Path("out")), before);
        }
    }
}

TEST_F(SafeSave, RefusesAnythingButAFileAndLeavesItUntouched) {
    struct TCase {
        const char* Name;
        std::function<bool()> Setup; // false: cannot be set up here
        const char* Reason;
    };
    const TCase cases[] = {
        {"folder", [&] { return QDir().mkpath(Path("out")); }, "it is a folder"},
        {"FIFO", [&] { return MakeFifo(Path("out")); }, "it is a FIFO"},
        {"socket", [&] { return MakeSocketNode(Path("out")); }, "it is a socket"},
        {"device", [&] { return MakeCharDevice(Path("out"), MemoryMajor, NullMinor); },
         "it is a device"},
        {"link to a device",
         [&] {
             return MakeCharDevice(Path("dev"), MemoryMajor, NullMinor) &&
                    QFile::link(Path("dev"), Path("out"));
         },
         "it is a device"},
        {"link to a folder",
         [&] { return QDir().mkpath(Path("dir")) && QFile::link(Path("dir"), Path("out")); },
         "it is a folder"},
        {"link to nothing", [&] { return QFile::link(Path("gone"), Path("out")); },
         "which does not exist"},
        {"link loop", [&] { return QFile::link(Path("out"), Path("out")); },
         "too many levels of links"},
        {"missing folder",
         [&] { return QDir().mkpath(Path("nowhere")) && QDir().rmdir(Path("nowhere")); }, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FDir.remove();
        FDir = QTemporaryDir();
        if (!c.Setup()) {
            std::printf("[ SKIPPED  ] %s: cannot be made here\n", c.Name);
            continue;
        }
        // The name is turned into a std::string because == on two char pointers would compare
        // addresses. Only this case saves into a folder that is not there; its setup makes the
        // folder and removes it again.
        const QString target =
            std::string(c.Name) == "missing folder" ? Path("nowhere/out") : Path("out");
        const TNode before = NodeAt(target);
        // QDir::System brings FIFOs, sockets, devices and dangling links into the list; without it
        // the comparison after the save would not see them.
        const QStringList entries =
            QDir(FDir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        try {
            SaveFileSafely(target, "new bytes");
            ADD_FAILURE() << "saved";
        } catch (const ESaveFailed& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("Cannot save \"" + target.toStdString() + "\": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.Reason), std::string::npos) << what;
        }
        EXPECT_EQ(NodeAt(target), before);
        // No temporary file left beside it either.
        EXPECT_EQ(
            QDir(FDir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            entries);
    }
}

// Root writes through permissions, so these run again as an ordinary user.
TEST_F(SafeSave, RefusesWhatThePlayerMayNotWriteAndKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere; runs as a player";
    struct TCase {
        const char* Name;
        QFile::Permissions File;
        QFile::Permissions Folder;
    };
    const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions rx = QFile::ReadOwner | QFile::ExeOwner;
    // Each case blocks one way of writing. With the read-only file the folder is writable, so the
    // system would allow a rename over it, and the refusal has to come from the file's own
    // permissions. With the read-only folder the file could be written in place, but no temporary
    // file can be made beside it.
    const TCase cases[] = {
        {"read-only file", QFile::ReadOwner, rx | QFile::WriteOwner},
        {"read-only folder", rw, rx},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FDir.remove();
        FDir = QTemporaryDir();
        Write("out", "old");
        QFile::setPermissions(Path("out"), c.File);
        QFile::setPermissions(FDir.path(), c.Folder);
        EXPECT_THROW(SaveFileSafely(Path("out"), "new bytes"), ESaveFailed);
        // The folder needs its write permission back, or the next round could not delete the file
        // in it.
        QFile::setPermissions(FDir.path(), rx | QFile::WriteOwner);
        QFile::setPermissions(Path("out"), rw);
        EXPECT_EQ(Read("out"), "old");
    }
}

// Entries of a folder, hidden and special ones too, in byte order.
std::string EntriesOf(const QString& Folder) {
    QStringList names = QDir(Folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                               QDir::NoDotAndDotDot);
    // QDir's own order ignores case by default; sorting again gives the plain order in which the
    // last test sorts its expected list too.
    names.sort();
    return names.join(' ').toStdString();
}

void ExpectRefusedWith(const QString& Target, const char* Reason) {
    try {
        SaveFileSafely(Target, QByteArray(10000, 'n'));
        ADD_FAILURE() << "saved";
    } catch (const ESaveFailed& e) {
        EXPECT_EQ(e.Reason(), Reason);
    }
}

// A disk that is really full: the old file stays whole and nothing is left
// beside it, for a new file as for a replaced one.
TEST(SafeSaveOnAFullDisk, IsRefusedAndKeepsTheOldFile) {
    const TSmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    disk.Write("old.dat", "old bytes");
    // The old file needs room, so it is written before the disk is filled; the entries are listed
    // afterwards, so that whatever Fill leaves counts as already there.
    disk.Fill();
    const std::string before = EntriesOf(disk.Path());
    ExpectRefusedWith(disk.Path("old.dat"), std::strerror(ENOSPC));
    ExpectRefusedWith(disk.Path("new.dat"), std::strerror(ENOSPC));
    EXPECT_EQ(disk.Read("old.dat"), "old bytes");
    EXPECT_EQ(EntriesOf(disk.Path()), before);
}

// The calls of a save, each failing in its turn as a disk, a quota or a
// device makes them fail.
struct TFailure {
    const char* Name;
    TSaveCalls Calls;
    int Error;
};

int Failing = 0; // the errno the failing call gives
// Works as a flag, not a count of bytes: above zero, ShortThenFailingWrite lets one write through
// by half and sets it to 0.
int WrittenBeforeFailing = 0;

ssize_t FailingWrite(int, const void*, size_t) {
    errno = Failing;
    return -1;
}
// Takes some bytes, then fails: a disk that fills during the save.
ssize_t ShortThenFailingWrite(int Fd, const void* Bytes, size_t Count) {
    // Of 10000 bytes offered in one call, 5000 are really written. A short write is no error, so
    // the save has to offer the rest, and that call fails.
    if (WrittenBeforeFailing > 0) {
        WrittenBeforeFailing = 0;
        return ::write(Fd, Bytes, Count / 2);
    }
    errno = Failing;
    return -1;
}
// Returns 0 without touching errno. The test still expects the text of ENOSPC, so the save must
// turn a write of nothing into that error itself instead of trying forever.
ssize_t WriteNothing(int, const void*, size_t) {
    return 0;
}
int FailingSync(int) {
    errno = Failing;
    return -1;
}
// Closes the descriptor for real, so the case does not leak it, and sets errno afterwards because
// close may change it.
int FailingClose(int Fd) {
    ::close(Fd);
    errno = Failing;
    return -1;
}

TEST_F(SafeSave, AFailedWriteSyncOrCloseKeepsTheOldFile) {
    const TSaveCalls system = SystemSaveCalls();
    const TFailure failures[] = {
        {"write over quota", {FailingWrite, system.Sync, system.Close}, EDQUOT},
        {"write to a failing device", {FailingWrite, system.Sync, system.Close}, EIO},
        {"disk full halfway", {ShortThenFailingWrite, system.Sync, system.Close}, ENOSPC},
        {"device takes nothing", {WriteNothing, system.Sync, system.Close}, ENOSPC},
        {"sync of a failing device", {system.Write, FailingSync, system.Close}, EIO},
        {"sync over quota", {system.Write, FailingSync, system.Close}, EDQUOT},
        {"close over quota", {system.Write, system.Sync, FailingClose}, EDQUOT},
    };
    for (const TFailure& f : failures) {
        SCOPED_TRACE(f.Name);
        FDir.remove();
        FDir = QTemporaryDir();
        Write("out", "old");
        const std::string before = EntriesOf(FDir.path());
        Failing = f.Error;
        WrittenBeforeFailing = 1;
        SaveCalls() = f.Calls;
        ExpectRefusedWith(Path("out"), std::strerror(f.Error));
        SaveCalls() = system;
        EXPECT_EQ(Read("out"), "old");
        EXPECT_EQ(EntriesOf(FDir.path()), before);
    }
}

// A save killed before its temporary file replaced the target leaves that
// file; the next save that succeeds removes it, and only files of that shape.
TEST_F(SafeSave, RemovesTheTemporaryFilesOfKilledSavesOnlyAfterSucceeding) {
    Write("out", "old");
    const QStringList leftovers = {"out.AbC123", "out.qWxyzZ"};
    // Leftovers have the target's name, a dot and six letters or digits with both capitals and
    // small letters among them. Each name here misses that: backup and 2024ab have no capital,
    // BACKUP has no small letter, Ab12 is four long, AbC123x seven, and other.AbC123 belongs to
    // another target.
    const QStringList kept = {"out.backup", "out.BACKUP",   "out.2024ab",
                              "out.Ab12",   "other.AbC123", "out.AbC123x"};
    for (const QString& name : leftovers + kept)
        Write(name, "partial");
    // The name has the shape of a leftover, so only its being a link keeps it.
    Link(Path("out"), "out.LnKlnk"); // a link is never ours to remove
    SaveCalls().Write = FailingWrite;
    Failing = ENOSPC;
    EXPECT_THROW(SaveFileSafely(Path("out"), "new"), ESaveFailed);
    SaveCalls() = SystemSaveCalls();
    for (const QString& name : leftovers)
        EXPECT_TRUE(QFile::exists(Path(name))) << name.toStdString();
    SaveFileSafely(Path("out"), "new");
    EXPECT_EQ(Read("out"), "new");
    QStringList left = kept + QStringList{"out", "out.LnKlnk"};
    left.sort();
    EXPECT_EQ(EntriesOf(FDir.path()), left.join(' ').toStdString());
}

} // namespace
