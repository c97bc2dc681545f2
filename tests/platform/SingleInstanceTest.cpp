/*
 * Exercises the pieces that keep one copy of the game running: a lock file that decides who is
 * first, a socket through which a later copy reaches the first, and ClaimTheOnlyCopy, which works
 * with both. Lock and socket live in the run folder of a TTempHome, so that is made before any
 * lock or channel. Most copies are played by objects in one process, so the tests run the Qt event
 * loop themselves until messages are heard. The last test sets up one obstacle after another and
 * checks the outcome, the warning and whether the player was asked.
 */
#include "platform/SingleInstance.h"
#include "app/InstanceGuard.h"
#include "platform/UniqueFd.h"
#include "tests/support/ScratchNodes.h"
#include "tests/support/TempHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(InstanceLock, LivesInTheRuntimeFolder) {
    TTempHome home;
    TInstanceLock lock("CBG32");
    EXPECT_EQ(lock.FileName(), home.Path("run/CBG32.lock").toStdString());
}

// A refused Acquire leaves the object usable: the same second lock asks again once reset() has
// destroyed the first.
TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstGoes) {
    TTempHome home;
    auto first = std::make_unique<TInstanceLock>("CBG32");
    ASSERT_TRUE(first->Acquire());
    TInstanceLock second("CBG32");
    EXPECT_FALSE(second.Acquire());
    first.reset();
    EXPECT_TRUE(second.Acquire());
}

TEST(InstanceLock, LockOfACrashedProcessIsTakenOver) {
    TTempHome home;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Take the lock and die without releasing it.
        TInstanceLock lock("CBG32");
        // _exit skips destructors, so the child cleans up neither the lock nor the TTempHome it
        // shares with the parent. An expectation that failed here would not reach the parent's
        // test, so the result travels as the exit status.
        _exit(lock.Acquire() ? 0 : 1);
    }
    int status = 0;
    // Waiting also makes sure the child is dead before its lock is tried.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(home.Path("run/CBG32.lock")));

    TInstanceLock lock("CBG32");
    EXPECT_TRUE(lock.Acquire());
}

// Runs the event loop until Done holds or five seconds have passed. Done is asked once more at the
// end, so a condition met in the last round still counts.
bool WaitFor(const std::function<bool()>& Done) {
    QElapsedTimer timer;
    timer.start();
    while (!Done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return Done();
}

// The running copy's end of the channel, counting the messages it hears.
struct TFirstCopy {
    // OnMessage keeps this object's address, so a TFirstCopy must stay where it was made.
    TFirstCopy() {
        Channel.OnMessage = [this] { ++Heard; };
    }
    TInstanceChannel Channel{"CBG32", "Check for CBG instance"};
    int Heard = 0;
};

TEST(InstanceChannel, LaterCopyReachesTheFirst) {
    TTempHome home;
    TFirstCopy first;
    ASSERT_TRUE(first.Channel.Listen());

    TInstanceChannel later("CBG32", "Check for CBG instance");
    EXPECT_TRUE(later.Post());
    EXPECT_TRUE(later.Post());
    EXPECT_TRUE(WaitFor([&] { return first.Heard == 2; }));
}

TEST(InstanceChannel, OtherTextsAreIgnored) {
    TTempHome home;
    TFirstCopy first;
    ASSERT_TRUE(first.Channel.Listen());
    TInstanceChannel stranger("CBG32", "Something else");
    // Post tells that the text was delivered, not that it was the expected one.
    EXPECT_TRUE(stranger.Post());
    TInstanceChannel later("CBG32", "Check for CBG instance");
    EXPECT_TRUE(later.Post());
    EXPECT_TRUE(WaitFor([&] { return first.Heard == 1; }));
    // WaitFor stops at the first message heard. If the stranger's were counted too, it would show
    // up in this extra round and make 2.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(first.Heard, 1);
}

TEST(InstanceChannel, NobodyListening) {
    TTempHome home;
    TInstanceChannel later("CBG32", "Check for CBG instance");
    EXPECT_FALSE(later.Post());
}

TEST(InstanceChannel, SocketLeftByACrashIsReplaced) {
    TTempHome home;
    // bind refuses a name that exists, so Listen has to clear away a socket that nobody serves.
    ASSERT_TRUE(ScratchNodes::MakeSocketNode(home.Path("run/CBG32.socket")));
    TFirstCopy first;
    ASSERT_TRUE(first.Channel.Listen());
    TInstanceChannel later("CBG32", "Check for CBG instance");
    EXPECT_TRUE(later.Post());
    EXPECT_TRUE(WaitFor([&] { return first.Heard == 1; }));
}

// Only a socket is taken over: a file or folder of that name may be
// someone's, and is left as it is.
TEST(InstanceChannel, AnythingButASocketAtItsPathIsLeftAlone) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder" : "file");
        TTempHome home;
        // The folder holds another one, so the check below also shows that nothing inside was
        // removed.
        if (folder)
            QDir().mkpath(home.Path("run/CBG32.socket/inside"));
        else
            home.Write("run/CBG32.socket", "someone's notes");
        TFirstCopy first;
        EXPECT_FALSE(first.Channel.Listen());
        EXPECT_EQ(first.Channel.Problem(), "something that is not a socket has its name");
        if (folder) {
            EXPECT_TRUE(QFileInfo(home.Path("run/CBG32.socket/inside")).isDir());
        } else {
            EXPECT_EQ(home.Read("run/CBG32.socket"), "someone's notes");
        }
    }
}

