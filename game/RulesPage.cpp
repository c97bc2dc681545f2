// The rules page: it keeps the running game aside, and its three example
// buttons flash every winning line of one kind, one line after another.

#include "game/BoardTables.h"
#include "game/CbgGame.h"
#include "game/Random.h"

#include <string>

namespace {

constexpr int32_t ExampleTicks = 10;
constexpr int32_t ExampleStep = 9;
// 78 steps of 9: the wrap only keeps the counter from growing, so the
// examples repeat after 78 of them.
constexpr int32_t ExampleWrap = 78 * ExampleStep;
// The lines of each kind: 16 blocks; 8 picture rows, 8 picture columns and
// 2 on each diagonal; 16 rows, 16 columns and 4 on each diagonal.
constexpr int BlockLineCount = 16;
constexpr int PictureLineCount = 20;
constexpr int PositionLineCount = 40;

constexpr TExample ExampleKinds[] = {TExample::exBlockLines, TExample::exPictureLines,
                                     TExample::exPositionLines};

TButtonId ExampleButton(TExample Kind) {
    switch (Kind) {
    case TExample::exBlockLines:
        return TButtonId::cmdEx1;
    case TExample::exPictureLines:
        return TButtonId::cmdEx2;
    default:
        return TButtonId::cmdEx3;
    }
}

} // namespace

void TCbgGame::ShowExample(TExample Kind) {
    FExampleDelay = ExampleTicks;
    FlashStep(true);
    // One counter for all kinds: the first example is one of the first nine
    // lines of its kind, every further one moves the counter on by 9.
    FExampleCounter =
        FExampleCounter < 0 ? Random(ExampleStep) : (FExampleCounter + ExampleStep) % ExampleWrap;

    if (Kind == TExample::exBlockLines) {
        const int M = FExampleCounter % BlockLineCount;
        const uint8_t X = static_cast<uint8_t>(M / 4 + 1);
        const uint8_t Y = static_cast<uint8_t>(M % 4 + 1);
        for (uint8_t I = 1; I <= 4; ++I)
            FMarkCells[I] = TCellPos{X, Y, I};
        return;
    }

    if (Kind == TExample::exPictureLines) {
        const int M = FExampleCounter % PictureLineCount;
        const int B = M % 2;
        for (uint8_t I = 1; I <= 4; ++I) {
            int X = I;
            int Y = I;
            int P = 0;
            if (M < 8) {
                Y = M / 2 + 1;
                P = ExamplePictures[6 + 2 * Y + B];
            } else if (M < 16) {
                X = (M - 8) / 2 + 1;
                P = ExamplePictures[2 * (X - 1) + B];
            } else if (M < 18) {
                P = ExamplePictures[16 + B];
            } else {
                Y = 5 - I;
                P = ExamplePictures[18 + B];
            }
            FMarkCells[I] = TCellPos{static_cast<uint8_t>(X), static_cast<uint8_t>(Y),
                                     FPictureQuadrant[X][Y][P]};
        }
        return;
    }

    const int M = FExampleCounter % PositionLineCount;
    const uint8_t Q = static_cast<uint8_t>(M % 4 + 1);
    for (uint8_t I = 1; I <= 4; ++I) {
        int X = I;
        int Y = I;
        if (M < 16)
            Y = M / 4 + 1;
        else if (M < 32)
            X = (M - 16) / 4 + 1;
        else if (M >= 36)
            Y = 5 - I;
        FMarkCells[I] = TCellPos{static_cast<uint8_t>(X), static_cast<uint8_t>(Y), Q};
    }
}

void TCbgGame::SetRulesMode(bool On) {
    FView->ClearLeftArea();
    FRulesMode = On;
    if (On) {
        SaveGame();
        FView->DrawRulesPage();
        for (TExample Kind : ExampleKinds)
            FView->SetButtonChecked(ExampleButton(Kind), false);
        FExample = TExample::exNone;
    } else {
        // Redraws both names, which the rules page covered.
        SetPlayerEntry(1, GetPlayerEntry(1));
        SetPlayerEntry(2, GetPlayerEntry(2));
        RestoreGame();
    }
    for (TButtonId B : {TButtonId::cmdStart, TButtonId::cmdExit, TButtonId::cmdExchange,
                        TButtonId::cmdPlayer1, TButtonId::cmdPlayer2})
        FView->SetButtonVisible(B, !On);
    for (TExample Kind : ExampleKinds)
        FView->SetButtonVisible(ExampleButton(Kind), On);
    FView->FlushDisplay();
}

void TCbgGame::SaveGame() {
    FSavedBoard = FBoard;
    FSavedMarkCells = FMarkCells;
    FSavedComputerToMove = FComputerToMove;
    FSavedFlashing = FFlashing;
    FSavedState = FGameState;
    FSavedPlayer = FCurrentPlayer;
    SetGameState(TGameState::gsIdle);
    // Pictures stay; the scores are neither saved nor changed.
    ClearOwners();
    FView->RedrawBoard();
}

void TCbgGame::RestoreGame() {
    FBoard = FSavedBoard;
    FMarkCells = FSavedMarkCells;
    SetComputerToMove(FSavedComputerToMove);
    // The result shown when the page opened: nothing on the page writes it,
    // and it names the winner even if the slot has changed hands since.
    const std::string Result = FStatusText;
    SetGameState(FSavedState);
    if (FGameState == TGameState::gsOver && FStatusText != Result) {
        FView->EraseStatusText(FStatusText);
        FStatusText = Result;
        FView->DrawStatusText(FStatusText);
    }
    // After the state, whose return to play clears it: a last move cut off
    // by the page flashes on, and the computer's pause waits for its end.
    FFlashing = FSavedFlashing;
    SetCurrentPlayer(FSavedPlayer);
    FView->RedrawBoard();
}

void TCbgGame::RulesButtonClick(bool Checked) {
    SetRulesMode(Checked);
    FView->FlushDisplay();
}

void TCbgGame::ExButtonClick(TExample Tag, bool Checked) {
    if (FExample != Tag && FExample >= TExample::exBlockLines &&
        FExample <= TExample::exPositionLines)
        FView->SetButtonChecked(ExampleButton(FExample), false);
    // Cells last drawn highlighted get their normal look back first. That
    // step must not count down the old kind's delay, which could move on to a
    // line of the old kind that is never shown.
    FExample = TExample::exNone;
    FlashStep(true);
    if (Checked) {
        FExample = Tag;
        ShowExample(Tag);
        FFlashing = true;
        FFlashPhase = false;
    } else {
        FExample = TExample::exNone;
        FFlashing = false;
    }
}
