#include "app/InstanceGuard.h"

#include "platform/SingleInstance.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr int RetryMs = 50;

void Warn(std::FILE* Warnings, const std::string& Text) {
    std::fprintf(Warnings, "cubango: %s\n", Text.c_str());
    std::fflush(Warnings);
}

} // namespace

TInstanceOutcome ClaimTheOnlyCopy(TInstanceLock& Lock, TInstanceChannel& Channel,
                                  std::FILE* Warnings, int AnswerWaitMs) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const TInstanceLock::TState state = Lock.TryAcquire();
        if (state == TInstanceLock::TState::Unavailable) {
            Warn(Warnings, "cannot use the lock \"" + Lock.FileName() + "\" (" + Lock.Problem() +
                               "); running without the check for a copy already running");
            return TInstanceOutcome::RunThisCopy;
        }
        if (state == TInstanceLock::TState::Held) {
            if (!Channel.Listen())
                Warn(Warnings, "cannot listen on \"" + Channel.SocketName() + "\" (" +
                                   Channel.Problem() +
                                   "); later copies will start windows of "
                                   "their own");
            return TInstanceOutcome::RunThisCopy;
        }
        if (Channel.Post())
            return TInstanceOutcome::OtherCopyTold;
        if (waited.elapsed() >= AnswerWaitMs) {
            Warn(Warnings, "another copy holds the lock \"" + Lock.FileName() +
                               "\" but does not answer on \"" + Channel.SocketName() +
                               "\"; running without the check for a copy already running");
            return TInstanceOutcome::RunThisCopy;
        }
        QThread::msleep(RetryMs);
    }
}