// The warnings a claim writes, read back from a scratch stream.
struct TWarnings {
    TWarnings() : File(std::tmpfile()) {}
    // This object owns File, so a copy of it would close the stream twice.
    ~TWarnings() { std::fclose(File); }
    std::string Text() const {
        std::rewind(File);
        std::string text;
        for (int c; (c = std::fgetc(File)) != EOF;)
            text += char(c);
        return text;
    }
    std::FILE* File;
};

// A copy that holds the lock and listens but never answers, as a stopped
// process does: its socket takes connections, nobody reads them.
bool ListenWithoutAnswering(const TTempHome& Home, TUniqueFd& Socket) {
    const QByteArray path = QFile::encodeName(Home.Path("run/CBG32.socket"));
    // The braces zero the whole address, so the path copied into sun_path without its ending zero
    // is still terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    Socket.Reset(::socket(AF_UNIX, SOCK_STREAM, 0));
    // listen is enough for connections to succeed: the system queues them until someone accepts,
    // and nobody here does.
    return Socket &&
           ::bind(Socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
           ::listen(Socket.Get(), 8) == 0;
}

// Every way the start can go: a failure of the guard itself never ends
// the game, and is always said; a holder that does not answer is named,
// and the player decides.
TEST(InstanceGuard, RunsWithoutTheGuardWhenItCannotWorkAndSaysSo) {
    constexpr int ShortWaitMs = 300;
    // What the other copies hold during one case. It is made after the home folder and so
    // destroyed before it, releasing locks and sockets while the folder is still there.
    struct TCopies {
        TFirstCopy First;
        std::unique_ptr<TInstanceLock> Holder;
        TUniqueFd Frozen;
        TUniqueFd MakingLock; // an open file with its lock, as a copy making it holds it
    };
    const auto holdLock = [](TCopies& c) {
        c.Holder = std::make_unique<TInstanceLock>("CBG32");
        ASSERT_TRUE(c.Holder->Acquire());
    };
    const auto makeEmptyLock = [](const TTempHome& home) { home.Write("run/CBG32.lock", ""); };
    const struct {
        const char* Name;
        std::function<void(const TTempHome&, TCopies&)> Setup;
        bool StartAnyway; // the player's answer, if asked
        TInstanceOutcome Outcome;
        const char* Warning; // "" : none
    } cases[] = {
        {"first copy", [](auto&, auto&) {}, false, TInstanceOutcome::RunThisCopy, ""},
        {"second copy, first answers",
         [&](auto&, TCopies& c) {
             holdLock(c);
             ASSERT_TRUE(c.First.Channel.Listen());
         },
         false, TInstanceOutcome::OtherCopyTold, ""},
        {"lock held, nobody listens, started anyway", [&](auto&, TCopies& c) { holdLock(c); }, true,
         TInstanceOutcome::RunThisCopy, "but does not answer on"},
        {"first copy stopped, cancelled",
         [&](const TTempHome& home, TCopies& c) {
             holdLock(c);
             ASSERT_TRUE(ListenWithoutAnswering(home, c.Frozen));
         },
         false, TInstanceOutcome::NotStarted, "but does not answer on"},
        {"lock cannot be made",
         [](const TTempHome& home, auto&) { QDir().mkpath(home.Path("run/CBG32.lock/inside")); },
         false, TInstanceOutcome::RunThisCopy, "cannot use the lock"},
        {"lock left empty by a killed copy",
         [&](const TTempHome& home, auto&) { makeEmptyLock(home); }, false,
         TInstanceOutcome::RunThisCopy, ""},
        {"lock stays empty while open and locked",
         [&](const TTempHome& home, TCopies& c) {
             makeEmptyLock(home);
             c.MakingLock.Reset(
                 ::open(QFile::encodeName(home.Path("run/CBG32.lock")).constData(), O_RDWR));
             // The lock belongs to the open file, so it stands against the claim although both are
             // in this process. The row before has the same empty file without a lock, and there
             // the claim succeeds without a warning.
             ASSERT_EQ(::flock(c.MakingLock.Get(), LOCK_EX | LOCK_NB), 0);
         },
         false, TInstanceOutcome::RunThisCopy, "names no running copy and cannot be replaced"},
        {"socket path taken",
         [](const TTempHome& home, auto&) { home.Write("run/CBG32.socket", "x"); }, false,
         TInstanceOutcome::RunThisCopy, "later copies will start windows of their own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempHome home;
        TCopies copies;
        c.Setup(home, copies);
        TWarnings warnings;
        TInstanceLock lock("CBG32");
        TInstanceChannel channel("CBG32", "Check for CBG instance");
        std::vector<qint64> asked;
        const auto startAnyway = [&](qint64 Pid) {
            asked.push_back(Pid);
            return c.StartAnyway;
        };
        EXPECT_EQ(ClaimTheOnlyCopy(lock, channel, warnings.File, startAnyway, ShortWaitMs),
                  c.Outcome);
        const std::string text = warnings.Text();
        if (*c.Warning) {
            EXPECT_EQ(text.rfind("cubango: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.Warning), std::string::npos) << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        } else {
            EXPECT_EQ(text, "");
        }
        // Asked exactly when the holder does not answer, naming its process.
        if (text.find("does not answer") != std::string::npos) {
            // The holder was made in this process, so the number to be named is our own; a vector
            // of one also means asked once.
            EXPECT_EQ(asked, std::vector<qint64>{::getpid()});
            EXPECT_NE(text.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos);
        } else {
            EXPECT_TRUE(asked.empty());
        }
        if (c.Outcome == TInstanceOutcome::OtherCopyTold) {
            // The outcome alone is not enough: the first copy must really have heard the message,
            // and once.
            EXPECT_TRUE(WaitFor([&] { return copies.First.Heard == 1; }));
        }
    }
}

} // namespace
