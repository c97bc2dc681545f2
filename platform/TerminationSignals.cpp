#include "platform/TerminationSignals.h"

#include "platform/UniqueFd.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the loop reads the
// other end. Both ends are non-blocking, so a burst of signals can neither
// stall the handler nor the loop, and close on exec.
TUniqueFd SignalWriteEnd;
TUniqueFd SignalReadEnd;
bool Requested = false;
// Set by the handler itself, for waits that run outside any event loop.
volatile std::sig_atomic_t SignalArrived = 0;

void OnSignal(int) {
    const int savedErrno = errno;
    SignalArrived = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(SignalWriteEnd.Get(), &byte, 1);
    errno = savedErrno;
}

void Drain() {
    char bytes[64];
    while (::read(SignalReadEnd.Get(), bytes, sizeof bytes) > 0) {
    }
}

} // namespace

bool TerminationRequested() {
    return Requested || SignalArrived != 0;
}

void QuitOnTerminationSignals() {
    int ends[2];
    if (SignalReadEnd ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    SignalWriteEnd.Reset(ends[0]);
    SignalReadEnd.Reset(ends[1]);
    auto* notifier = new QSocketNotifier(SignalReadEnd.Get(), QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        Drain();
        Requested = true;
        // Not quit(), which does nothing outside the main loop: a message
        // box shown before it or after it would keep the process alive.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}
