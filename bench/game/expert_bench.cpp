// The Expert: its search speed at each processor level this machine runs,
// against the generic x86-64 search in the same run (Google Benchmark), the
// depth it completes in a move's time, and its strength in ladders of games,
// which print their figures for people to read:
//
//   expert_bench                       the benchmarks, then a two-game taste of each ladder
//   expert_bench --ladder [--games N] [--selfplay N] [--think MS | --nodes N] [--jobs J]
//   expert_bench --reference N [--think MS | --nodes N] [--jobs J]
//
// The full ladder plays N games (500 by default) in each seat against level
// 0 and N/5 Expert-against-Expert games from random two-move openings; --jobs
// shares them among J copies of this program (each game on one core; the
// longest move time is only fair on a machine with J idle cores).
//
// --reference plays the Expert against plain alpha-beta with its evaluation,
// move order and table (TExpertStyle::Plain): N random two-move openings,
// each played twice with the seats swapped, the same openings in every run
// with the same N and J.

#include "game/CbgGame.h"
#include "game/CpuLevel.h"
#include "game/ExpertSearch.h"
#include "game/PlayerEntry.h"
#include "game/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// --- Benchmarks --------------------------------------------------------------

// Middle-game positions the search cannot settle: from Expert-against-Expert
// games after random two-move openings, the position once MidGameTiles tiles
// are down, kept when a search of ProbeNodes positions proves nothing.
constexpr int MidGameTiles = 16;
constexpr int PositionCount = 8;
constexpr uint64_t ProbeNodes = 50000;
// Positions a measured search may visit, and the clock of the depth table.
constexpr uint64_t MeasuredNodes = 100000;
constexpr int32_t DepthThinkMs = 250;

int OccupiedTiles(const TCbgGame& Game) {
    return __builtin_popcountll(TBitboard::FromBoard(Game.FBoard).Occupied());
}

struct TPosition {
    TBitboard Board;
    TOwner Player = TOwner::owEmpty;
};

const std::vector<TPosition>& MidGamePositions() {
    static const std::vector<TPosition> Positions = [] {
        std::vector<TPosition> Found;
        SeedRandom(27);
        TExpertSearch Players[2];
        TExpertSearch Probe;
        while (int(Found.size()) < PositionCount) {
            TCbgGame Game;
            Game.ResetGame();
            Game.StartButtonClick();
            while (Game.FGameState == TGameState::gsPlaying && OccupiedTiles(Game) < MidGameTiles) {
                const TOwner P = Game.FCurrentPlayer;
                TCellPos C;
                if (OccupiedTiles(Game) < 2) {
                    do
                        C = CellOfFlat(int(Random(CellCount)));
                    while (Game.FBoard[C.X][C.Y][C.Q].Owner != TOwner::owEmpty);
                } else {
                    C = Players[SlotOf(P) - 1].BestCell(Game.FBoard, P, {1, 3000}).Cell;
                }
                Game.CarryOutMove(C);
            }
            if (Game.FGameState != TGameState::gsPlaying)
                continue;
            const TPosition Position{TBitboard::FromBoard(Game.FBoard), Game.FCurrentPlayer};
            Probe.Forget();
            const TSearchResult R =
                Probe.BestCell(Position.Board, Position.Player, {1, ProbeNodes});
            if (R.Depth > 0 && R.Score < TExpertSearch::ProvenWin &&
                R.Score > -TExpertSearch::ProvenWin)
                Found.push_back(Position);
        }
        return Found;
    }();
    return Positions;
}

// The baseline of the figures below: the generic x86-64 search, cold.
TCpuLevel LevelOf(const benchmark::State& State) {
    return State.range(0) == 0 ? TCpuLevel::Generic : TCpuLevel::X86_64_V3;
}

