// The real program started into trouble: a signal while a message box holds
// the start, and a single-instance guard that cannot work. Neither may leave
// a process that never ends or one that ends without a word.

#include "tests/e2e/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// A folder where the roster should be: the start stops at a message box
// naming it, before the main window exists.
TEST(EndToEndHostileStart, ASignalWhileAMessageBoxIsUpEndsTheGame) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        SKIP_WITHOUT_X("1024x768x24");
        TInstall install;
        ASSERT_TRUE(QDir().mkpath(install.Path("prog/players.dat")));
        TGame game(x, install);
        ASSERT_FALSE(x.WaitForWindow("Cubango", OpenedMs).isEmpty()) << "no message box";
        ::kill(pid_t(game.Process.processId()), sig);
        ASSERT_TRUE(game.Process.waitForFinished(ShownMs)) << "still running";
        EXPECT_EQ(game.Process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.Process.exitCode(), 0);
        EXPECT_TRUE(QFileInfo(install.Path("prog/players.dat")).isDir());
    }
}

// A lock that can never be taken: the game runs anyway and says why on
// stderr, in one line.
TEST(EndToEndHostileStart, ABrokenInstanceLockStillGivesAGameAndAWarning) {
    SKIP_WITHOUT_X("1024x768x24");
    TInstall install;
    ASSERT_TRUE(QDir().mkpath(install.Path("run/CBG32.lock/inside")));
    TGame game(x, install, {}, QProcess::SeparateChannels);
    ASSERT_FALSE(x.WaitForWindow("Cubango", OpenedMs).isEmpty()) << "no window";
    ::kill(pid_t(game.Process.processId()), SIGTERM);
    ASSERT_TRUE(game.Process.waitForFinished(ShownMs));
    EXPECT_EQ(game.Process.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(game.Process.readAllStandardError());
    EXPECT_TRUE(
        err.contains("cubango: cannot use the lock \"" + install.Path("run/CBG32.lock") + "\""))
        << err.toStdString();
}

// A first copy that is stopped holds the lock but cannot answer: the second
// start names it on stderr and in a box, and Cancel ends that start.
TEST(EndToEndHostileStart, AStoppedFirstCopyIsNamedAndTheSecondStartAsks) {
    SKIP_WITHOUT_X("1024x768x24");
    TInstall install;
    TGame first(x, install);
    const QString main = x.WaitForWindow("Cubango", OpenedMs);
    ASSERT_FALSE(main.isEmpty()) << "no window";
    const pid_t firstPid = pid_t(first.Process.processId());
    ::kill(firstPid, SIGSTOP);
    TGame second(x, install, {}, QProcess::SeparateChannels);
    QString box;
    ASSERT_TRUE(WaitFor(OpenedMs, [&] {
        for (const QString& w : x.Windows("Cubango"))
            if (w != main && w != x.Windows("Cubango: About").value(0))
                box = w;
        return !box.isEmpty();
    })) << "no box from the second start";
    x.Activate(box);
    x.Key("Escape");
    const bool ended = second.Process.waitForFinished(ShownMs);
    ::kill(firstPid, SIGCONT);
    ASSERT_TRUE(ended) << "the second start did not end on Cancel";
    EXPECT_EQ(second.Process.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(second.Process.readAllStandardError());
    EXPECT_TRUE(err.contains("cubango: another copy (process " + QString::number(firstPid) +
                             ") holds the lock"))
        << err.toStdString();
}

// A scale factor Qt cannot work with (a negative one crashed the first
// paint, 100 asked for gigabytes): one line, and the window at scale 1.
TEST(EndToEndHostileStart, AnUnusableScaleFactorIsToldAndTheGameRunsAtOne) {
    for (const char* factor : {"-1", "100"}) {
        SCOPED_TRACE(factor);
        SKIP_WITHOUT_X("1024x768x24");
        TInstall install;
        qputenv("QT_SCALE_FACTOR", factor);
        TGame game(x, install, {}, QProcess::SeparateChannels);
        qunsetenv("QT_SCALE_FACTOR");
        const QString main = x.WaitForWindow("Cubango", OpenedMs);
        ASSERT_FALSE(main.isEmpty()) << "no window";
        // The view at 1x under the menu bar.
        EXPECT_EQ(x.Geometry(main).width(), 592);
        EXPECT_GT(x.Geometry(main).height(), 413);
        EXPECT_LT(x.Geometry(main).height(), 2 * 413);
        ::kill(pid_t(game.Process.processId()), SIGTERM);
        ASSERT_TRUE(game.Process.waitForFinished(ShownMs));
        EXPECT_EQ(game.Process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.Process.exitCode(), 0);
        EXPECT_EQ(WithoutNoSoundLine(QString::fromLocal8Bit(game.Process.readAllStandardError())),
                  QString("cubango: QT_SCALE_FACTOR=%1 is not a scale from 0.5 to 8; using 1\n")
                      .arg(factor));
    }
}

} // namespace
