// Speed of the game core: the computer's work for one move and whole
// computer-against-computer games, each read against one scan of 64
// integers measured in the same run (the "scan" column of the summary).

#include "game/CbgGame.h"
#include "game/Random.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The baseline: one pass over 64 scores, as the computer's choice makes.
void BM_Scan64Baseline(benchmark::State& State) {
    int32_t Scores[64];
    for (int I = 0; I < 64; ++I)
        Scores[I] = (I * 37) % 101;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Scores);
        int32_t Best = 0;
        for (int I = 0; I < 64; ++I)
            Best = Scores[I] > Best ? Scores[I] : Best;
        benchmark::DoNotOptimize(Best);
    }
}
BENCHMARK(BM_Scan64Baseline);

// A game twelve moves in, so scores vary as they do in play.
void MidGame(TCbgGame& Game) {
    Game.SetPlayerEntry(1, "Computer*3");
    Game.SetPlayerEntry(2, "Computer*3");
    Game.ResetGame();
    SeedRandom(5);
    Game.StartButtonClick();
    for (int M = 0; M < 12; ++M)
        Game.ComputerMove();
}

// The computer's choice and the score corrections for both players, with
// the position put back afterwards (three small array copies).
void BM_ChooseAndUpdateScores(benchmark::State& State) {
    TCbgGame Game;
    MidGame(Game);
    Game.FLevel[Game.FCurrentPlayer] = uint8_t(State.range(0));
    const TBoard Board = Game.FBoard;
    const TScores Scores1 = Game.FScores1;
    const TScores Scores2 = Game.FScores2;
    const uint8_t Player = Game.FCurrentPlayer;
    for (auto _ : State) {
        TCellPos Cell;
        int32_t Passes = 0;
        Game.ChooseComputerCell(Cell, Passes);
        Game.FBoard[Cell.X][Cell.Y][Cell.Q].Owner = Player;
        benchmark::DoNotOptimize(Game.UpdateScores(Cell.X, Cell.Y, Cell.Q, Player));
        benchmark::DoNotOptimize(
            Game.UpdateScores(Cell.X, Cell.Y, Cell.Q, TCbgGame::Opponent(Player)));
        Game.FBoard = Board;
        Game.FScores1 = Scores1;
        Game.FScores2 = Scores2;
    }
}
BENCHMARK(BM_ChooseAndUpdateScores)->Arg(0)->Arg(4);

// The same position put back alone, to read the figure above without it.
void BM_RestorePosition(benchmark::State& State) {
    TCbgGame Game;
    MidGame(Game);
    const TBoard Board = Game.FBoard;
    const TScores Scores1 = Game.FScores1;
    const TScores Scores2 = Game.FScores2;
    for (auto _ : State) {
        Game.FBoard = Board;
        Game.FScores1 = Scores1;
        Game.FScores2 = Scores2;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RestorePosition);

// Whole games between two computers at levels range(0) and range(1), as the
// timer would play them: Start, then ComputerMove until the game is over.
void BM_Game(benchmark::State& State) {
    TCbgGame Game;
    Game.SetPlayerEntry(1, "Computer*" + std::to_string(State.range(0)));
    Game.SetPlayerEntry(2, "Computer*" + std::to_string(State.range(1)));
    Game.ResetGame();
    SeedRandom(1);
    int64_t Moves = 0;
    for (auto _ : State) {
        Game.StartButtonClick();
        while (Game.FGameState == gsPlaying) {
            Game.ComputerMove();
            ++Moves;
        }
    }
    State.SetItemsProcessed(State.iterations());
    State.counters["moves/game"] = double(Moves) / double(State.iterations());
}
BENCHMARK(BM_Game)->Args({0, 0})->Args({0, 2})->Args({4, 4});

// A game that fills all 64 cells: seed 209 makes two level 4 computers
// play to a draw on the last cell.
void BM_Game64Moves(benchmark::State& State) {
    TCbgGame Game;
    Game.SetPlayerEntry(1, "Computer*4");
    Game.SetPlayerEntry(2, "Computer*4");
    Game.ResetGame();
    int Moves = 0;
    for (auto _ : State) {
        SeedRandom(209);
        Game.StartButtonClick();
        Moves = 0;
        while (Game.FGameState == gsPlaying) {
            Game.ComputerMove();
            ++Moves;
        }
    }
    if (Moves != 64 || Game.FWinner != 0)
        State.SkipWithError("seed 209 no longer plays a 64-move draw");
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_Game64Moves);

// Console output plus a summary that divides every figure by the baseline.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs)
            if (!R.error_occurred && R.run_type == Run::RT_Iteration)
                FTimes[R.benchmark_name()] = R.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto Base = FTimes.find("BM_Scan64Baseline");
        if (Base == FTimes.end() || Base->second <= 0)
            return;
        std::printf("\n%-40s %14s %10s %16s\n", "benchmark", "ns", "scans", "per second");
        for (const auto& [Name, Ns] : FTimes)
            std::printf("%-40s %14.1f %10.1f %16.0f\n", Name.c_str(), Ns, Ns / Base->second,
                        Ns > 0 ? 1e9 / Ns : 0.0);
    }

private:
    std::map<std::string, double> FTimes;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
