/*
 * Checks that a single running copy can be told from later ones: a lock file admits one holder,
 * and a local channel carries a later copy's message to the first. Each test builds its TTempHome
 * before any lock or channel, because both keep their files in the run folder under it. The
 * channel tests need the Qt event loop to turn, so they listen, post, and then let WaitFor process
 * events until the expected count is reached.
 */
#include "platform/SingleInstance.h"
#include "tests/window/TempHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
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
        // _exit skips destructors, so the lock object cannot tidy up, and the child does not run
        // on into the remaining tests. The status carries Acquire's result to the parent.
        _exit(lock.Acquire() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Without a file left behind, the last step would only repeat the plain case of taking a free
    // lock.
    ASSERT_TRUE(QFileInfo::exists(home.Path("run/CBG32.lock")));

    TInstanceLock lock("CBG32");
    EXPECT_TRUE(lock.Acquire());
}

bool WaitFor(const std::function<bool()>& Done) {
    QElapsedTimer timer;
    timer.start();
    while (!Done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asked once more, so a condition met just at the five-second limit still counts.
    return Done();
}

// The running copy's end of the channel, counting the messages it hears.
struct TFirstCopy {
    TFirstCopy() {
        // The handler keeps this object's address, so a TFirstCopy must stay where it was built.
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
    // Reaching 1 does not show which message was counted, or that no other follows; the extra 100
    // ms lets a second one arrive and fail the check.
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
    // An ordinary file stands where the socket goes, so Listen has to clear the name before it can
    // use it.
    home.Write("run/CBG32.socket", "stale");
    TFirstCopy first;
    ASSERT_TRUE(first.Channel.Listen());
    TInstanceChannel later("CBG32", "Check for CBG instance");
    EXPECT_TRUE(later.Post());
    EXPECT_TRUE(WaitFor([&] { return first.Heard == 1; }));
}

} // namespace
