#pragma once
// A real X server for one test: Xvfb on a display number of its own
// (-displayfd, so parallel runs never collide) with openbox managing the
// windows, so that they are activated and closed as on a desktop. Input
// goes through xdotool, screenshots through ImageMagick's import.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TXSession {
public:
    explicit TXSession(const QString& Screen = "1024x768x24");
    ~TXSession();
    TXSession(const TXSession&) = delete;
    TXSession& operator=(const TXSession&) = delete;

    // False when the server could not be started (tools missing).
    bool Running() const { return !FDisplay.isEmpty(); }
    QString Display() const { return FDisplay; }
    // False when openbox never took the screen: windows would then be
    // neither activated nor closed as a desktop does.
    bool Managed() const { return FManaged; }
    // What openbox said, and how it ended if it did.
    QString WindowManagerReport() const { return FWindowManagerReport; }

    // Runs a tool on this display and returns its standard output.
    QByteArray Run(const QString& Program, const QStringList& Arguments,
                   int TimeoutMs = 10000) const;
    // Only the screen's Area, as raw pixels: several times quicker than a
    // whole screen, so that a wait sees a short-lived look such as a flash.
    QImage Screenshot(const QRect& Area) const;

    // The visible top-level windows titled exactly Title.
    QStringList Windows(const QString& Title) const;
    // Waits up to TimeoutMs for such a window; empty when none came.
    QString WaitForWindow(const QString& Title, int TimeoutMs) const;
    // Whether every window titled Title went within TimeoutMs.
    bool WaitForGone(const QString& Title, int TimeoutMs) const;
    // The window's client area on the screen.
    QRect Geometry(const QString& Window) const;
    // Whether the window is there and mapped.
    bool Shown(const QString& Window) const;

    void Click(int X, int Y) const;
    void Activate(const QString& Window) const;
    void Key(const QString& Keys) const;

private:
    bool StartServer(const QString& Screen);
    void StartWindowManager();
    void Stop();

    QProcess FServer;
    QProcess FWindowManager;
    // openbox's home, so that it reads and writes nothing of the real one.
    QTemporaryDir FWindowManagerHome;
    QString FDisplay;
    bool FManaged = false;
    QString FWindowManagerReport;
};

// Whether every program the sessions need is installed.
bool HaveXTools();

// Skips the test where Session cannot run for want of tools or a server,
// and fails it where the window manager never came.
#define SKIP_UNLESS_RUNNING(Session)                                                               \
    if (!HaveXTools())                                                                             \
        GTEST_SKIP() << "Xvfb, openbox, xdotool, x11-utils or imagemagick missing";                \
    if (!(Session).Running())                                                                      \
        GTEST_SKIP() << "Xvfb did not start";                                                      \
    if (!(Session).Managed())                                                                      \
        FAIL() << "openbox did not take the screen: "                                              \
               << (Session).WindowManagerReport().toStdString();

// A session x for the rest of the test.
#define SKIP_WITHOUT_X(Screen)                                                                     \
    TXSession x{Screen};                                                                           \
    SKIP_UNLESS_RUNNING(x)

// A fresh home and a program folder holding copies of the game and its
// pictures and sounds, so that what the game writes lands here and nowhere else.
struct TInstall {
    TInstall();
    QString Path(const QString& Sub) const { return Dir.path() + "/" + Sub; }
    // The file's contents, "<missing>" without it.
    QByteArray Read(const QString& Sub) const;
    void Write(const QString& Sub, const QByteArray& Text) const;
    QByteArray Settings() const { return Read("home/.config/Velworks/CBG.conf"); }
    QTemporaryDir Dir;
    // The sound server the game plays to (PULSE_SERVER); none when empty.
    QString SoundServer;
};

// What the game runs with: X's display, Install's home, settings and
// runtime folders, and neither a session bus nor a sound server.
QProcessEnvironment GameEnvironment(const TXSession& X, const TInstall& Install);

// One run of the game from Install on X's display, killed if it is still
// running at the end; ScaleFactor, if given, sets the screen's scale;
// Channels SeparateChannels keeps its output for the test to read.
struct TGame {
    TGame(const TXSession& X, const TInstall& I, const QString& ScaleFactor = {},
          QProcess::ProcessChannelMode Channels = QProcess::ForwardedChannels);
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;
    // Closes Window with Keys as a player does, pressing again while the
    // window stays (a busy window manager may lose a key); succeeds when the
    // game then ended with status 0, and says otherwise what it saw.
    testing::AssertionResult CloseAsPlayer(const TXSession& X, const QString& Window,
                                           const QString& Keys = "alt+F4");
    QProcess Process;
};

// The game's stderr Err without the line that says it plays without sound,
// which every test's game without a sound server writes.
QString WithoutNoSoundLine(const QString& Err);

// Polls Done until it holds, up to TimeoutMs; false when it never did.
bool WaitFor(int TimeoutMs, const std::function<bool()>& Done);
