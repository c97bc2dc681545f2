#pragma once
// Helpers that set up positions and recompute what the game keeps
// incrementally, so tests can check it independently.

#include "game/CbgGame.h"

#include <array>
#include <string>
#include <vector>

// A board as eight text rows, one per cell row from the top; each row holds
// eight cells, the blocks separated by spaces: "1. .. 2. ..". '.' is empty,
// '1' and '2' the owners.
using TBoardRows = std::array<const char*, 8>;

// Puts the owners of Rows on the board one cell at a time, correcting the
// scores as moves would. Expects an empty board with opening scores.
void PlacePosition(TCbgGame& Game, const TBoardRows& Rows);

// A fresh board and scores with Entry1 and Entry2 in the seats; no game
// started.
void SeatPlayers(TCbgGame& Game, const std::string& Entry1, const std::string& Entry2);

// Every winning line of the board: kind and cells in line order.
struct TLineCells {
    uint8_t Kind;
    std::array<TCellPos, 4> Cells;
};
std::vector<TLineCells> AllLines(const TCbgGame& Game);

// The score of an empty cell computed from the whole board.
int32_t RecomputeScore(const TCbgGame& Game, const std::vector<TLineCells>& Lines,
                       const TCellPos& Cell, TOwner Player);

std::string CellText(const TCellPos& Cell);

// How many cells of the board have an owner.
int OccupiedCells(const TCbgGame& Game);
