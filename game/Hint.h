#pragma once
// The cell a hint shows: a winning cell where the book or a short proof
// knows one, else the Expert's choice for the player to move, searched
// within a fixed number of positions so that the window waits only a moment. Each hint searches
// afresh, with none of the game's own Expert's table or history, so the same position always gets
// the same hint, however the game came to it. It draws nothing from the random generator, so asking
// for a hint never changes what the computer plays later.

#include "game/CellTypes.h"

#include <cstdint>

class TCbgGame;

// Positions the hint's search may visit (some tens of milliseconds).
constexpr uint64_t HintNodes = 50000;
// Positions the hint's proof may expand before the Expert answers.
constexpr uint64_t HintExpansions = 2000;

// False when nobody is to move or no cell is empty. Winning, when given,
// tells whether the cell is a proved win.
bool HintCell(const TCbgGame& Game, TCellPos& Cell, bool* Winning = nullptr);
