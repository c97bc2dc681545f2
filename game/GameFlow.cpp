// The game's state machine: turns, moves, the flashing of the last move and
// of the winning line, the buttons of a game and the timer step.

#include "game/CbgGame.h"
#include "game/PlayerEntry.h"

#include <exception>
#include <utility>

namespace {

constexpr int32_t ThinkTicks = 5;
constexpr int32_t MoveFlashSteps = 4;

// After a failed flash step: the flash has ended, so nothing else would give
// the marked cells their normal look back. Drawing may fail again; then the
// next redraw of the board puts them right.
void RedrawMarkedCells(TCbgGame& Game, int Count) {
    try {
        for (int I = 1; I <= Count; ++I) {
            const TCellPos& C = Game.FMarkCells[I];
            Game.RedrawCell(C.X, C.Y, C.Q);
        }
    } catch (const std::exception&) {
    }
}

} // namespace

void TCbgGame::SetComputerToMove(bool Value) {
    if (Value)
        FThinkDelay = ThinkTicks;
    FComputerToMove = Value;
    ComputerTurnChanged();
}

void TCbgGame::SetCurrentPlayer(uint8_t Player) {
    if (FCurrentPlayer == owPlayer1 || FCurrentPlayer == owPlayer2)
        DrawTurnIndicator(FCurrentPlayer, false);
    FCurrentPlayer = Player;
    SetComputerToMove(Player == NobodyToMove ? false : FIsComputer[Player]);
    if (!FRulesMode && WorkSurfaceExists()) {
        ShowTurnIndicator(1, Player == owPlayer1);
        ShowTurnIndicator(2, Player == owPlayer2);
    }
}

void TCbgGame::SetGameState(uint8_t State) {
    if (State == FGameState)
        return;
    if (State == gsOver) {
        switch (FWinner) {
        case wnNone:
            FStatusText = ResultLine(TResultText::Draw, {});
            break;
        case owPlayer1:
        case owPlayer2:
            FStatusText = ResultLine(TResultText::Win, EntryDisplayName(FPlayerEntry[FWinner]));
            break;
        default:
            FStatusText.clear();
            break;
        }
        DrawStatusText(FStatusText);
    }
    if (State == gsIdle || State == gsPlaying) {
        if (FGameState == gsOver && !FStatusText.empty()) {
            EraseStatusText(FStatusText);
            // The rules page brings the result back; a game in play has none.
            if (State == gsPlaying)
                FStatusText.clear();
        }
        FFlashing = false;
    }
    if (State == gsPlaying) {
        SetButtonEnabled(TButtonId::cmdStart, false);
        SetButtonEnabled(TButtonId::cmdExit, true);
        FTurnBlink = true;
    } else {
        SetButtonEnabled(TButtonId::cmdStart, true);
        SetButtonEnabled(TButtonId::cmdExit, false);
        FTurnBlink = false;
        if (FCurrentPlayer == owPlayer1 || FCurrentPlayer == owPlayer2)
            DrawTurnIndicator(FCurrentPlayer, false);
        SetCurrentPlayer(NobodyToMove);
    }
    FGameState = State;
}

void TCbgGame::HumanMove(const TCellPos& Cell) {
    // Nobody is to move outside a game; a move then would corrupt the scores.
    if (FGameState != gsPlaying || FIsComputer[FCurrentPlayer])
        return;
    if (FBoard[Cell.X][Cell.Y][Cell.Q].Owner != owEmpty) {
        FlushDisplay();
        return;
    }
    CarryOutMove(Cell);
}

void TCbgGame::CarryOutMove(const TCellPos& Cell) {
    const uint8_t M = FCurrentPlayer;
    FHistory.Record(Cell, M);
    FBoard[Cell.X][Cell.Y][Cell.Q].Owner = M;
    RedrawCell(Cell.X, Cell.Y, Cell.Q);
    const bool Full = UpdateBothScores(Cell, M);
    if (CheckWin(Cell)) {
        StopMoveFlash();
        MarkWinningLine(FWinner);
        SetGameState(gsOver);
        GameFinished(FWinner);
    } else if (Full) {
        // The previous move may still be flashing: stop it as a win does, or
        // its steps would go on drawing cells with the draw's owner 0.
        StopMoveFlash();
        FWinner = wnNone;
        SetGameState(gsOver);
        GameFinished(FWinner);
    } else {
        StartMoveFlash(Cell.X, Cell.Y, Cell.Q);
        SetCurrentPlayer(Opponent(M));
    }
    FlushDisplay();
}

