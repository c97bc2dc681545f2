/*
 * Asks the processor which builds of the search it can run, and keeps the widest for the rest of
 * the process.
 */
#include "game/CpuLevel.h"

namespace {

bool Runs(TCpuLevel Level) {
    switch (Level) {
    case TCpuLevel::Generic:
        return true;
    case TCpuLevel::X86_64_V3:
#if defined(CBG_CPU_HAS_X86_64_V3)
        return __builtin_cpu_supports("x86-64-v3");
#else
        return false;
#endif
    }
    return false;
}

} // namespace

std::vector<TCpuLevel> RunnableCpuLevels() {
    std::vector<TCpuLevel> Levels;
    for (const TCpuLevel L : {TCpuLevel::Generic, TCpuLevel::X86_64_V3})
        if (Runs(L))
            Levels.push_back(L);
    return Levels;
}

TCpuLevel BestCpuLevel() {
    // Generic passes on every processor, so back() has an element; the probe order, narrowest
    // first, makes it the widest.
    static const TCpuLevel Best = RunnableCpuLevels().back();
    return Best;
}

const char* CpuLevelName(TCpuLevel Level) {
    return Level == TCpuLevel::X86_64_V3 ? "x86-64-v3" : "x86-64";
}
