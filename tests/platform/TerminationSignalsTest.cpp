// A session that ends the game with a signal must get an orderly quit, so
// the main window saves the roster on its way out.

#include "platform/TerminationSignals.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QWidget>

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

// Once the program is ending, a box would only hold it up: none is shown,
// its text goes to stderr, and a question is answered No.
TEST(TerminationSignals, BoxesAfterTheSignalGoToStderrInstead) {
    QuitOnTerminationSignals();
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    ASSERT_EQ(QCoreApplication::exec(), 0);
    ASSERT_TRUE(TerminationRequested());

    // A shown box would block here: the guard closes whatever is modal.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(5000);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox(TMessageKind::mkYesNoWarning, "Save the game?"), TMessageAnswer::maNo);
    EXPECT_EQ(ShowMessageBox(TMessageKind::mkError, "Cannot save \"/x\": it is a folder"),
              TMessageAnswer::maOK);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string app = QCoreApplication::applicationName().toLower().toStdString();
    EXPECT_EQ(err, app + ": Save the game?\n" + app + ": Cannot save \"/x\": it is a folder\n");
}

} // namespace
