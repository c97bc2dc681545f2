// Start-up of the game against a bare Qt program showing one 592 x 413
// picture, both on the same Xvfb display: the time from starting the
// process to its window showing the complete first view, and the peak
// memory of the process by then. Read the ratios of the two, of medians
// and of minimums. The game starts once plainly, once with the About box
// of a first start beside the bare program showing an About-like dialog
// too (the same size and font faces), and once on a screen scaled by 2
// beside the bare program showing the 1184 x 826 picture there. Last, the
// game with its sounds and a real sound server against the game with its
// sounds off.
//
//   startup_bench --display :N [benchmark options]
//
// starts its Xvfb as display N, which must be free.
//
// A frame counts as the first view once the window's pixels are those it
// still shows when nothing has changed for a while; the window is sampled
// with XGetImage about every millisecond. The game's window holds its menu
// bar above the view, so it is found by the view's width and at least its
// height. No window manager runs, so no
// frame or placement delays either program.

#include "bench/support/DisplayBenchMain.h"
#include "tests/support/SoundServer.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// After Qt: Xlib defines names (Bool, Status) that Qt's headers use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using TClock = std::chrono::steady_clock;

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// One Xvfb server for the whole run, on the given display.
class TServer {
public:
    TServer() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || GivenDisplay().empty())
            return;
        FProcess.start("Xvfb", {QString::fromStdString(GivenDisplay()), "-screen", "0",
                                "2048x1536x24", "-nolisten", "tcp"});
        XSetErrorHandler(IgnoreXErrors);
        QElapsedTimer t;
        t.start();
        // A busy machine may keep Xvfb from answering for a while; a display
        // in use makes it end at once.
        while (!FDisplay && t.elapsed() < 10000 && FProcess.state() != QProcess::NotRunning) {
            FProcess.waitForFinished(50);
            if (FProcess.state() != QProcess::NotRunning)
                FDisplay = XOpenDisplay(GivenDisplay().c_str());
        }
        if (FDisplay)
            Name = GivenDisplay();
    }
    ~TServer() {
        if (FDisplay)
            XCloseDisplay(FDisplay);
        FProcess.terminate();
        FProcess.waitForFinished(3000);
    }
    Display* X() const { return FDisplay; }
    std::string Name;

private:
    QProcess FProcess;
    Display* FDisplay = nullptr;
};

TServer& Server() {
    static TServer server;
    return server;
}

struct TSize {
    int Width, Height;
    // Whether the window may be taller: the game's view has its menu bar
    // above it, in the same top-level window.
    bool Taller = false;
};
constexpr TSize ViewSize{592, 413, true};
constexpr TSize AboutSize{427, 278};

// The viewable top-level window of the given size, if one is mapped, and
// its size.
std::optional<std::pair<Window, TSize>> FindWindow(Display* X, TSize Size) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(X, DefaultRootWindow(X), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<std::pair<Window, TSize>> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(X, children[i], &a) && a.map_state == IsViewable &&
            a.width == Size.Width &&
            (a.height == Size.Height || (Size.Taller && a.height > Size.Height)))
            found = std::pair{children[i], TSize{a.width, a.height}};
    }
    if (children)
        XFree(children);
    return found;
}

