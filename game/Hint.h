#pragma once
// The cell a hint shows: the Expert's choice for the player to move, within
// HintThinkMs, short enough that the window answers the key at once. Like
// the Expert it draws nothing from the random generator, so asking for a
// hint never changes what the computer plays later.

#include "game/CellTypes.h"

#include <cstdint>

class TCbgGame;

inline constexpr int32_t HintThinkMs = 100;

// False when nobody is to move or no cell is empty.
bool HintCell(const TCbgGame& Game, TCellPos& Cell);
