// From a click on the board to the first sample of its sound in a real
// sound server's recording, against the same sound played straight from
// the sound library in this process: read the ratio of the medians. The
// game runs from a copy with its sounds on an Xvfb display of its own, two
// seats with a person first; each iteration starts a new game, clicks a
// cell, waits for the click's sound, and ends the game.
//
//   click_sound_bench --display :N [benchmark options]
//
// starts its Xvfb as display N, which must be free, and PulseAudio in a
// scratch folder (see tests/support/SoundServer.h).

#include "sound/SoundPlayer.h"
#include "tests/support/SoundServer.h"

#include "bench/support/DisplayBenchMain.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// After Qt: Xlib defines names (Bool, Status) that Qt's headers use.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using namespace std::chrono_literals;
using TClock = TSoundServer::TClock;

// How long a loaded machine may take to show the window and bring a sound.
constexpr auto WindowWithin = 30s;
constexpr int SoundWithinMs = 10000;
// In view pixels: Start, Exit and the first cell of the first block.
constexpr int StartX = 95, StartY = 329;
constexpr int ExitX = 95, ExitY = 359;
constexpr int CellX = 238 + 17, CellY = 54 + 17;
constexpr int ViewWidth = 592, ViewHeight = 413;

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

double Median(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V.empty() ? 0 : V[V.size() / 2];
}

// Xvfb, the sound server and the game, for the whole run.
class TSession {
public:
    TSession() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || GivenDisplay().empty()) {
            Problem = "no display given: click_sound_bench --display :N";
            return;
        }
        if (!Sound.Running()) {
            Problem = Sound.Problem();
            return;
        }
        FXvfb.start("Xvfb", {QString::fromStdString(GivenDisplay()), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"});
        XSetErrorHandler(IgnoreXErrors);
        const auto deadline = TClock::now() + WindowWithin;
        while (!X && TClock::now() < deadline && FXvfb.state() != QProcess::NotRunning) {
            FXvfb.waitForFinished(50);
            X = XOpenDisplay(GivenDisplay().c_str());
        }
        if (!X) {
            Problem = "Xvfb cannot run on the display given";
            return;
        }
        StartGame();
    }
    ~TSession() {
        FGame.kill();
        FGame.waitForFinished(3000);
        if (X)
            XCloseDisplay(X);
        FXvfb.terminate();
        FXvfb.waitForFinished(3000);
    }

    // Clicks at view pixel (PX, PY) of the game's window; the moment the
    // click left for the server.
    TClock::time_point Click(int PX, int PY) {
        XTestFakeMotionEvent(X, -1, FLeft + PX, FTop + PY, 0);
        XTestFakeButtonEvent(X, 1, True, 0);
        XTestFakeButtonEvent(X, 1, False, 0);
        const auto at = TClock::now();
        XFlush(X);
        return at;
    }
    // Waits until the sound that began after From has ended; false when
    // none came.
    bool HeardAndEnded(TClock::time_point From) {
        if (!Sound.WaitForSound(From, SoundWithinMs))
            return false;
        Sound.SoundLengthMs(From);
        return true;
    }

    TSoundServer Sound;
    Display* X = nullptr;
    std::string Problem;

private:
    void StartGame() {
        const QString bin = QString(CBG_BIN_DIR);
        QDir().mkpath(FDir.filePath("prog/sounds"));
        QDir().mkpath(FDir.filePath("home/.config/Velworks"));
        QDir().mkpath(FDir.filePath("run"));
        QFile::setPermissions(FDir.filePath("run"), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
        QFile::copy(CUBANGO_PROGRAM, FDir.filePath("prog/cubango"));
        QFile::copy(bin + "/cbg.rk8", FDir.filePath("prog/cbg.rk8"));
        for (const QString& f : QDir(bin + "/sounds").entryList({"*.wav"}, QDir::Files))
            QFile::copy(bin + "/sounds/" + f, FDir.filePath("prog/sounds/" + f));
        QFile roster(FDir.filePath("prog/players.dat"));
        roster.open(QIODevice::WriteOnly);
        roster.write("Zoe\r\nRobo*3\r\n");
        roster.close();
        QFile conf(FDir.filePath("home/.config/Velworks/CBG.conf"));
        conf.open(QIODevice::WriteOnly);
        // Exit ends the game at once, without asking.
        conf.write("[General]\nSplashScreen=0\nAskBeforeAbandoning=0\n");
        conf.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(GivenDisplay()));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("HOME", FDir.filePath("home"));
        env.insert("XDG_CONFIG_HOME", FDir.filePath("home/.config"));
        env.insert("XDG_RUNTIME_DIR", FDir.filePath("run"));
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + FDir.filePath("run/no-bus"));
        env.insert("PULSE_SERVER", QString::fromStdString(Sound.Address()));
        FGame.setProcessEnvironment(env);
        FGame.setProcessChannelMode(QProcess::ForwardedChannels);
        FGame.start(FDir.filePath("prog/cubango"), {});
        const auto deadline = TClock::now() + WindowWithin;
        while (TClock::now() < deadline && !FindWindow())
            std::this_thread::sleep_for(50ms);
        if (!FLeft && !FTop)
            Problem = "the game showed no window";
    }
    // The game's window, by its size, and where its view lies on the screen.
    bool FindWindow() {
        Window root = 0, parent = 0, child = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(X, DefaultRootWindow(X), &root, &parent, &children, &count))
            return false;
        bool found = false;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            // The view fills the window's width, under the menu bar if one shows.
            if (XGetWindowAttributes(X, children[i], &a) && a.map_state == IsViewable &&
                a.width == ViewWidth && a.height >= ViewHeight)
                found = XTranslateCoordinates(X, children[i], root, 0, a.height - ViewHeight,
                                              &FLeft, &FTop, &child);
        }
        if (children)
            XFree(children);
        return found;
    }

    QTemporaryDir FDir;
    QProcess FXvfb, FGame;
    int FLeft = 0, FTop = 0;
};

