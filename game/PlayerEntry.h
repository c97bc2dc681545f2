#pragma once
// Roster entry texts: "Human" is a person, "Computer*2" the computer at
// level 2 (0 the strongest, 4 the weakest of the line-weight levels;
// 5 the Expert, which searches; 6 Perfect, which plays the proved strategy).

#include <cstdint>
#include <string>

inline constexpr uint8_t ExpertLevel = 5;
inline constexpr uint8_t PerfectLevel = 6;

// The text before the first "*" (the whole text when there is none).
std::string EntryDisplayName(const std::string& Entry);
// Whether the entry has a "*", that is, is played by the computer.
bool EntryIsComputer(const std::string& Entry);
// The text after the first "*" as a decimal integer (2 when it is not one),
// taken modulo 256, with values above PerfectLevel read as 2. 0 for a person.
uint8_t EntryLevel(const std::string& Entry);
