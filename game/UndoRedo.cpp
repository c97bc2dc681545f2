// Taking moves back and making them again, through the move history.

#include "game/CbgGame.h"

bool TCbgGame::CanUndo() const {
    if (FRulesMode || !FHistory.CanUndo())
        return false;
    // An abandoned game was given up on purpose; it stays ended.
    return FGameState == TGameState::gsPlaying ||
           (FGameState == TGameState::gsOver && FWinner != TWinner::wnAbandoned);
}

bool TCbgGame::CanRedo() const {
    return !FRulesMode && FGameState == TGameState::gsPlaying && FHistory.CanRedo();
}

bool TCbgGame::TakeBackMove() {
    if (!CanUndo())
        return false;
    const bool Reopen = FGameState == TGameState::gsOver;
    const TWinner Result = FWinner;
    if (!Reopen)
        StopMoveFlash();
    const TMoveRecord Move = FHistory.StepBack();
    const TCellPos C = Move.Cell;
    FBoard[C.X][C.Y][C.Q].Owner = TOwner::owEmpty;
    ReplayScores();
    Tell([&Move](IGameWatcher& W) { W.MoveTakenBack(Move.Cell, Move.Player); });
    FFlashing = false;
    FFlashCount = 0;
    FWinner = TWinner::wnNone;
    if (Reopen) {
        // Clears the result text; the winning line may be drawn highlighted.
        SetGameState(TGameState::gsPlaying);
        FView->RedrawBoard();
    } else {
        FView->RedrawCell(C);
    }
    SetCurrentPlayer(Move.Player);
    if (Reopen)
        Tell([Result](IGameWatcher& W) { W.GameReopened(Result); });
    FView->FlushDisplay();
    return true;
}

void TCbgGame::ReplayScores() {
    // The board's owners are put back one move at a time, as they came.
    TBoard Board = FBoard;
    ClearOwners();
    SetOpeningScores();
    for (size_t I = 0; I < FHistory.Applied(); ++I) {
        const TMoveRecord& M = FHistory.Moves()[I];
        FBoard[M.Cell.X][M.Cell.Y][M.Cell.Q].Owner = M.Player;
        UpdateBothScores(M.Cell, M.Player);
    }
    FBoard = Board;
}

bool TCbgGame::RedoMove() {
    if (!CanRedo())
        return false;
    // The next move is always that of the player to move: undo left it so.
    CarryOutMove(FHistory.Next().Cell);
    return true;
}

void TCbgGame::Undo() {
    if (!CanUndo())
        return;
    for (size_t N = FHistory.UndoSteps(FIsComputer[1], FIsComputer[2]); N > 0; --N)
        TakeBackMove();
}

void TCbgGame::Redo() {
    if (!CanRedo())
        return;
    for (size_t N = FHistory.RedoSteps(FIsComputer[1], FIsComputer[2]); N > 0; --N)
        if (!RedoMove())
            break;
}
