/*
 * Checks that a read returns a regular file's bytes in full, or fails with an exact reason for
 * anything else. Each case builds a node called "file" in a fresh temporary folder, reads it with
 * a four-byte limit and compares both the bytes and the refusal text.
 */
#include "platform/ReadFile.h"
#include "tests/support/ScratchNodes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace ScratchNodes;

// "abcd" fits exactly and "abcde" is one byte over; the text is the refusal expected for the
// latter.
constexpr TReadLimit FourBytes{4, "it is too large"};

// The file is closed, and so flushed, when f goes out of scope, before the read begins.
bool Write(const QString& Path, const QByteArray& Bytes) {
    QFile f(Path);
    return f.open(QIODevice::WriteOnly) && f.write(Bytes) == Bytes.size();
}

TEST(ReadRegularFile, ReadsAFileWholeAndRefusesWhatCouldBlockOrRunAway) {
    // Each case makes "file" in a folder of its own.
    const struct {
        const char* Name;
        std::function<bool(const QString& Folder)> Make; // false: cannot be made here
        const char* Refusal;                             // nullptr: read, giving "abcd"
    } cases[] = {
        {"a file", [](const QString& F) { return Write(F + "/file", "abcd"); }, nullptr},
        {"a link to a file",
         [](const QString& F) {
             return Write(F + "/real", "abcd") && QFile::link(F + "/real", F + "/file");
         },
         nullptr},
        {"a file over the limit", [](const QString& F) { return Write(F + "/file", "abcde"); },
         "it is too large"},
        {"a folder", [](const QString& F) { return QDir().mkpath(F + "/file"); },
         "it is not a regular file"},
        {"a FIFO", [](const QString& F) { return MakeFifo(F + "/file"); },
         "it is not a regular file"},
        {"a device",
         [](const QString& F) { return MakeCharDevice(F + "/file", MemoryMajor, NullMinor); },
         "it is not a regular file"},
        {"a link to nothing",
         [](const QString& F) { return QFile::link(F + "/gone", F + "/file"); },
         "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QTemporaryDir folder;
        // Some nodes, such as devices, may need rights the user lacks. The case is passed over
        // with a printed note, since GTEST_SKIP would leave the whole test.
        if (!c.Make(folder.path())) {
            std::printf("[ SKIPPED  ] %s: cannot be made here\n", c.Name);
            continue;
        }
        std::string refusal;
        QByteArray read;
        try {
            read = ReadRegularFile(folder.path() + "/file", FourBytes);
        } catch (const EReadFailed& e) {
            refusal = e.what();
        }
        // Exactly one of the two is filled: a refusal leaves the bytes empty, a successful read
        // leaves the refusal empty.
        EXPECT_EQ(refusal, c.Refusal ? c.Refusal : "");
        EXPECT_EQ(read, c.Refusal ? "" : "abcd");
    }
}

} // namespace
