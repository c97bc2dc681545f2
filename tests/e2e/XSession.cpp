/*
 * Gives a test its own X display with a window manager, a scratch copy of the game, and the means
 * to run, watch and close it there. The constructor starts the server and then openbox; after
 * that, every query, screenshot, click and key press is a separate command-line tool started
 * through Run with DISPLAY set to that server. A game needs both a session and an install first,
 * since it runs the copied program on the session's display. No Qt event loop runs here, so
 * waiting is done by polling with time limits, and process states are refreshed by explicit
 * waitForFinished calls.
 */
#include "tests/e2e/XSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

bool HaveXTools() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "import"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return false;
    return true;
}

TXSession::TXSession(const QString& Screen) {
    // A server that went at its start, so that openbox could not open its
    // display, is started again, once, on a number of its own.
    constexpr int Starts = 2;
    for (int start = 0; start < Starts; ++start) {
        if (!StartServer(Screen))
            return;
        StartWindowManager();
        // An openbox that is still running ends the loop even if it never took the screen: only
        // one that exited is worth a new server.
        if (FManaged || FWindowManager.state() != QProcess::NotRunning)
            return;
        Stop();
        // Running() is derived from this string, so it must be emptied along with the server;
        // after a failed last start it stays false.
        FDisplay.clear();
    }
}

bool TXSession::StartServer(const QString& Screen) {
    // Xvfb writes the display number it chose to descriptor 1.
    FServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", Screen, "-nolisten", "tcp"});
    if (!FServer.waitForStarted(5000))
        return false;
    QByteArray number;
    QElapsedTimer timer;
    timer.start();
    // The number may arrive in pieces, and only the newline shows that it is complete: "1" read
    // early from "12" would name another display. The short wait inside lets the 10 s limit be
    // checked again.
    while (!number.contains('\n') && timer.elapsed() < 10000) {
        FServer.waitForReadyRead(200);
        number += FServer.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return false;
    FDisplay = ":" + QString::fromLatin1(number.trimmed());
    return true;
}

void TXSession::StartWindowManager() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", FDisplay);
    const QString home = FWindowManagerHome.path();
    env.insert("HOME", home);
    // Inherited XDG variables would take precedence over HOME, so each is pointed into the
    // temporary home as well.
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.remove("SESSION_MANAGER");
    FWindowManager.setProcessEnvironment(env);
    FWindowManager.setProcessChannelMode(QProcess::MergedChannels);
    // openbox owns the screen once it answers for its root window; a loaded
    // machine may take a while to start it. One that ends at its start is
    // started again with a server of its own (see the constructor).
    constexpr int WindowManagerMs = 20000;
    FWindowManager.start("openbox", {});
    FWindowManager.waitForStarted(5000);
    // The zero wait makes QProcess notice an exit; without it state() could go on saying Running.
    const auto ended = [&] {
        FWindowManager.waitForFinished(0);
        return FWindowManager.state() == QProcess::NotRunning;
    };
    const bool answered = WaitFor(WindowManagerMs, [&] {
        return ended() || Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
    });
    // The wait above also succeeds when openbox exits, so answered means that the screen was taken
    // only once an exit is ruled out here.
    if (!ended()) {
        FManaged = answered;
        if (!answered)
            FWindowManagerReport = "openbox ran on without taking the screen";
        return;
    }
    // Appended rather than assigned, so the report of a first failed start survives the second
    // one.
    FWindowManagerReport += QString("openbox ended with status %1: %2; ")
                                .arg(FWindowManager.exitCode())
                                .arg(QString::fromLocal8Bit(FWindowManager.readAll()).trimmed());
}

TXSession::~TXSession() {
    Stop();
}

// Openbox goes before the server it is connected to. Each gets 3 s to end on request before it is
// killed. Processes that are not running are passed over, so the destructor may call this again
// after the constructor did.
void TXSession::Stop() {
    for (QProcess* p : {&FWindowManager, &FServer}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }
}