// The pixels of a window of the given size, 0 when it cannot be read.
uint64_t Digest(Display* X, Window W, TSize Size, uint64_t Seed) {
    XImage* image = XGetImage(X, W, 0, 0, Size.Width, Size.Height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    uint64_t h = Seed;
    const size_t bytes = static_cast<size_t>(image->bytes_per_line) * image->height;
    for (size_t i = 0; i < bytes; ++i)
        h = (h ^ static_cast<unsigned char>(image->data[i])) * 1099511628211ull;
    XDestroyImage(image);
    return h == 0 ? 1 : h;
}

// The pixels of every window in Sizes together; 0 until all are shown.
uint64_t DigestAll(Display* X, const std::vector<TSize>& Sizes) {
    uint64_t h = 1469598103934665603ull;
    for (const TSize& size : Sizes) {
        const auto w = FindWindow(X, size);
        if (!w)
            return 0;
        h = Digest(X, w->first, w->second, h);
        if (h == 0)
            return 0;
    }
    return h;
}

long PeakKilobytes(qint64 Pid) {
    std::ifstream status("/proc/" + std::to_string(Pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

struct TStart {
    double Seconds = 0;
    long PeakKb = 0;
};

// Starts Program and follows its windows of the given sizes until all are
// shown and have been still for 800 ms.
std::optional<TStart> MeasureStart(const QString& Program, const QStringList& Arguments,
                                   const QProcessEnvironment& Env,
                                   const std::vector<TSize>& Sizes = {ViewSize}) {
    Display* X = Server().X();
    QProcess process;
    process.setProcessEnvironment(Env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto t0 = TClock::now();
    process.start(Program, Arguments);
    if (!process.waitForStarted(5000))
        return std::nullopt;

    std::vector<std::pair<TClock::time_point, uint64_t>> samples;
    std::optional<TStart> result;
    while (TClock::now() - t0 < std::chrono::seconds(20)) {
        if (const uint64_t d = DigestAll(X, Sizes)) {
            const auto now = TClock::now();
            samples.emplace_back(now, d);
            // Still long enough: the first sample showing this view is the frame.
            size_t first = samples.size();
            while (first > 0 && samples[first - 1].second == d)
                --first;
            if (first < samples.size() &&
                now - samples[first].first > std::chrono::milliseconds(800)) {
                result = TStart{std::chrono::duration<double>(samples[first].first - t0).count(),
                                PeakKilobytes(process.processId())};
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    process.kill();
    process.waitForFinished(3000);
    return result;
}

// A fresh home for one start: locks and sockets of its own, the About box
// at the start only when asked for, as on a first start, and the sounds on
// unless told otherwise. The game plays them to SoundServer when there is
// one, and otherwise to a server that is not there.
struct TFreshHome {
    explicit TFreshHome(bool About = false, bool Sound = true, std::string Server = {})
        : SoundServer(std::move(Server)) {
        QDir().mkpath(Dir.path() + "/config/Velworks");
        QDir().mkpath(Dir.path() + "/run");
        QFile::setPermissions(Dir.path() + "/run", QFileDevice::ReadOwner |
                                                       QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
        QFile conf(Dir.path() + "/config/Velworks/CBG.conf");
        conf.open(QIODevice::WriteOnly);
        conf.write(About ? "[General]\n" : "[General]\nSplashScreen=0\n");
        if (!Sound)
            conf.write("Sound=0\n");
    }
    QProcessEnvironment Environment(int Scale = 1) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (Scale > 1)
            env.insert("QT_SCALE_FACTOR", QString::number(Scale));
        env.insert("DISPLAY", QString::fromStdString(Server().Name));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("HOME", Dir.path());
        env.insert("XDG_CONFIG_HOME", Dir.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", Dir.path() + "/run");
        env.insert("PULSE_SERVER", SoundServer.empty()
                                       ? "unix:" + Dir.path() + "/run/no-sound-server"
                                       : QString::fromStdString(SoundServer));
        return env;
    }
    QTemporaryDir Dir;
    std::string SoundServer;
};

double Median(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V.empty() ? 0 : V[V.size() / 2];
}

double Min(const std::vector<double>& V) {
    return V.empty() ? 0 : *std::min_element(V.begin(), V.end());
}

// Both programs start in turn in every iteration, so that a change in the
// machine's load falls on both alike; the figures are medians and minimums.
// With About, the game's start counts until its view and the About box it
// opens at a first start are both shown, and the bare program's until its
// picture and its About-like dialog are.
void StartupSideBySide(benchmark::State& State, bool About, int Scale = 1) {
    if (!Server().X()) {
        State.SkipWithError(GivenDisplay().empty() ? "no display given: startup_bench --display :N"
                                                   : "Xvfb cannot run on the display given");
        return;
    }
    const TSize view{ViewSize.Width * Scale, ViewSize.Height * Scale, ViewSize.Taller};
    const TSize about{AboutSize.Width * Scale, AboutSize.Height * Scale};
    const std::vector<TSize> windows =
        About ? std::vector<TSize>{view, about} : std::vector<TSize>{view};
    const QString picture = Scale == 2 ? PICTURE_FILE_2X : PICTURE_FILE;
    QStringList bareArguments{picture};
    if (About)
        bareArguments << "--about";
    std::vector<double> bareMs, gameMs, bareKb, gameKb;
    for (auto _ : State) {
        const std::optional<TStart> bare =
            MeasureStart(BARE_PROGRAM, bareArguments, TFreshHome().Environment(Scale), windows);
        TFreshHome home(About);
        const std::optional<TStart> game =
            MeasureStart(CUBANGO_PROGRAM, {}, home.Environment(Scale), windows);
        if (!bare || !game) {
            State.SkipWithError(bare ? "the game showed no view"
                                     : "the bare window showed nothing");
            return;
        }
        State.SetIterationTime(game->Seconds);
        bareMs.push_back(bare->Seconds * 1000);
        gameMs.push_back(game->Seconds * 1000);
        bareKb.push_back(static_cast<double>(bare->PeakKb));
        gameKb.push_back(static_cast<double>(game->PeakKb));
    }
    State.counters["bare_ms"] = Median(bareMs);
    State.counters["game_ms"] = Median(gameMs);
    State.counters["time_ratio"] = Median(gameMs) / Median(bareMs);
    State.counters["bare_ms_min"] = Min(bareMs);
    State.counters["game_ms_min"] = Min(gameMs);
    State.counters["time_ratio_min"] = Min(gameMs) / Min(bareMs);
    State.counters["bare_kB"] = Median(bareKb);
    State.counters["game_kB"] = Median(gameKb);
    State.counters["memory_ratio"] = Median(gameKb) / Median(bareKb);
    State.counters["memory_ratio_min"] = Min(gameKb) / Min(bareKb);
}

void BM_StartupSideBySide(benchmark::State& State) {
    StartupSideBySide(State, false);
}
BENCHMARK(BM_StartupSideBySide)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_StartupWithAboutSideBySide(benchmark::State& State) {
    StartupSideBySide(State, true);
}
BENCHMARK(BM_StartupWithAboutSideBySide)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// The game drawing its 2x pictures against the bare program showing the 2x
// background, both on a screen scaled by 2.
void BM_StartupAt2xSideBySide(benchmark::State& State) {
    StartupSideBySide(State, false, 2);
}
BENCHMARK(BM_StartupAt2xSideBySide)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The game with its sounds on and a real sound server against the same
// game with them switched off, starts interleaved: the sounds load after
// the first frame, so the two should not differ beyond noise.
void BM_StartupWithSoundAgainstWithout(benchmark::State& State) {
    if (!Server().X()) {
        State.SkipWithError("no display: startup_bench --display :N");
        return;
    }
    const TSoundServer sound;
    if (!sound.Running()) {
        State.SkipWithError(sound.Problem().c_str());
        return;
    }
    std::vector<double> silentMs, soundMs;
    for (auto _ : State) {
        const std::optional<TStart> silent =
            MeasureStart(CUBANGO_PROGRAM, {}, TFreshHome(false, false).Environment());
        const std::optional<TStart> heard = MeasureStart(
            CUBANGO_PROGRAM, {}, TFreshHome(false, true, sound.Address()).Environment());
        if (!silent || !heard) {
            State.SkipWithError("the game showed no view");
            return;
        }
        State.SetIterationTime(heard->Seconds);
        silentMs.push_back(silent->Seconds * 1000);
        soundMs.push_back(heard->Seconds * 1000);
    }
    State.counters["silent_ms"] = Median(silentMs);
    State.counters["sound_ms"] = Median(soundMs);
    State.counters["time_ratio"] = Median(soundMs) / Median(silentMs);
    State.counters["silent_ms_min"] = Min(silentMs);
    State.counters["sound_ms_min"] = Min(soundMs);
    State.counters["time_ratio_min"] = Min(soundMs) / Min(silentMs);
}
BENCHMARK(BM_StartupWithSoundAgainstWithout)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOnGivenDisplay(argc, argv);
}