// Each position in turn, MeasuredNodes positions each. Cold: the table and
// history forgotten before each search (outside the timing). Warm: kept from
// the search of the position before, as from move to move in a game.
void ExpertSearch(benchmark::State& State, bool Cold) {
    const std::vector<TPosition>& Positions = MidGamePositions();
    TExpertSearch Search(LevelOf(State));
    uint64_t Nodes = 0;
    size_t Next = 0;
    for (auto _ : State) {
        const TPosition& P = Positions[Next++ % Positions.size()];
        if (Cold) {
            State.PauseTiming();
            Search.Forget();
            State.ResumeTiming();
        }
        Nodes += Search.BestCell(P.Board, P.Player, {1, MeasuredNodes}).Nodes;
    }
    State.counters["positions/s"] = benchmark::Counter(double(Nodes), benchmark::Counter::kIsRate);
}
void BM_ExpertCold(benchmark::State& State) {
    ExpertSearch(State, true);
}
void BM_ExpertWarm(benchmark::State& State) {
    ExpertSearch(State, false);
}
void Levels(benchmark::internal::Benchmark* B) {
    B->ArgName("x86-64-v3")->Unit(benchmark::kMillisecond)->Iterations(PositionCount * 6);
    for (const TCpuLevel L : RunnableCpuLevels())
        B->Arg(L == TCpuLevel::Generic ? 0 : 1);
}
BENCHMARK(BM_ExpertCold)->Apply(Levels);
BENCHMARK(BM_ExpertWarm)->Apply(Levels);

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs)
            if (!R.error_occurred && R.run_type == Run::RT_Iteration)
                FRates.emplace_back(R.benchmark_name(), R.counters.at("positions/s").value);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (FRates.empty() || FRates.front().second <= 0)
            return;
        std::printf("\n%-32s %16s %18s\n", "benchmark", "M positions/s", "generic cold");
        for (const auto& [Name, Rate] : FRates)
            std::printf("%-32s %16.2f %17.2fx\n", Name.c_str(), Rate / 1e6,
                        Rate / FRates.front().second);
    }

private:
    std::vector<std::pair<std::string, double>> FRates;
};

// The depth each level completes within DepthThinkMs on each position, cold.
void PrintDepths() {
    std::printf("\ncompleted depth and positions/s in %d ms, cold, %d positions of %d tiles\n",
                DepthThinkMs, PositionCount, MidGameTiles);
    for (const TCpuLevel L : RunnableCpuLevels()) {
        TExpertSearch Search(L);
        std::string Depths;
        uint64_t Nodes = 0;
        double Seconds = 0;
        for (const TPosition& P : MidGamePositions()) {
            Search.Forget();
            const TSearchResult R = Search.BestCell(P.Board, P.Player, {DepthThinkMs, 0});
            Depths += " " + std::to_string(R.Depth);
            Nodes += R.Nodes;
            Seconds += R.Seconds;
        }
        std::printf("%-10s depths%s  |  %.2f M positions/s\n", CpuLevelName(L), Depths.c_str(),
                    double(Nodes) / Seconds / 1e6);
    }
}

// --- Ladders -------------------------------------------------------------------

struct TTally {
    uint64_t Games = 0, Wins = 0, Draws = 0, Losses = 0; // for the Expert, or player 1 in self-play
    uint64_t Moves = 0, Nodes = 0, Depths = 0;
    double Seconds = 0, LongestMs = 0;

    // The Expert's move in Game, timed and counted.
    TCellPos Move(TExpertSearch& Search, const TCbgGame& Game, const TSearchLimits& Limits) {
        const TClock::time_point Start = TClock::now();
        const TSearchResult R = Search.BestCell(Game.FBoard, Game.FCurrentPlayer, Limits);
        const double Ms = std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
        LongestMs = std::max(LongestMs, Ms);
        Seconds += R.Seconds;
        Nodes += R.Nodes;
        Depths += uint64_t(R.Depth);
        ++Moves;
        return R.Cell;
    }
    void Result(TWinner Winner, TWinner Hero) {
        ++Games;
        if (Winner == Hero)
            ++Wins;
        else if (Winner == TWinner::wnNone)
            ++Draws;
        else
            ++Losses;
    }
    void Add(const TTally& T) {
        Games += T.Games, Wins += T.Wins, Draws += T.Draws, Losses += T.Losses;
        Moves += T.Moves, Nodes += T.Nodes, Depths += T.Depths, Seconds += T.Seconds;
        LongestMs = std::max(LongestMs, T.LongestMs);
    }
    std::string Line() const {
        char Text[256];
        std::snprintf(Text, sizeof Text, "%llu %llu %llu %llu %llu %llu %llu %.6f %.3f",
                      (unsigned long long)Games, (unsigned long long)Wins,
                      (unsigned long long)Draws, (unsigned long long)Losses,
                      (unsigned long long)Moves, (unsigned long long)Nodes,
                      (unsigned long long)Depths, Seconds, LongestMs);
        return Text;
    }
    static TTally Parse(const char* Text) {
        TTally T;
        unsigned long long V[7];
        if (std::sscanf(Text, "%llu %llu %llu %llu %llu %llu %llu %lf %lf", &V[0], &V[1], &V[2],
                        &V[3], &V[4], &V[5], &V[6], &T.Seconds, &T.LongestMs) != 9)
            throw std::runtime_error(std::string("a ladder job answered '") + Text + "'");
        T.Games = V[0], T.Wins = V[1], T.Draws = V[2], T.Losses = V[3];
        T.Moves = V[4], T.Nodes = V[5], T.Depths = V[6];
        return T;
    }
};

