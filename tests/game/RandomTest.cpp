// The program's one random generator.

#include "game/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks that a seed fixes the sequence and that draws stay in range and evenly spread; Draws
// reseeds the shared generator on each call, so its result depends on its arguments alone.
std::vector<int32_t> Draws(uint64_t Seed, int32_t Range, int N) {
    SeedRandom(Seed);
    std::vector<int32_t> V;
    for (int I = 0; I < N; ++I)
        V.push_back(Random(Range));
    return V;
}

TEST(Random, ASeedRepeatsItsSequence) {
    EXPECT_EQ(Draws(42, 1000, 50), Draws(42, 1000, 50));
    EXPECT_NE(Draws(42, 1000, 50), Draws(43, 1000, 50));
}

TEST(Random, StaysInRangeWithEqualChances) {
    for (int32_t Range : {-3, 0, 1}) {
        for (int32_t V : Draws(1, Range, 100))
            EXPECT_EQ(V, 0) << "range " << Range;
    }
    for (int32_t Range : {2, 5, 9, 64, INT32_MAX})
        for (int32_t V : Draws(2, Range, 2000)) {
            ASSERT_GE(V, 0);
            ASSERT_LT(V, Range);
        }
    int Counts[5] = {};
    for (int32_t V : Draws(3, 5, 100000))
        ++Counts[V];
    // 100000 draws over 5 values average 20000 each, with a standard deviation near 126, so 600
    // allows almost five.
    for (int C : Counts)
        EXPECT_NEAR(C, 20000, 600);
}

} // namespace
