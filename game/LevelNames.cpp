#include "game/LevelNames.h"

#include "game/PlayerEntry.h"

// The core has no Qt; the marker only lets the translation tools find the wordings.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(Scope, Text) Text
#endif

const char* const LevelNameScope = "LevelNames";

namespace {

// The line-weight levels count down from 4, the weakest, to 0; the Expert,
// which searches, is stronger than all of them, and Perfect, which plays the
// proved strategy, stronger still.
constexpr TLevelName Levels[] = {
    {4, QT_TRANSLATE_NOOP("LevelNames", "Easiest")},
    {3, QT_TRANSLATE_NOOP("LevelNames", "Easy")},
    {2, QT_TRANSLATE_NOOP("LevelNames", "Medium")},
    {1, QT_TRANSLATE_NOOP("LevelNames", "Hard")},
    {0, QT_TRANSLATE_NOOP("LevelNames", "Hardest")},
    {ExpertLevel, QT_TRANSLATE_NOOP("LevelNames", "Expert")},
    {PerfectLevel, QT_TRANSLATE_NOOP("LevelNames", "Perfect")},
};

} // namespace

std::span<const TLevelName> LevelsWeakestFirst() {
    return Levels;
}

int LevelPosition(uint8_t Level) {
    for (size_t i = 0; i < std::size(Levels); ++i)
        if (Levels[i].Level == Level)
            return static_cast<int>(i);
    return -1;
}

const char* LevelWording(uint8_t Level) {
    const int at = LevelPosition(Level);
    return at < 0 ? "" : Levels[static_cast<size_t>(at)].Wording;
}