void TCbgGame::StartMoveFlash(uint8_t X, uint8_t Y, uint8_t Q) {
    StopMoveFlash();
    FMarkCells[1] = TCellPos{X, Y, Q};
    FWinner = FCurrentPlayer;
    FFlashing = true;
    FFlashCount = MoveFlashSteps;
}

void TCbgGame::StopMoveFlash() {
    if (FRulesMode || FGameState != gsPlaying || !FFlashing)
        return;
    FFlashing = false;
    FFlashCount = 0;
    const TCellPos& C = FMarkCells[1];
    RedrawCell(C.X, C.Y, C.Q);
    FlushDisplay();
}

void TCbgGame::DrawMarkCells(bool Phase) {
    const uint8_t Look = Phase ? (FRulesMode ? owEmpty : FWinner) : owHighlight;
    const int Count = FRulesMode || FGameState != gsPlaying ? 4 : 1;
    for (int I = 1; I <= Count; ++I) {
        const TCellPos& C = FMarkCells[I];
        TBoardCell& Cell = FBoard[C.X][C.Y][C.Q];
        const uint8_t Owner = Cell.Owner;
        Cell.Owner = Look;
        try {
            TCellPoint Pos;
            if (CellOrigin(C.X, C.Y, Pos, C.Q))
                DrawTile(Pos, Cell);
        } catch (const std::exception&) {
            Cell.Owner = Owner;
            FFlashing = false;
            RedrawMarkedCells(*this, Count);
            return;
        }
        Cell.Owner = Owner;
    }
}

void TCbgGame::FlashStep(bool Finish) {
    if (Finish && (!FFlashPhase || !FFlashing))
        return;
    DrawMarkCells(FFlashPhase);
    FFlashPhase = !FFlashPhase;
    if (!FRulesMode && FGameState == gsPlaying) {
        // A last-move flash ends only after a step that drew the normal look.
        if (--FFlashCount <= 0)
            FFlashing = FFlashPhase;
    } else if (FRulesMode && FExample != exNone) {
        if (--FExampleDelay <= 0)
            ShowExample(FExample);
    }
    FlushDisplay();
}

void TCbgGame::tmrGameTimer() {
    if (IsMainWindowActive()) {
        if (FFlashing) {
            FlashStep(FFlashPhase);
        } else if (FComputerToMove) {
            if (--FThinkDelay <= 0)
                ComputerMove();
        }
        if (FTurnBlink) {
            FTurnPhase = !FTurnPhase;
            if (FCurrentPlayer == owPlayer1 || FCurrentPlayer == owPlayer2)
                ShowTurnIndicator(FCurrentPlayer, FTurnPhase);
        }
    }
    FlushDisplay();
}

void TCbgGame::StartButtonClick() {
    if (FGameState == gsPlaying || FGameState == gsOver) {
        ResetGame();
        RedrawBoard();
    }
    SetCurrentPlayer(owPlayer1);
    SetGameState(gsPlaying);
    if (FIsComputer[1])
        SetComputerToMove(true);
    FlushDisplay();
}

void TCbgGame::ExitButtonClick() {
    const bool Abandoned = FGameState == gsPlaying;
    StopMoveFlash();
    FWinner = wnAbandoned;
    FStatusText.clear();
    SetGameState(gsOver);
    if (Abandoned)
        GameFinished(FWinner);
    FlushDisplay();
}

void TCbgGame::ExchangeButtonClick() {
    // The flags go first, so SetPlayerEntry sees no change of kind and
    // leaves a pending computer move alone.
    std::swap(FIsComputer[1], FIsComputer[2]);
    const std::string Entry1 = FPlayerEntry[1];
    const std::string Entry2 = FPlayerEntry[2];
    SetPlayerEntry(1, Entry2);
    SetPlayerEntry(2, Entry1);

    if (FGameState == gsPlaying && FIsComputer[FCurrentPlayer] != FComputerToMove)
        SetComputerToMove(FIsComputer[FCurrentPlayer]);

    // The tiles go with the names, so the winner's name stays with the line.
    if (FGameState == gsOver && (FWinner == owPlayer1 || FWinner == owPlayer2)) {
        FWinner = Opponent(FWinner);
        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 4; ++Y)
                for (int Q = 1; Q <= 4; ++Q) {
                    uint8_t& Owner = FBoard[X][Y][Q].Owner;
                    Owner = Opponent(Owner);
                }
        // The kept scores belong to the tiles as they were played.
        FHistory.Clear();
        RedrawBoard();
    }
    FlushDisplay();
    RedrawPlayerButtons();
}
