// The game's cost while a finished game's winning line flashes: one step of
// the 400 ms timer with the repaint it causes, on the offscreen platform.
// The baseline repaints the whole board view. core_pct is the share of one
// core the flashing takes at one step every 400 ms.

#include "game/Random.h"
#include "platform/MessageBox.h"
#include "surfaces/RK8ImageData.h"
#include "window/Cbg_main.h"
#include "window/Header.h"
#include "window/Startup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

struct TWonGame {
    TWonGame() {
        ProgramFolder = std::string(CBG_BIN_DIR) + "/";
        InstallFolder = Home.path().toStdString() + "/";
        SetMessageBoxHook([](TMessageKind, const std::string&, const std::string&) {
            return TMessageAnswer::maOK;
        });
        SeedRandom(7);
        Form = std::make_unique<TFormCBG>();
        Form->SetActiveForTests(true);
        Form->show();
        QApplication::processEvents();
        // Player 1 takes the row of quadrant 1 in block row 1; player 2 plays below.
        Form->SetPlayerEntry(2, "Bob");
        Form->StartButtonClick();
        for (uint8_t x = 1; x <= 4; ++x) {
            Form->HumanMove(TCellPos{x, 1, 1});
            if (x < 4)
                Form->HumanMove(TCellPos{x, 3, 1});
        }
        QApplication::processEvents();
    }
    ~TWonGame() { Form.reset(); }
    QTemporaryDir Home;
    std::unique_ptr<TFormCBG> Form;
};

// Made at first use and dropped by main while the application still exists:
// a window must not outlive QApplication.
std::unique_ptr<TWonGame>& GameHolder() {
    static std::unique_ptr<TWonGame> game;
    return game;
}

TWonGame& Game() {
    if (!GameHolder())
        GameHolder() = std::make_unique<TWonGame>();
    return *GameHolder();
}

void ReportShare(benchmark::State& State, double Seconds) {
    const double perStep = Seconds / static_cast<double>(State.iterations());
    State.counters["core_pct"] = perStep / 0.4 * 100.0;
}

void BM_WinningLineFlashStep(benchmark::State& State) {
    TFormCBG& f = *Game().Form;
    if (f.FGameState != gsOver || f.FWinner != 1) {
        State.SkipWithError("no won game");
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : State) {
        f.GameTimerTick();
        QApplication::processEvents();
    }
    ReportShare(State,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}
BENCHMARK(BM_WinningLineFlashStep);

void BM_WholeViewRepaint(benchmark::State& State) {
    TFormCBG& f = *Game().Form;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : State) {
        f.FWork->AddDamage(f.FWork->GetBounds());
        f.FlushDisplay();
        QApplication::processEvents();
    }
    ReportShare(State,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}
BENCHMARK(BM_WholeViewRepaint);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    GameHolder().reset();
    benchmark::Shutdown();
    return 0;
}
