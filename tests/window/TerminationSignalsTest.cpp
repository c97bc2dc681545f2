// A session that ends the game with a signal must get an orderly quit, so
// the main window saves the roster on its way out.

#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(TerminationSignals, EachEndsTheMessageLoopNormally) {
    QuitOnTerminationSignals();
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        QTimer::singleShot(0, [sig] { std::raise(sig); });
        // Fires only when the signal did not end the loop; gone with the case.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_TRUE(TerminationRequested());
    }
}

} // namespace
