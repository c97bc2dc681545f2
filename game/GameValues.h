#pragma once
// The small values that the game's state fields hold, for the game and for
// the window parts that read those fields. Cell owners are in CellTypes.h.
// Each is one byte, as the files and tables that keep them expect.

#include "game/CellTypes.h"

#include <cstdint>

// FGameState.
enum class TGameState : uint8_t { gsIdle = 0, gsPlaying = 1, gsOver = 2 };

// FWinner: nobody (a draw, or no game ended yet), a player, or an abandoned
// game. A player's winner value is its owner value and its slot number.
enum class TWinner : uint8_t { wnNone = 0, wnPlayer1 = 1, wnPlayer2 = 2, wnAbandoned = 3 };

constexpr TWinner WinnerOf(TOwner Player) {
    return IsPlayer(Player) ? TWinner(Player) : TWinner::wnNone;
}
// owEmpty for a draw or an abandoned game.
constexpr TOwner OwnerOf(TWinner Winner) {
    return Winner == TWinner::wnPlayer1 || Winner == TWinner::wnPlayer2 ? TOwner(Winner)
                                                                        : TOwner::owEmpty;
}

// FWinKind: the kinds of winning line; when a move completes several, CheckWin
// records the lowest.
enum class TWinKind : uint8_t {
    wkNone = 0,
    wkRow = 1,
    wkColumn = 2,
    wkBlock = 3,
    wkDiagonal = 4,
    wkAntiDiagonal = 5,
    wkPictureRow = 6,
    wkPictureColumn = 7,
    wkPictureDiagonal = 8,
    wkPictureAntiDiagonal = 9,
};

// FExample: the kind of line the rules page demonstrates, also the Tag of its
// example button.
enum class TExample : uint8_t {
    exNone = 0,
    exBlockLines = 1,
    exPictureLines = 2,
    exPositionLines = 3,
};

// FCurrentPlayer outside a game.
constexpr TOwner NobodyToMove = TOwner::owEmpty;
