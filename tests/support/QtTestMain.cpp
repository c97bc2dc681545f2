// The widget tests of a program share one QApplication, on the platform the
// test preset chooses (offscreen). A window they make plays its sounds to
// a sound server that is not there: none of the desktop's, and none started
// on the way by the sound library.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs this program without the preset's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir noServer;
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        qputenv("PULSE_SERVER", ("unix:" + noServer.filePath("no-sound-server")).toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
