#include "game/Random.h"

#include <chrono>
#include <random>

namespace {

uint64_t ClockSeed() {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Seeded from the clock before main runs.
std::mt19937_64 Generator{ClockSeed()};

} // namespace

void Randomize() {
    Generator.seed(ClockSeed());
}

void SeedRandom(uint64_t Seed) {
    Generator.seed(Seed);
}

int32_t Random(int32_t Range) {
    if (Range <= 0)
        return 0;
    // Multiply-shift with rejection: exactly uniform, and the same sequence
    // for a seed on every standard library (the tools' output depends on it).
    const uint64_t N = static_cast<uint64_t>(Range);
    const uint64_t Threshold = (0 - N) % N;
    for (;;) {
        const unsigned __int128 M = static_cast<unsigned __int128>(Generator()) * N;
        if (static_cast<uint64_t>(M) >= Threshold)
            return static_cast<int32_t>(M >> 64);
    }
}
