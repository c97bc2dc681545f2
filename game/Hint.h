#pragma once
// The cell a hint shows: the strongest computer opponent's choice for the
// player to move, the Expert's, searched within a fixed number of positions
// so that the same position always gets the same hint and the window waits
// only a moment. It draws nothing from the random generator, so asking for
// a hint never changes what the computer plays later.

#include "game/CellTypes.h"

#include <cstdint>

class TCbgGame;

// Positions the hint's search may visit (some tens of milliseconds).
constexpr uint64_t HintNodes = 50000;

// False when nobody is to move or no cell is empty. Searches with
// Game.FExpert, whose table it keeps.
bool HintCell(TCbgGame& Game, TCellPos& Cell);
