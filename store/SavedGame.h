#pragma once
// The game in progress kept over an exit, so that closing the window or
// logging out never loses it: "savedgame.dat" beside the roster. Text with
// LF line ends (CR LF, as an editor may leave them, reads the same):
//     Cubango saved game 2
//     seat1 <roster entry of slot 1>
//     seat2 <roster entry of slot 2>
//     tiles <on> <ST> <ST> <ST> <ST>
//     moves <made> <XYQ> <XYQ> ...
// <on> is 0 or 1 for each tile-set button, the first button first; each ST
// the tile set and the tile (0 to 3) that showed pictures 1 to 4. The
// moves are the whole undo history in order, players 1 and 2 taking turns
// from player 1; the first <made> of them stand, the rest can be redone.
// A file of version 1 has no tiles line; its game resumes with the tiles
// dealt at the start. A file of the first line alone holds no game.

#include "game/CellTypes.h"
#include "store/PictureTile.h"

#include <QByteArray>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TCbgGame;

struct TSavedTiles {
    uint8_t SetsOn = 0;                                // bit n: tile set n
    std::array<TPictureTile, PictureCount> Pictures{}; // pictures 1 to 4
    bool operator==(const TSavedTiles&) const = default;
};

struct TSavedGame {
    std::string Seat1;
    std::string Seat2;
    std::optional<TSavedTiles> Tiles; // none in a file of version 1
    std::vector<TCellPos> Moves;
    size_t Made = 0;
};

constexpr const char* SavedGameFileName = "savedgame.dat";

// Whether Game holds a game in progress (also behind the rules page).
bool GameInProgress(const TCbgGame& Game);
// The saved form of Game's game in progress, shown with Tiles.
QByteArray SavedGameText(const TCbgGame& Game, const TSavedTiles& Tiles);
// The text of a file that holds no game, and whether Text is one (with
// either line end).
QByteArray NoSavedGameText();
bool HoldsNoGame(const QByteArray& Text);
// Reads and checks a saved game by playing it on a game of its own: throws
// std::runtime_error naming the first fault (a malformed line, tiles that
// do not show four different pictures from the sets switched on, a taken
// cell, a move after the end, a game that ended).
TSavedGame ParseSavedGame(const QByteArray& Text);
// Seats the players, starts and plays the moves, then takes back those
// after the first Made. Saved must have come from ParseSavedGame.
void RestoreSavedGame(TCbgGame& Game, const TSavedGame& Saved);
