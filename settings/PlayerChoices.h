#pragma once
// The player's choices that the game keeps between runs, each a value of
// the game's settings key ("Software\Velworks\CBG"): "Pace" (0 as designed,
// 1 quick), "AskBeforeAbandoning" (0 once the player said not to ask again),
// "MenuBar" (0 hidden), "WindowGeometry" (the window's place and size as Qt
// saves it, in base 64), "Seat1" and "Seat2" (the roster names seated at
// exit). A value missing or unreadable reads as the default given here.

#include <string>

bool ReadChoice(const char* Name, bool Default);
void WriteChoice(const char* Name, bool Value);
// Empty when missing.
std::string ReadChoiceText(const char* Name);
void WriteChoiceText(const char* Name, const std::string& Value);

inline constexpr const char* PaceChoice = "Pace";
inline constexpr const char* AskBeforeAbandoningChoice = "AskBeforeAbandoning";
inline constexpr const char* MenuBarChoice = "MenuBar";
inline constexpr const char* WindowGeometryChoice = "WindowGeometry";
inline constexpr const char* SeatChoices[3] = {nullptr, "Seat1", "Seat2"};
