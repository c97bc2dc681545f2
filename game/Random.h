#pragma once
// The one uniform random generator of the program: the computer's choices,
// the dealing of tiles and the first example line all draw from it. It is
// seeded from the clock when the program starts.

#include <cstdint>

// Seeds the generator from the clock again.
void Randomize();
// Seeds the generator so that a run can be repeated (tests, tools).
void SeedRandom(uint64_t Seed);
// A whole number in 0..Range-1, each with equal chance; 0 when Range <= 0.
int32_t Random(int32_t Range);
