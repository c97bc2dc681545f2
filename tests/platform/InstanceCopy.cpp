// One copy of the game's start as far as the single-instance guard: the
// same lock, channel and claim as the program entry, without the window.
// Prints "window" when this copy would open one and then runs until a
// termination signal; a copy that told the first ends at once, silent.

#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "app/InstanceGuard.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QuitOnTerminationSignals();
    TInstanceChannel channel("CBG32", "Check for CBG instance");
    TInstanceLock lock("CBG32");
    // Asked only when the first copy does not answer: never in a race.
    const auto startAnyway = [](qint64) {
        std::puts("asked");
        return false;
    };
    const TInstanceOutcome outcome = ClaimTheOnlyCopy(lock, channel, stderr, startAnyway);
    if (outcome != TInstanceOutcome::RunThisCopy)
        return 0;
    std::puts("window");
    std::fflush(stdout);
    return TerminationRequested() ? 0 : QCoreApplication::exec();
}
