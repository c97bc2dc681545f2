#pragma once
// The lines cbgplay prints for moves, shared by replay and network games.

#include "game/CbgGame.h"

#include <string>

std::string CellText(const TCellPos& Cell);
// "<n> <player> <XYQ> <result>" for the move just carried out in Game.
std::string MoveLine(const TCbgGame& Game, size_t Number, TOwner Player, const TCellPos& Cell);
