// Copies started at the same moment, as a double click or a session
// restoring its programs starts them: exactly one of them opens a window.

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 40;
// Far beyond a start that works; only a hang reaches it.
constexpr int RoundLimitMs = 30000;

// Windows opened in one round of Copies starts, once every other copy ended.
int WindowsOfOneRound(int Copies) {
    QTemporaryDir run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", run.path());
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < Copies; ++i) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->setProcessEnvironment(env);
    }
    for (auto& copy : copies)
        copy->start(INSTANCE_COPY, QStringList{});
    QElapsedTimer timer;
    timer.start();
    int windows = 0;
    for (;;) {
        int ended = 0;
        windows = 0;
        for (auto& copy : copies) {
            copy->waitForReadyRead(10);
            if (copy->state() == QProcess::NotRunning)
                ++ended;
            else if (copy->peek(6) == "window")
                ++windows;
        }
        if (ended + windows == Copies || timer.elapsed() > RoundLimitMs)
            break;
    }
    for (auto& copy : copies) {
        const QByteArray said = copy->readAllStandardOutput();
        EXPECT_FALSE(said.contains("asked")) << "a copy found the first not answering";
        if (copy->state() != QProcess::NotRunning) {
            copy->terminate();
            EXPECT_TRUE(copy->waitForFinished(RoundLimitMs));
        }
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
    }
    return windows;
}

TEST(InstanceRace, CopiesStartedTogetherOpenOneWindowEachTime) {
    for (const int copies : {2, 5}) {
        for (int round = 0; round < Rounds; ++round) {
            SCOPED_TRACE(std::to_string(copies) + " copies, round " + std::to_string(round));
            ASSERT_EQ(WindowsOfOneRound(copies), 1);
        }
    }
}

} // namespace
