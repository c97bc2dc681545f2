#pragma once
// THintFlash: shows the hint's cell with the game's highlight tile, on and
// off for a few timer steps, without touching the board: the cell is drawn
// highlighted from a copy and redrawn as it is. It stops early, without
// drawing over anything, when the cell is taken or the game stops running.

#include "game/CellTypes.h"

class TCbgGame;

class THintFlash {
public:
    // Timer steps after the first highlight: off, on, off, on, off.
    static constexpr int Steps = 5;

    // Draws Cell highlighted now; the steps then alternate.
    void Show(TCbgGame& Game, const TCellPos& Cell);
    // One timer step.
    void Step(TCbgGame& Game);
    // Puts the cell's own look back at once.
    void Cancel(TCbgGame& Game);
    // Draws the cell again as it was last drawn, on a view drawn anew.
    void Redraw(TCbgGame& Game);
    bool Active() const { return FLeft > 0; }
    const TCellPos& Cell() const { return FCell; }
    // Whether the cell was last drawn highlighted.
    bool Highlighted() const { return FOn; }

private:
    void Draw(TCbgGame& Game, bool On);
    bool StillApplies(const TCbgGame& Game) const;
    TCellPos FCell{};
    int FLeft = 0;
    bool FOn = false;
};
