// Speed of the game core: the computer's work for one move and whole
// computer-against-computer games, each read against a minimal game on the
// same board measured in the same run (the "bitboard" column of the
// summary): two 64-bit owner masks, random moves, and a win test of a few
// mask compares per move.

#include "bench/game/MidGame.h"
#include "game/CbgGame.h"
#include "game/LineTable.h"
#include "game/Random.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The winning lines through each cell as masks of flat cells.
struct TLineMasks {
    uint64_t Masks[64][7];
    int Count[64];

    TLineMasks() {
        for (int Cell = 0; Cell < 64; ++Cell) {
            const TCellLines& Lines = LinesThrough(Cell);
            Count[Cell] = Lines.Count;
            for (int L = 0; L < Lines.Count; ++L) {
                Masks[Cell][L] = 0;
                for (uint8_t C : Lines.Lines[L].Cells)
                    Masks[Cell][L] |= uint64_t{1} << C;
            }
        }
    }
};

// The baseline: whole games of the same board kept as two bitboards. Each
// move takes the first empty cell at or after a random one, puts it in the
// mover's mask and tests the lines through it; a game ends with a line or
// a full board.
void BM_BitboardGameBaseline(benchmark::State& State) {
    static const TLineMasks Lines;
    uint64_t Random = 88172645463325252ull; // xorshift64
    int64_t Moves = 0;
    for (auto _ : State) {
        uint64_t Own[2] = {0, 0};
        int Mover = 0;
        for (;;) {
            Random ^= Random << 13;
            Random ^= Random >> 7;
            Random ^= Random << 17;
            const uint64_t Empty = ~(Own[0] | Own[1]);
            const int Start = int(Random & 63);
            const uint64_t Rotated = (Empty >> Start) | (Empty << ((64 - Start) & 63));
            const int Cell = (Start + __builtin_ctzll(Rotated)) & 63;
            Own[Mover] |= uint64_t{1} << Cell;
            ++Moves;
            bool Won = false;
            for (int L = 0; L < Lines.Count[Cell]; ++L)
                Won |= (Own[Mover] & Lines.Masks[Cell][L]) == Lines.Masks[Cell][L];
            if (Won || (Own[0] | Own[1]) == ~uint64_t{0})
                break;
            Mover ^= 1;
        }
        benchmark::DoNotOptimize(Own);
    }
    State.SetItemsProcessed(State.iterations());
    State.counters["moves/game"] = double(Moves) / double(State.iterations());
}
BENCHMARK(BM_BitboardGameBaseline);

// A game twelve moves in, so scores vary as they do in play.
bool MidGame(TCbgGame& Game) {
    Game.SetPlayerEntry(1, "Computer*3");
    Game.SetPlayerEntry(2, "Computer*3");
    PlayMidGame(Game);
    return Game.FGameState == TGameState::gsPlaying;
}

// The position of a game, to put back after each measured step. The moves
// recorded since are stepped back over too: left in the history, they would
// make it grow by a record every iteration, and the figures would be the
// growth's.
struct TSavedPosition {
    TBoard Board;
    TScores Scores1, Scores2;
    TOwner Player;
    size_t Applied;

    explicit TSavedPosition(const TCbgGame& Game)
        : Board(Game.FBoard), Scores1(Game.FScores1), Scores2(Game.FScores2),
          Player(Game.FCurrentPlayer), Applied(Game.FHistory.Applied()) {}
    void Restore(TCbgGame& Game) const {
        Game.FBoard = Board;
        Game.FScores1 = Scores1;
        Game.FScores2 = Scores2;
        Game.FCurrentPlayer = Player;
        Game.FGameState = TGameState::gsPlaying;
        while (Game.FHistory.Applied() > Applied)
            Game.FHistory.StepBack();
    }
};

