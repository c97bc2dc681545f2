// The game's state machine: turns, moves, the flashing of the last move and
// of the winning line, the buttons of a game and the timer step.

#include "game/CbgGame.h"
#include "game/PlayerEntry.h"

#include <exception>
#include <utility>

namespace {

// After a failed flash step: the flash has ended, so nothing else would give
// the marked cells their normal look back. Drawing may fail again; then the
// next redraw of the board puts them right.
void RedrawMarkedCells(TCbgGame& Game, int Count) {
    try {
        for (int I = 1; I <= Count; ++I) {
            const TCellPos& C = Game.FMarkCells[I];
            Game.View().RedrawCell(C);
        }
    } catch (const std::exception&) {
    }
}

} // namespace

void TCbgGame::SetComputerToMove(bool Value) {
    if (Value)
        FThinkDelay = ThinkTicks(FPace);
    FComputerToMove = Value;
    TurnChanged();
}

void TCbgGame::SetCurrentPlayer(TOwner Player) {
    if (IsPlayer(FCurrentPlayer))
        FView->DrawTurnIndicator(SlotOf(FCurrentPlayer), false);
    const bool Changed = FCurrentPlayer != Player;
    FCurrentPlayer = Player;
    SetComputerToMove(Player == NobodyToMove ? false : FIsComputer[Player]);
    if (Changed)
        Tell([Player](IGameWatcher& W) { W.TurnChanged(Player); });
    if (!FRulesMode && FView->HasSurface()) {
        FView->ShowTurnIndicator(1, Player == TOwner::owPlayer1);
        FView->ShowTurnIndicator(2, Player == TOwner::owPlayer2);
    }
}

void TCbgGame::SetGameState(TGameState State) {
    if (State == FGameState)
        return;
    if (State == TGameState::gsOver) {
        switch (FWinner) {
        case TWinner::wnNone:
            FStatusText = FView->ResultLine(TResultText::Draw, {});
            break;
        case TWinner::wnPlayer1:
        case TWinner::wnPlayer2:
            FStatusText =
                FView->ResultLine(TResultText::Win, EntryDisplayName(FPlayerEntry[FWinner]));
            break;
        default:
            FStatusText.clear();
            break;
        }
        FView->DrawStatusText(FStatusText);
    }
    if (State == TGameState::gsIdle || State == TGameState::gsPlaying) {
        if (FGameState == TGameState::gsOver && !FStatusText.empty()) {
            FView->EraseStatusText(FStatusText);
            // The rules page brings the result back; a game in play has none.
            if (State == TGameState::gsPlaying)
                FStatusText.clear();
        }
        FFlashing = false;
    }
    if (State == TGameState::gsPlaying) {
        FView->SetButtonEnabled(TButtonId::cmdStart, false);
        FView->SetButtonEnabled(TButtonId::cmdExit, true);
        FTurnBlink = true;
    } else {
        FView->SetButtonEnabled(TButtonId::cmdStart, true);
        FView->SetButtonEnabled(TButtonId::cmdExit, false);
        FTurnBlink = false;
        if (IsPlayer(FCurrentPlayer))
            FView->DrawTurnIndicator(SlotOf(FCurrentPlayer), false);
        SetCurrentPlayer(NobodyToMove);
    }
    FGameState = State;
}

void TCbgGame::HumanMove(const TCellPos& Cell) {
    // Nobody is to move outside a game; a move then would corrupt the scores.
    if (FGameState != TGameState::gsPlaying || FIsComputer[FCurrentPlayer])
        return;
    if (FBoard[Cell.X][Cell.Y][Cell.Q].Owner != TOwner::owEmpty) {
        FView->FlushDisplay();
        return;
    }
    CarryOutMove(Cell);
}

void TCbgGame::CarryOutMove(const TCellPos& Cell) {
    const TOwner M = FCurrentPlayer;
    FHistory.Record(Cell, M);
    FBoard[Cell.X][Cell.Y][Cell.Q].Owner = M;
    FView->RedrawCell(Cell);
    const bool Full = UpdateBothScores(Cell, M);
    Tell([&Cell, M](IGameWatcher& W) { W.MoveMade(Cell, M); });
    if (CheckWin(Cell)) {
        StopMoveFlash();
        MarkWinningLine(FWinner);
        SetGameState(TGameState::gsOver);
        Tell([this](IGameWatcher& W) { W.GameFinished(FWinner); });
    } else if (Full) {
        // The previous move may still be flashing: stop it as a win does, or
        // its steps would go on drawing cells with the draw's owner 0.
        StopMoveFlash();
        FWinner = TWinner::wnNone;
        SetGameState(TGameState::gsOver);
        Tell([this](IGameWatcher& W) { W.GameFinished(FWinner); });
    } else {
        StartMoveFlash(Cell.X, Cell.Y, Cell.Q);
        SetCurrentPlayer(Opponent(M));
    }
    FView->FlushDisplay();
}

