// The game's cost while a finished game's winning line flashes: one step of
// the 400 ms timer with the repaint it causes, on the offscreen platform.
// The baseline repaints the whole board view. After the table, each one's
// share of one core at one step every 400 ms, in percent.

#include "game/Random.h"
#include "platform/MessageBox.h"
#include "settings/GameContext.h"
#include "settings/Startup.h"
#include "surfaces/RK8ImageData.h"
#include "window/Cbg_main.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

struct TWonGame {
    TWonGame() {
        Context.ProgramFolder = std::string(CBG_BIN_DIR) + "/";
        Context.InstallFolder = Home.path().toStdString() + "/";
        SetMessageBoxHook([](TMessageKind, const std::string&, const std::string&) {
            return TMessageAnswer::maOK;
        });
        SeedRandom(7);
        Form = std::make_unique<TFormCBG>(Context);
        Form->SetActiveForTests(true);
        Form->show();
        QApplication::processEvents();
        // Player 1 takes the row of quadrant 1 in block row 1; player 2 plays below.
        Form->Game().SetPlayerEntry(2, "Bob");
        Form->Game().StartButtonClick();
        for (uint8_t x = 1; x <= 4; ++x) {
            Form->Game().HumanMove(TCellPos{x, 1, 1});
            if (x < 4)
                Form->Game().HumanMove(TCellPos{x, 3, 1});
        }
        QApplication::processEvents();
    }
    ~TWonGame() { Form.reset(); }
    QTemporaryDir Home;
    TGameContext Context;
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

// Share of one core by benchmark name, printed after the table as a plain
// percentage: a counter would print it with an SI prefix ("5.48m").
std::map<std::string, double>& CoreShares() {
    static std::map<std::string, double> shares;
    return shares;
}

constexpr double TimerStepSeconds = 0.4;

// The last call for a name is the measured run; earlier ones only size it.
void ReportShare(benchmark::State& State, const std::string& Name, double Seconds) {
    const double perStep = Seconds / static_cast<double>(State.iterations());
    CoreShares()[Name] = perStep / TimerStepSeconds * 100.0;
}

void BM_WinningLineFlashStep(benchmark::State& State) {
    TFormCBG& f = *Game().Form;
    if (f.Game().FGameState != TGameState::gsOver || f.Game().FWinner != TWinner::wnPlayer1) {
        State.SkipWithError("no won game");
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : State) {
        f.GameTimerTick();
        QApplication::processEvents();
    }
    ReportShare(State, "BM_WinningLineFlashStep",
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
    ReportShare(State, "BM_WholeViewRepaint",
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
    for (const auto& [name, percent] : CoreShares())
        std::printf("%-28s %8.4f %% of one core at one step every 400 ms\n", name.c_str(), percent);
    GameHolder().reset();
    benchmark::Shutdown();
    return 0;
}