// One UpdateScores pair, as a move makes it: for the mover, then for its
// opponent. The figures include putting the position back.
void BM_UpdateScoresPair(benchmark::State& State) {
    TCbgGame Game;
    if (!MidGame(Game)) {
        State.SkipWithError("the middle-game position ended the game");
        return;
    }
    const TSavedPosition Saved(Game);
    const TOwner Player = Game.FCurrentPlayer;
    const TCellPos Cell{2, 2, 2};
    for (auto _ : State) {
        Game.FBoard[Cell.X][Cell.Y][Cell.Q].Owner = Player;
        benchmark::DoNotOptimize(Game.UpdateScores(Cell.X, Cell.Y, Cell.Q, Player));
        benchmark::DoNotOptimize(
            Game.UpdateScores(Cell.X, Cell.Y, Cell.Q, TCbgGame::Opponent(Player)));
        Saved.Restore(Game);
    }
}
BENCHMARK(BM_UpdateScoresPair);

// The same correction as a move makes it, both players in one walk.
void BM_UpdateBothScores(benchmark::State& State) {
    TCbgGame Game;
    if (!MidGame(Game)) {
        State.SkipWithError("the middle-game position ended the game");
        return;
    }
    const TSavedPosition Saved(Game);
    const TOwner Player = Game.FCurrentPlayer;
    const TCellPos Cell{2, 2, 2};
    for (auto _ : State) {
        Game.FBoard[Cell.X][Cell.Y][Cell.Q].Owner = Player;
        benchmark::DoNotOptimize(Game.UpdateBothScores(Cell, Player));
        Saved.Restore(Game);
    }
}
BENCHMARK(BM_UpdateBothScores);

// ComputerMove at level range(0): the choice and the whole move.
void BM_ComputerMove(benchmark::State& State) {
    TCbgGame Game;
    if (!MidGame(Game)) {
        State.SkipWithError("the middle-game position ended the game");
        return;
    }
    Game.FLevel[Game.FCurrentPlayer] = uint8_t(State.range(0));
    const TSavedPosition Saved(Game);
    SeedRandom(11);
    for (auto _ : State) {
        Game.ComputerMove();
        Saved.Restore(Game);
    }
}
BENCHMARK(BM_ComputerMove)->Arg(0)->Arg(4);

// Putting the position back alone, to read the two figures above without it.
void BM_RestorePosition(benchmark::State& State) {
    TCbgGame Game;
    MidGame(Game);
    const TSavedPosition Saved(Game);
    for (auto _ : State) {
        Saved.Restore(Game);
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
        while (Game.FGameState == TGameState::gsPlaying) {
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
        while (Game.FGameState == TGameState::gsPlaying) {
            Game.ComputerMove();
            ++Moves;
        }
    }
    if (Moves != 64 || Game.FWinner != TWinner::wnNone)
        State.SkipWithError("seed 209 no longer plays a 64-move draw");
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_Game64Moves);

// Console output plus a summary that divides every figure by the baseline.
class TRatioReporter : public benchmark::ConsoleReporter {
    static constexpr const char* BaselineName = "BM_BitboardGameBaseline";

public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs)
            if (!R.error_occurred && R.run_type == Run::RT_Iteration)
                FTimes[R.benchmark_name()] = R.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto Base = FTimes.find(BaselineName);
        if (Base == FTimes.end() || Base->second <= 0)
            return;
        std::printf("\n%-40s %14s %10s %16s\n", "benchmark", "ns", "bitboard", "per second");
        for (const auto& [Name, Ns] : FTimes)
            std::printf("%-40s %14.1f %10.2f %16.0f\n", Name.c_str(), Ns, Ns / Base->second,
                        Ns > 0 ? 1e9 / Ns : 0.0);
        // Whole games, the arena's figure, for each pair of levels on its own.
        for (const auto& [Name, Ns] : FTimes)
            if (Name.rfind("BM_Game/", 0) == 0)
                std::printf("levels %-12s %10.0f games per second, %.2fx the bitboard game's "
                            "time\n",
                            Name.substr(8).c_str(), Ns > 0 ? 1e9 / Ns : 0.0, Ns / Base->second);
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