void TCbgGame::StartMoveFlash(uint8_t X, uint8_t Y, uint8_t Q) {
    StopMoveFlash();
    FMarkCells[1] = TCellPos{X, Y, Q};
    FFlashing = true;
    FFlashCount = MoveFlashSteps(FPace);
}

void TCbgGame::StopMoveFlash() {
    if (FRulesMode || FGameState != TGameState::gsPlaying || !FFlashing)
        return;
    FFlashing = false;
    FFlashCount = 0;
    const TCellPos& C = FMarkCells[1];
    FView->RedrawCell(C);
    FView->FlushDisplay();
}

void TCbgGame::DrawMarkCells(bool Phase) {
    // The normal look is the cell as it stands: the mover's tile, the
    // winner's, or an empty cell on the rules page.
    const bool Highlight = !Phase;
    const int Count = FRulesMode || FGameState != TGameState::gsPlaying ? 4 : 1;
    for (int I = 1; I <= Count; ++I) {
        const TCellPos& C = FMarkCells[I];
        const TBoardCell& Cell = FBoard[C.X][C.Y][C.Q];
        try {
            FView->DrawCell(C, TCellLook{Cell.Owner, Cell.Picture, Highlight});
        } catch (const std::exception&) {
            FFlashing = false;
            RedrawMarkedCells(*this, Count);
            return;
        }
    }
}

void TCbgGame::FlashStep(bool Finish) {
    if (Finish && (!FFlashPhase || !FFlashing))
        return;
    DrawMarkCells(FFlashPhase);
    FFlashPhase = !FFlashPhase;
    if (!FRulesMode && FGameState == TGameState::gsPlaying) {
        // A last-move flash ends only after a step that drew the normal look.
        if (--FFlashCount <= 0)
            FFlashing = FFlashPhase;
    } else if (FRulesMode && FExample != TExample::exNone) {
        if (--FExampleDelay <= 0)
            ShowExample(FExample);
    }
    FView->FlushDisplay();
}

void TCbgGame::tmrGameTimer() {
    if (FView->IsActive()) {
        if (FFlashing) {
            FlashStep(FFlashPhase);
            // Without a pause the computer moves as the flash ends.
            if (!FFlashing && FComputerToMove && ThinkTicks(FPace) == 0)
                ComputerMove();
        } else if (FComputerToMove) {
            if (--FThinkDelay <= 0)
                SeatMove();
        }
        if (FTurnBlink) {
            FTurnPhase = !FTurnPhase;
            if (IsPlayer(FCurrentPlayer))
                FView->ShowTurnIndicator(SlotOf(FCurrentPlayer), FTurnPhase);
        }
    }
    FView->FlushDisplay();
}

void TCbgGame::StartButtonClick() {
    if (FGameState == TGameState::gsPlaying || FGameState == TGameState::gsOver) {
        ResetGame();
        FView->RedrawBoard();
    }
    SetCurrentPlayer(TOwner::owPlayer1);
    SetGameState(TGameState::gsPlaying);
    if (FIsComputer[1])
        SetComputerToMove(true);
    Tell([](IGameWatcher& W) { W.GameStarted(); });
    FView->FlushDisplay();
}

void TCbgGame::ExitButtonClick() {
    const bool Abandoned = FGameState == TGameState::gsPlaying;
    StopMoveFlash();
    FWinner = TWinner::wnAbandoned;
    FStatusText.clear();
    SetGameState(TGameState::gsOver);
    if (Abandoned)
        Tell([this](IGameWatcher& W) { W.GameFinished(FWinner); });
    FView->FlushDisplay();
}

void TCbgGame::ExchangeButtonClick() {
    // The flags go first, so SetPlayerEntry sees no change of kind and
    // leaves a pending computer move alone.
    std::swap(FIsComputer[1], FIsComputer[2]);
    const std::string Entry1 = FPlayerEntry[1];
    const std::string Entry2 = FPlayerEntry[2];
    SetPlayerEntry(1, Entry2);
    SetPlayerEntry(2, Entry1);

    if (FGameState == TGameState::gsPlaying && FIsComputer[FCurrentPlayer] != FComputerToMove)
        SetComputerToMove(FIsComputer[FCurrentPlayer]);

    // The tiles go with the names, so the winner's name stays with the line.
    if (FGameState == TGameState::gsOver && IsPlayer(OwnerOf(FWinner))) {
        FWinner = WinnerOf(Opponent(OwnerOf(FWinner)));
        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 4; ++Y)
                for (int Q = 1; Q <= 4; ++Q) {
                    TOwner& Owner = FBoard[X][Y][Q].Owner;
                    Owner = Opponent(Owner);
                }
        // The kept scores belong to the tiles as they were played.
        FHistory.Clear();
        FView->RedrawBoard();
    }
    FView->FlushDisplay();
    FView->RedrawPlayerButtons();
}
