#pragma once
// The small values that the game's state fields hold, for the game and for
// the window parts that read those fields. Cell owners are in CellTypes.h.

#include <cstdint>

// FGameState.
enum : uint8_t { gsIdle = 0, gsPlaying = 1, gsOver = 2 };

// FWinner when it holds no player's number: nobody (after a game, a draw) or
// an abandoned game.
constexpr uint8_t wnNone = 0;
constexpr uint8_t wnAbandoned = 3;

// FWinKind: the kinds of winning line; when a move completes several, CheckWin
// records the lowest.
constexpr uint8_t wkNone = 0;
constexpr uint8_t wkRow = 1;
constexpr uint8_t wkColumn = 2;
constexpr uint8_t wkBlock = 3;
constexpr uint8_t wkDiagonal = 4;
constexpr uint8_t wkAntiDiagonal = 5;
constexpr uint8_t wkPictureRow = 6;
constexpr uint8_t wkPictureColumn = 7;
constexpr uint8_t wkPictureDiagonal = 8;
constexpr uint8_t wkPictureAntiDiagonal = 9;

// FExample: the kind of line the rules page demonstrates, also the Tag of its
// example button.
constexpr uint8_t exNone = 0;
constexpr uint8_t exBlockLines = 1;
constexpr uint8_t exPictureLines = 2;
constexpr uint8_t exPositionLines = 3;

// FCurrentPlayer outside a game.
constexpr uint8_t NobodyToMove = 0;
