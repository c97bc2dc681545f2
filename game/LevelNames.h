#pragma once
// The computer's levels as a player chooses among them: in order of
// strength, the weakest first, each with its name. The Players dialog's bar
// has one tick for each, in this order, and screen readers say the same
// names. A level is added by one row of the table. The core gives the
// English wording; the window puts it in the player's language, filed under
// LevelNameScope with the wording as its key.

#include <cstdint>
#include <span>

struct TLevelName {
    // The digit after "*" in a roster entry.
    uint8_t Level;
    const char* Wording;
};

extern const char* const LevelNameScope;

std::span<const TLevelName> LevelsWeakestFirst();

// The place of Level in LevelsWeakestFirst; -1 for a level not there.
int LevelPosition(uint8_t Level);

// The wording of Level; empty for a level not in the table.
const char* LevelWording(uint8_t Level);