// Blocks until the tool ends or is killed at the timeout, and then returns whatever it had
// written. The exit status is not reported, so callers judge by the output alone; a tool that
// could not start gives none.
QByteArray TXSession::Run(const QString& Program, const QStringList& Arguments,
                          int TimeoutMs) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", FDisplay);
    p.setProcessEnvironment(env);
    p.start(Program, Arguments);
    if (!p.waitForFinished(TimeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    return p.readAllStandardOutput();
}

QImage TXSession::Screenshot(const QRect& Area) const {
    const QString crop =
        QString("%1x%2+%3+%4").arg(Area.width()).arg(Area.height()).arg(Area.x()).arg(Area.y());
    const QByteArray rgb =
        Run("import", {"-window", "root", "-crop", crop, "-depth", "8", "rgb:-"});
    constexpr int BytesPerPixel = 3;
    // Raw pixels carry no header, so the length is the only check: an area of 110 x 14 must give
    // 4620 bytes. Anything else, such as a crop cut off at the screen's edge, yields a null image.
    if (rgb.size() != qsizetype(Area.width()) * Area.height() * BytesPerPixel)
        return {};
    // The line length is given because QImage otherwise expects lines padded to 4 bytes: 110
    // pixels take 330 bytes here, not 332. The conversion also makes a copy, which is needed
    // because the first image only points into rgb.
    return QImage(reinterpret_cast<const uchar*>(rgb.constData()), Area.width(), Area.height(),
                  Area.width() * BytesPerPixel, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

QStringList TXSession::Windows(const QString& Title) const {
    // xdotool takes the name as a regular expression, so the title is escaped and anchored to
    // match as a whole.
    const QString pattern = "^" + QRegularExpression::escape(Title) + "$";
    return QString::fromLatin1(Run("xdotool", {"search", "--onlyvisible", "--name", pattern}))
        .split('\n', Qt::SkipEmptyParts);
}

QString TXSession::WaitForWindow(const QString& Title, int TimeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    do {
        const QStringList found = Windows(Title);
        if (!found.isEmpty())
            return found.first();
        QThread::msleep(100);
    } while (timer.elapsed() < TimeoutMs);
    return {};
}

bool TXSession::WaitForGone(const QString& Title, int TimeoutMs) const {
    return WaitFor(TimeoutMs, [&] { return Windows(Title).isEmpty(); });
}

QRect TXSession::Geometry(const QString& Window) const {
    const QString info = QString::fromLatin1(Run("xwininfo", {"-id", Window}));
    // A field that is not found reads as 0, so a window that is gone gives an empty rectangle. The
    // optional minus allows for windows partly off the screen.
    auto field = [&](const char* Name) {
        const QRegularExpression re(QString(Name) + ":\\s+(-?\\d+)");
        return re.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

bool TXSession::Shown(const QString& Window) const {
    return Run("xwininfo", {"-id", Window}).contains("Map State: IsViewable");
}

void TXSession::Click(int X, int Y) const {
    Run("xdotool", {"mousemove", QString::number(X), QString::number(Y), "click", "1"});
}

void TXSession::Activate(const QString& Window) const {
    // --sync waits until the window is active; Key names no window, so its keys go to whichever
    // has the focus.
    Run("xdotool", {"windowactivate", "--sync", Window});
}

void TXSession::Key(const QString& Keys) const {
    Run("xdotool", {"key", Keys});
}

testing::AssertionResult TGame::CloseAsPlayer(const TXSession& X, const QString& Window,
                                              const QString& Keys) {
    constexpr int Presses = 3;
    // How long a press may take to take the window away on a loaded machine.
    constexpr int GoneMs = 5000;
    // Once the window went the game still saves, and under the sanitizers
    // checks for leaks; a busy machine makes that slow.
    constexpr int EndedMs = 60000;
    for (int press = 0;; ++press) {
        if (press == Presses)
            return testing::AssertionFailure()
                   << "the window stayed after " << Presses << " presses of " << Keys.toStdString();
        X.Activate(Window);
        X.Key(Keys);
        // Either sign will do: the game may exit between two polls, or hide its window and go on
        // saving.
        if (WaitFor(GoneMs, [&] {
                Process.waitForFinished(0);
                return Process.state() == QProcess::NotRunning || !X.Shown(Window);
            }))
            break;
    }
    // waitForFinished also returns false for a process that had already ended, hence the second
    // check of the state.
    if (!Process.waitForFinished(EndedMs) && Process.state() != QProcess::NotRunning)
        return testing::AssertionFailure() << "the window went on " << Keys.toStdString()
                                           << " but the game ran on for " << EndedMs / 1000 << " s";
    // Checked before the exit code, which means nothing after a crash.
    if (Process.exitStatus() != QProcess::NormalExit)
        return testing::AssertionFailure() << "the game crashed as it closed";
    if (Process.exitCode() != 0)
        return testing::AssertionFailure()
               << "the game ended with status " << Process.exitCode() << " as it closed";
    return testing::AssertionSuccess();
}

TInstall::TInstall() {
    QDir().mkpath(Path("home/.config"));
    QDir().mkpath(Path("run"));
    QFile::setPermissions(Path("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(Path("prog"));
    QFile::copy(CUBANGO_EXE, Path("prog/cubango"));
    QFile::copy(CUBANGO_DATA, Path("prog/cbg.rk8"));
    // The libraries for dense screens lie beside it.
    const QString built = QFileInfo(CUBANGO_DATA).path();
    for (const char* dense : {"cbg@2x.rk8", "cbg@3x.rk8"})
        QFile::copy(built + "/" + dense, Path(QString("prog/") + dense));
    // And the sounds, in their folder.
    QDir().mkpath(Path("prog/sounds"));
    for (const QString& sound : QDir(built + "/sounds").entryList({"*.wav"}, QDir::Files))
        QFile::copy(built + "/sounds/" + sound, Path("prog/sounds/" + sound));
}

QByteArray TInstall::Read(const QString& Sub) const {
    QFile f(Path(Sub));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TInstall::Write(const QString& Sub, const QByteArray& Text) const {
    QFile f(Path(Sub));
    // Replaces earlier contents and creates a missing file, but not a missing folder.
    f.open(QIODevice::WriteOnly);
    f.write(Text);
}

QProcessEnvironment GameEnvironment(const TXSession& X, const TInstall& Install) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", X.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", Install.Path("home"));
    env.insert("XDG_CONFIG_HOME", Install.Path("home/.config"));
    env.insert("XDG_RUNTIME_DIR", Install.Path("run"));
    // A session bus that is not there. Without any, the accessibility bridge
    // has dbus-launch start one on the test's X server, and under load that
    // held the start for good before the first window. The screen reader's
    // test brings a bus of its own.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + Install.Path("run/no-session-bus"));
    // No sound server either, unless a test brings one: the game then plays
    // quietly, and the sound library starts no server of its own.
    env.insert("PULSE_SERVER", Install.SoundServer.isEmpty()
                                   ? "unix:" + Install.Path("run/no-sound-server")
                                   : Install.SoundServer);
    return env;
}

TGame::TGame(const TXSession& X, const TInstall& I, const QString& ScaleFactor,
             QProcess::ProcessChannelMode Channels) {
    QProcessEnvironment env = GameEnvironment(X, I);
    if (!ScaleFactor.isEmpty())
        env.insert("QT_SCREEN_SCALE_FACTORS", ScaleFactor);
    // The environment and channel mode take effect only at start, so both are set first. The
    // constructor returns once the process runs, which may be well before its window shows.
    Process.setProcessEnvironment(env);
    Process.setProcessChannelMode(Channels);
    Process.start(I.Path("prog/cubango"), {});
    Process.waitForStarted(5000);
}

TGame::~TGame() {
    if (Process.state() != QProcess::NotRunning) {
        Process.kill();
        Process.waitForFinished(3000);
    }
}

QString WithoutNoSoundLine(const QString& Err) {
    QStringList lines = Err.split('\n');
    lines.removeIf([](const QString& Line) {
        return Line.startsWith("cubango: the game plays without sound: ");
    });
    return lines.join('\n');
}

// Done is tried at least once, even with a timeout of 0. The limit is checked only between tries,
// so a slow Done can overrun it.
bool WaitFor(int TimeoutMs, const std::function<bool()>& Done) {
    QElapsedTimer timer;
    timer.start();
    do {
        if (Done())
            return true;
        QThread::msleep(150);
    } while (timer.elapsed() < TimeoutMs);
    return false;
}