// Games of the Expert in Seat against level 0 (Seat 0: Expert against
// itself from a random two-move opening, tallied for player 1).
TTally PlayGames(int Seat, uint64_t Games, const TSearchLimits& Limits) {
    TTally T;
    TExpertSearch Searches[2];
    TCbgGame Game;
    Game.SetPlayerEntry(1, Seat == 2 ? "Hard*0" : "Expert*5");
    Game.SetPlayerEntry(2, Seat == 1 ? "Hard*0" : "Expert*5");
    Game.ResetGame();
    for (uint64_t G = 0; G < Games; ++G) {
        Game.StartButtonClick();
        for (int Opening = 0; Seat == 0 && Opening < 2; ++Opening) {
            TCellPos C;
            do
                C = TCellPos{uint8_t(Random(4) + 1), uint8_t(Random(4) + 1),
                             uint8_t(Random(4) + 1)};
            while (Game.FBoard[C.X][C.Y][C.Q].Owner != TOwner::owEmpty);
            Game.CarryOutMove(C);
        }
        while (Game.FGameState == TGameState::gsPlaying) {
            const TOwner P = Game.FCurrentPlayer;
            if (Game.FLevel[P] != ExpertLevel) {
                Game.ComputerMove();
                continue;
            }
            Game.CarryOutMove(T.Move(Searches[SlotOf(P) - 1], Game, Limits));
        }
        T.Result(Game.FWinner, Seat == 2 ? TWinner::wnPlayer2 : TWinner::wnPlayer1);
    }
    return T;
}

// Seat 3: Games openings against the plain search, each played both ways.
TTally PlayReference(uint64_t Openings, const TSearchLimits& Limits) {
    TTally T;
    for (uint64_t G = 0; G < Openings; ++G) {
        int Opening[2];
        Opening[0] = int(Random(CellCount));
        do
            Opening[1] = int(Random(CellCount));
        while (Opening[1] == Opening[0]);
        for (int ExpertSlot = 1; ExpertSlot <= 2; ++ExpertSlot) {
            TExpertSearch Expert;
            TExpertSearch Plain(BestCpuLevel(), TExpertStyle::Plain);
            TCbgGame Game;
            Game.ResetGame();
            Game.StartButtonClick();
            for (const int Cell : Opening)
                Game.CarryOutMove(CellOfFlat(Cell));
            while (Game.FGameState == TGameState::gsPlaying) {
                const TOwner P = Game.FCurrentPlayer;
                Game.CarryOutMove(SlotOf(P) == ExpertSlot
                                      ? T.Move(Expert, Game, Limits)
                                      : Plain.BestCell(Game.FBoard, P, Limits).Cell);
            }
            T.Result(Game.FWinner, ExpertSlot == 1 ? TWinner::wnPlayer1 : TWinner::wnPlayer2);
        }
    }
    return T;
}

struct TPipeCloser {
    void operator()(FILE* F) const { pclose(F); }
};
using TPipe = std::unique_ptr<FILE, TPipeCloser>;

// Plays a ladder in Jobs copies of this program, each with its own seed.
TTally RunLadder(const std::string& Self, int Seat, uint64_t Games, const TSearchLimits& Limits,
                 int Jobs, uint64_t Seed) {
    std::vector<TPipe> Pipes;
    for (int J = 0; J < Jobs; ++J) {
        const uint64_t Share = Games / uint64_t(Jobs) + (uint64_t(J) < Games % uint64_t(Jobs));
        if (Share == 0)
            continue;
        const std::string Command = "'" + Self + "' --job " + std::to_string(Seat) + " " +
                                    std::to_string(Share) + " " + std::to_string(Seed + J) + " " +
                                    std::to_string(Limits.ThinkMs) + " " +
                                    std::to_string(Limits.Nodes);
        Pipes.emplace_back(popen(Command.c_str(), "r"));
        if (!Pipes.back())
            throw std::runtime_error("cannot start a ladder job");
    }
    TTally Total;
    for (TPipe& P : Pipes) {
        char Line[256] = {};
        if (!std::fgets(Line, sizeof Line, P.get()))
            throw std::runtime_error("a ladder job ended without its tally");
        Total.Add(TTally::Parse(Line));
    }
    return Total;
}

void PrintLadder(const char* What, const TTally& T) {
    const double N = T.Games > 0 ? double(T.Games) : 1.0;
    const double Moves = T.Moves > 0 ? double(T.Moves) : 1.0;
    std::printf("%s: games %llu  wins %.1f%%  draws %.1f%%  losses %.1f%%  |  %.2f M positions/s  "
                "depth %.2f a move  longest move %.1f ms\n",
                What, (unsigned long long)T.Games, 100.0 * double(T.Wins) / N,
                100.0 * double(T.Draws) / N, 100.0 * double(T.Losses) / N,
                T.Seconds > 0 ? double(T.Nodes) / T.Seconds / 1e6 : 0.0, double(T.Depths) / Moves,
                T.LongestMs);
}

