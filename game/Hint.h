#pragma once
// The cell a hint shows: the strongest computer opponent's choice for the
// player to move. Unlike ComputerMove it draws nothing from the random
// generator, so asking for a hint never changes what the computer plays
// later: of equally good cells it names the first in visit order.

#include "game/CellTypes.h"

class TCbgGame;

// False when nobody is to move or no cell is empty.
bool HintCell(const TCbgGame& Game, TCellPos& Cell);
