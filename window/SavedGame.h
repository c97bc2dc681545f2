#pragma once
// The game in progress kept over an exit, so that closing the window or
// logging out never loses it: "savedgame.dat" beside the roster. Text with
// LF line ends:
//     Cubango saved game 1
//     seat1 <roster entry of slot 1>
//     seat2 <roster entry of slot 2>
//     moves <made> <XYQ> <XYQ> ...
// The moves are the whole undo history in order, players 1 and 2 taking
// turns from player 1; the first <made> of them stand, the rest can be redone.

#include "game/CellTypes.h"

#include <QByteArray>
#include <cstddef>
#include <string>
#include <vector>

class TCbgGame;

struct TSavedGame {
    std::string Seat1;
    std::string Seat2;
    std::vector<TCellPos> Moves;
    size_t Made = 0;
};

constexpr const char* SavedGameFileName = "savedgame.dat";

// Whether Game holds a game in progress (also behind the rules page).
bool GameInProgress(const TCbgGame& Game);
// The saved form of Game's game in progress.
QByteArray SavedGameText(const TCbgGame& Game);
// Reads and checks a saved game by playing it on a game of its own: throws
// std::runtime_error naming the first fault (a malformed line, a taken
// cell, a move after the end, a game that ended).
TSavedGame ParseSavedGame(const QByteArray& Text);
// Seats the players, starts and plays the moves, then takes back those
// after the first Made. Saved must have come from ParseSavedGame.
void RestoreSavedGame(TCbgGame& Game, const TSavedGame& Saved);