void RunLadders(const std::string& Self, uint64_t Games, uint64_t SelfPlay,
                const TSearchLimits& Limits, int Jobs) {
    if (Limits.Nodes != 0)
        std::printf("Expert budget: %llu positions a move\n", (unsigned long long)Limits.Nodes);
    else
        std::printf("Expert budget: %d ms a move\n", Limits.ThinkMs);
    PrintLadder("Expert as player 1 against level 0",
                RunLadder(Self, 1, Games, Limits, Jobs, 1000));
    PrintLadder("Expert as player 2 against level 0",
                RunLadder(Self, 2, Games, Limits, Jobs, 2000));
    const TTally Mirror = RunLadder(Self, 0, SelfPlay, Limits, Jobs, 3000);
    PrintLadder("Expert against Expert, random two-move openings, for player 1", Mirror);
    const double Share =
        Mirror.Games > 0 ? (double(Mirror.Wins) + double(Mirror.Draws) / 2) / double(Mirror.Games)
                         : 0.0;
    std::printf("first player's share (wins and half the draws): %.1f%%\n", 100.0 * Share);
}

uint64_t Number(const char* Text, const char* What) {
    char* End = nullptr;
    const unsigned long long V = std::strtoull(Text, &End, 10);
    if (!Text[0] || *End || Text[0] == '-')
        throw std::runtime_error(std::string(What) + " wants a whole number, not '" + Text + "'");
    return V;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // A ladder job: play and print one tally line.
        if (argc == 7 && std::strcmp(argv[1], "--job") == 0) {
            SeedRandom(Number(argv[4], "--job"));
            const TSearchLimits Limits{int32_t(Number(argv[5], "--job")), Number(argv[6], "--job")};
            const int Seat = int(Number(argv[2], "--job"));
            const uint64_t Games = Number(argv[3], "--job");
            const TTally T =
                Seat == 3 ? PlayReference(Games, Limits) : PlayGames(Seat, Games, Limits);
            std::printf("%s\n", T.Line().c_str());
            return 0;
        }
        bool Ladder = false;
        uint64_t Reference = 0;
        uint64_t Games = 500;
        uint64_t SelfPlay = 0;
        TSearchLimits Limits;
        int Jobs = 1;
        std::vector<char*> Rest{argv[0]};
        for (int I = 1; I < argc; ++I) {
            const std::string A = argv[I];
            const bool HasValue = I + 1 < argc;
            if (A == "--ladder")
                Ladder = true;
            else if (A == "--reference" && HasValue)
                Reference = Number(argv[++I], "--reference");
            else if (A == "--games" && HasValue)
                Games = Number(argv[++I], "--games");
            else if (A == "--selfplay" && HasValue)
                SelfPlay = Number(argv[++I], "--selfplay");
            else if (A == "--think" && HasValue)
                Limits.ThinkMs =
                    int32_t(std::clamp<uint64_t>(Number(argv[++I], "--think"), 1, 3600000));
            else if (A == "--nodes" && HasValue)
                Limits.Nodes = Number(argv[++I], "--nodes");
            else if (A == "--jobs" && HasValue)
                Jobs = int(std::clamp<uint64_t>(Number(argv[++I], "--jobs"), 1, 64));
            else
                Rest.push_back(argv[I]);
        }
        if (SelfPlay == 0)
            SelfPlay = std::max<uint64_t>(Games / 5, 1);
        if (Reference != 0) {
            const TTally T = RunLadder(argv[0], 3, Reference, Limits, Jobs, 4000);
            PrintLadder("Expert against plain alpha-beta, both seats", T);
            std::printf("Expert's score (wins and half the draws): %.1f%%  |  %.1f ms a move\n",
                        100.0 * (double(T.Wins) + double(T.Draws) / 2) / double(T.Games),
                        T.Moves > 0 ? 1000.0 * T.Seconds / double(T.Moves) : 0.0);
            return 0;
        }
        if (Ladder) {
            RunLadders(argv[0], Games, SelfPlay, Limits, Jobs);
            return 0;
        }
        int RestCount = int(Rest.size());
        benchmark::Initialize(&RestCount, Rest.data());
        if (benchmark::ReportUnrecognizedArguments(RestCount, Rest.data()))
            return 1;
        TRatioReporter Reporter;
        benchmark::RunSpecifiedBenchmarks(&Reporter);
        benchmark::Shutdown();
        PrintDepths();
        // A taste of the ladders, quick enough for one short pass in CI.
        std::printf("\n");
        RunLadders(argv[0], 2, 2, TSearchLimits{10, 0}, 1);
        return 0;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "expert_bench: %s\n", E.what());
        return 1;
    }
}
