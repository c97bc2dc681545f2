#include "platform/SafeSave.h"
#include "tests/support/ScratchNodes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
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
        const QString target =
            std::string(c.Name) == "missing folder" ? Path("nowhere/out") : Path("out");
        const TNode before = NodeAt(target);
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
        QFile::setPermissions(FDir.path(), rx | QFile::WriteOwner);
        QFile::setPermissions(Path("out"), rw);
        EXPECT_EQ(Read("out"), "old");
    }
}

} // namespace
