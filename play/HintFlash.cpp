/*
 * Flashes one cell by a countdown: Show lights it and fills FLeft, and each Step takes one off and
 * flips the look until none are left. If the cell is taken or play stops, it ends without drawing.
 */
#include "play/HintFlash.h"

#include "game/CbgGame.h"

void THintFlash::Show(TCbgGame& Game, const TCellPos& Cell) {
    if (Active())
        Cancel(Game);
    FCell = Cell;
    FLeft = Steps;
    Draw(Game, true);
}

void THintFlash::Step(TCbgGame& Game) {
    if (!Active())
        return;
    if (!StillApplies(Game)) {
        FLeft = 0;
        FOn = false;
        return;
    }
    --FLeft;
    // FLeft > 0 forces the last look plain even for an even Steps.
    Draw(Game, FLeft > 0 && !FOn);
}

void THintFlash::Cancel(TCbgGame& Game) {
    if (!Active())
        return;
    FLeft = 0;
    if (StillApplies(Game))
        Draw(Game, false);
    // Needed when nothing was drawn, or Redraw would light the cell again.
    FOn = false;
}

void THintFlash::Redraw(TCbgGame& Game) {
    if (FOn)
        Draw(Game, true);
}

bool THintFlash::StillApplies(const TCbgGame& Game) const {
    return Game.FGameState == TGameState::gsPlaying && !Game.FRulesMode &&
           Game.FBoard[FCell.X][FCell.Y][FCell.Q].Owner == TOwner::owEmpty;
}

void THintFlash::Draw(TCbgGame& Game, bool On) {
    FOn = On;
    if (!On) {
        Game.View().RedrawCell(FCell);
        return;
    }
    const TBoardCell& Cell = Game.FBoard[FCell.X][FCell.Y][FCell.Q];
    Game.View().DrawCell(FCell, TCellLook{Cell.Owner, Cell.Picture, true});
}
