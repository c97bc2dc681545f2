#include "game/Random.h"

#include <chrono>

namespace {

// xoshiro256**: small, fast, and cheap to seed, so tools and benchmarks can
// reseed for every game. Seeded through splitmix64 as its authors advise.
struct TGenerator {
    uint64_t S[4];

    void Seed(uint64_t Value) {
        for (uint64_t& Word : S) {
            Value += 0x9e3779b97f4a7c15ULL;
            uint64_t Z = Value;
            Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebULL;
            Word = Z ^ (Z >> 31);
        }
    }

    static uint64_t Rotl(uint64_t X, int K) { return (X << K) | (X >> (64 - K)); }

    uint64_t Next() {
        const uint64_t Result = Rotl(S[1] * 5, 7) * 9;
        const uint64_t T = S[1] << 17;
        S[2] ^= S[0];
        S[3] ^= S[1];
        S[1] ^= S[2];
        S[0] ^= S[3];
        S[2] ^= T;
        S[3] = Rotl(S[3], 45);
        return Result;
    }
};

uint64_t ClockSeed() {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

TGenerator MakeGenerator() {
    TGenerator G;
    G.Seed(ClockSeed());
    return G;
}

// Seeded from the clock before main runs.
TGenerator Generator = MakeGenerator();

} // namespace

void Randomize() {
    Generator.Seed(ClockSeed());
}

void SeedRandom(uint64_t Seed) {
    Generator.Seed(Seed);
}

int32_t Random(int32_t Range) {
    if (Range <= 0)
        return 0;
    // Multiply-shift with rejection (Lemire): exactly uniform, and the
    // division runs only in the rare case that may need a redraw.
    const uint64_t N = static_cast<uint64_t>(Range);
    unsigned __int128 M = static_cast<unsigned __int128>(Generator.Next()) * N;
    if (static_cast<uint64_t>(M) < N) {
        const uint64_t Threshold = (0 - N) % N;
        while (static_cast<uint64_t>(M) < Threshold)
            M = static_cast<unsigned __int128>(Generator.Next()) * N;
    }
    return static_cast<int32_t>(M >> 64);
}
