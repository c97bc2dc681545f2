#include "platform/SingleInstance.h"
#include "app/InstanceGuard.h"
#include "tests/support/ScratchNodes.h"
#include "tests/support/TempHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(InstanceLock, LivesInTheRuntimeFolder) {
    TTempHome home;
    TInstanceLock lock("CBG32");
    EXPECT_EQ(lock.FileName(), home.Path("run/CBG32.lock").toStdString());
}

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
        _exit(lock.Acquire() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(home.Path("run/CBG32.lock")));

    TInstanceLock lock("CBG32");
    EXPECT_TRUE(lock.Acquire());
}

bool WaitFor(const std::function<bool()>& Done) {
    QElapsedTimer timer;
    timer.start();
    while (!Done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return Done();
}

// The running copy's end of the channel, counting the messages it hears.
struct TFirstCopy {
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
    EXPECT_TRUE(stranger.Post());
    TInstanceChannel later("CBG32", "Check for CBG instance");
    EXPECT_TRUE(later.Post());
    EXPECT_TRUE(WaitFor([&] { return first.Heard == 1; }));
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

// Every way the start can go: a failure of the guard itself never ends
// the game, and is always said.
TEST(InstanceGuard, RunsWithoutTheGuardWhenItCannotWorkAndSaysSo) {
    constexpr int ShortWaitMs = 300;
    const struct {
        const char* Name;
        std::function<void(const TTempHome&, TFirstCopy&, std::unique_ptr<TInstanceLock>&)> Setup;
        TInstanceOutcome Outcome;
        const char* Warning; // "" : none
    } cases[] = {
        {"first copy", [](auto&, auto&, auto&) {}, TInstanceOutcome::RunThisCopy, ""},
        {"second copy, first answers",
         [](auto&, TFirstCopy& first, std::unique_ptr<TInstanceLock>& holder) {
             holder = std::make_unique<TInstanceLock>("CBG32");
             ASSERT_TRUE(holder->Acquire());
             ASSERT_TRUE(first.Channel.Listen());
         },
         TInstanceOutcome::OtherCopyTold, ""},
        {"lock held, nobody answers",
         [](auto&, auto&, std::unique_ptr<TInstanceLock>& holder) {
             holder = std::make_unique<TInstanceLock>("CBG32");
             ASSERT_TRUE(holder->Acquire());
         },
         TInstanceOutcome::RunThisCopy, "but does not answer on"},
        {"lock cannot be made",
         [](const TTempHome& home, auto&, auto&) {
             QDir().mkpath(home.Path("run/CBG32.lock/inside"));
         },
         TInstanceOutcome::RunThisCopy, "cannot use the lock"},
        {"socket path taken",
         [](const TTempHome& home, auto&, auto&) { home.Write("run/CBG32.socket", "x"); },
         TInstanceOutcome::RunThisCopy, "later copies will start windows of their own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempHome home;
        TFirstCopy first;
        std::unique_ptr<TInstanceLock> holder;
        c.Setup(home, first, holder);
        TWarnings warnings;
        TInstanceLock lock("CBG32");
        TInstanceChannel channel("CBG32", "Check for CBG instance");
        EXPECT_EQ(ClaimTheOnlyCopy(lock, channel, warnings.File, ShortWaitMs), c.Outcome);
        const std::string text = warnings.Text();
        if (*c.Warning) {
            EXPECT_EQ(text.rfind("cubango: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.Warning), std::string::npos) << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        } else {
            EXPECT_EQ(text, "");
        }
        if (c.Outcome == TInstanceOutcome::OtherCopyTold) {
            EXPECT_TRUE(WaitFor([&] { return first.Heard == 1; }));
        }
    }
}

} // namespace
