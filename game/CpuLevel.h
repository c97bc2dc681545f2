#pragma once
// The processor levels the search's hot files are built for: each level's
// copy lives in a namespace of its own (cmake/CpuLevels.cmake), and the
// caller picks a copy once, at start, by what this processor runs.

#include <cstdint>
#include <vector>

enum class TCpuLevel : uint8_t {
    Generic,  // any x86-64
    X86_64_V3 // AVX2, BMI1/2, FMA, LZCNT, MOVBE, POPCNT
};

// The widest level that this build holds and this processor runs.
TCpuLevel BestCpuLevel();
// Every level that this build holds and this processor runs, generic first.
std::vector<TCpuLevel> RunnableCpuLevels();
const char* CpuLevelName(TCpuLevel Level);
