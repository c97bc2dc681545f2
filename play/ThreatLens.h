#pragma once
// TThreatLens: the overlay that marks, for each player, every empty cell
// where one more tile of theirs completes a line of three. The marks are
// small squares of the player's own tile colour, player 1's in a cell's
// top-left corner and player 2's in its bottom-right, so a cell both need
// shows both. Off by default; the window remembers the choice in the
// settings. This class knows which cells to mark; the window draws them.

#include "game/CellTypes.h"
#include "platform/Rect.h"

#include <cstdint>

class TCbgGame;

class TThreatLens {
public:
    static constexpr int32_t MarkSize = 10;
    static constexpr int32_t MarkInset = 3; // from the tile's edge

    bool On() const { return FOn; }
    void SetOn(bool On) { FOn = On; }
    // The cells showing Player's mark (1 or 2), as flat-index bits, as of
    // the last Refresh.
    uint64_t Marked(TOwner Player) const { return FMarked[Player == TOwner::owPlayer2 ? 1 : 0]; }
    // A tile of the board changed: the next Refresh looks at the board again.
    void Invalidate() { FStale = true; }
    // The marks for Game: none while the lens is off, outside a game or on
    // the rules page. Recomputed only after Invalidate or when one of those
    // three changed. Returns the cells whose marks changed, which the window
    // must draw again.
    uint64_t Refresh(const TCbgGame& Game);
    // Where Player's mark goes on a tile of TileSize pixels at (Left, Top).
    static TRect MarkRect(int32_t Left, int32_t Top, int32_t TileSize, TOwner Player);

private:
    bool FOn = false;
    // Whether the last Refresh showed marks at all, and whether the board
    // changed since.
    bool FShown = false;
    bool FStale = true;
    uint64_t FMarked[2] = {0, 0};
};