TSession& Session() {
    static TSession session;
    return session;
}

void BM_ClickToFirstSample(benchmark::State& State) {
    TSession& s = Session();
    if (!s.Problem.empty()) {
        State.SkipWithError(s.Problem.c_str());
        return;
    }
    // The same sound from the library straight, in turn with the game's.
    TSoundPlayer library(CBG_BIN_DIR, [](const std::string&) {});
    ::setenv("PULSE_SERVER", s.Sound.Address().c_str(), 1);
    library.Start();
    if (library.WaitUntilStarted(std::chrono::milliseconds(SoundWithinMs)) !=
        TSoundPlayer::TState::Ready) {
        State.SkipWithError("the sound library did not reach the server");
        return;
    }
    std::vector<double> gameMs, libraryMs;
    for (auto _ : State) {
        if (!s.HeardAndEnded(s.Click(StartX, StartY))) {
            State.SkipWithError("no sound for a new game");
            return;
        }
        const auto clicked = s.Click(CellX, CellY);
        const auto heard = s.Sound.WaitForSound(clicked, SoundWithinMs);
        if (!heard) {
            State.SkipWithError("no sound for the click");
            return;
        }
        s.Sound.SoundLengthMs(clicked);
        const double ms = std::chrono::duration<double, std::milli>(*heard - clicked).count();
        State.SetIterationTime(ms / 1000);
        gameMs.push_back(ms);
        s.Click(ExitX, ExitY);

        const auto asked = TClock::now();
        library.Play(TEventSound::PlaceSeat1);
        const auto played = s.Sound.WaitForSound(asked, SoundWithinMs);
        if (!played) {
            State.SkipWithError("no sound from the library");
            return;
        }
        s.Sound.SoundLengthMs(asked);
        libraryMs.push_back(std::chrono::duration<double, std::milli>(*played - asked).count());
    }
    State.counters["game_ms"] = Median(gameMs);
    State.counters["game_ms_min"] =
        gameMs.empty() ? 0 : *std::min_element(gameMs.begin(), gameMs.end());
    State.counters["game_ms_max"] =
        gameMs.empty() ? 0 : *std::max_element(gameMs.begin(), gameMs.end());
    State.counters["library_ms"] = Median(libraryMs);
    State.counters["ratio"] = Median(gameMs) / std::max(Median(libraryMs), 0.001);
}
BENCHMARK(BM_ClickToFirstSample)->UseManualTime()->Iterations(25)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOnGivenDisplay(argc, argv);
}
