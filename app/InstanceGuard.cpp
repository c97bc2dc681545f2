/*
 * Decides whether this process runs the game by polling the lock until the matter is settled or
 * the wait runs out. Owning the lock leads to listening on the channel, while finding another
 * owner leads to posting it a message and polling for the answer. Trouble with the lock file or
 * with listening is printed and the game still runs. Only an owner that stays silent puts the
 * question to StartAnyway.
 */
#include "app/InstanceGuard.h"

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <string>

namespace {

constexpr int RetryMs = 20;

// Flushed at once, so that the text is out before StartAnyway can block on the player's choice.
void Warn(std::FILE* Warnings, const std::string& Text) {
    std::fprintf(Warnings, "cubango: %s\n", Text.c_str());
    std::fflush(Warnings);
}

const char* const WithoutTheCheck = "running without the check for a copy already running";

} // namespace

TInstanceOutcome ClaimTheOnlyCopy(TInstanceLock& Lock, TInstanceChannel& Channel,
                                  std::FILE* Warnings, const TStartAnyway& StartAnyway,
                                  int AnswerWaitMs) {
    // One deadline covers the whole call, whichever states the lock goes through. It is tested
    // only at the end of a round, so a wait of 0 still makes one attempt.
    const QDeadlineTimer deadline(AnswerWaitMs);
    TUniqueFd told; // the connection to the holder, while its answer is awaited
    bool triedRemoving = false;
    for (;;) {
        const TInstanceLock::TState state = Lock.TryAcquire();
        switch (state) {
        case TInstanceLock::TState::Unavailable:
            Warn(Warnings, "cannot use the lock \"" + Lock.FileName() + "\" (" + Lock.Problem() +
                               "); " + WithoutTheCheck);
            return TInstanceOutcome::RunThisCopy;
        case TInstanceLock::TState::Held:
            if (!Channel.Listen())
                Warn(Warnings, "cannot listen on \"" + Channel.SocketName() + "\" (" +
                                   Channel.Problem() +
                                   "); later copies will start windows of their own");
            return TInstanceOutcome::RunThisCopy;
        case TInstanceLock::TState::HeldByAnother:
            // Posts only while no connection is open, so a holder that is slow to answer is not
            // sent a new message every 20 ms.
            if (!told)
                told = Channel.Post();
            if (told) {
                const TInstanceChannel::TAnswer answer = Channel.ReadAnswer(told);
                if (answer == TInstanceChannel::TAnswer::Answered)
                    return TInstanceOutcome::OtherCopyTold;
                // Dropping the connection makes the next round that still finds a holder post
                // afresh.
                if (answer == TInstanceChannel::TAnswer::Gone)
                    told.Reset();
            }
            break;
        case TInstanceLock::TState::BeingMade:
            break;
        }
        if (deadline.hasExpired()) {
            if (state == TInstanceLock::TState::BeingMade) {
                // Still naming nobody: made by a copy that was killed at once,
                // unless some process still has it open.
                if (!triedRemoving && Lock.RemoveIfAbandoned()) {
                    triedRemoving = true;
                    // Goes straight back to TryAcquire without the sleep. The deadline stays
                    // expired, so a second unnamed lock ends in the warning below, not in another
                    // removal.
                    continue;
                }
                Warn(Warnings, "the lock \"" + Lock.FileName() +
                                   "\" names no running copy and cannot be replaced; " +
                                   WithoutTheCheck);
                return TInstanceOutcome::RunThisCopy;
            }
            Warn(Warnings, "another copy (process " + std::to_string(Lock.HolderPid()) +
                               ") holds the lock \"" + Lock.FileName() +
                               "\" but does not answer on \"" + Channel.SocketName() + "\"");
            return StartAnyway(Lock.HolderPid()) ? TInstanceOutcome::RunThisCopy
                                                 : TInstanceOutcome::NotStarted;
        }
        // A first copy in this same process answers from the event loop.
        QCoreApplication::processEvents();
        QThread::msleep(RetryMs);
    }
}
