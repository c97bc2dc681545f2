/*
 * Chooses one line of text for the game's state and keeps the working surface in step with it.
 * Refresh compares the wanted text with the drawn one and, on a difference, erases the old and
 * draws the new. A note overrides the usual guidance while its timer runs and the game stays at
 * the moment recorded with it. Setting a note draws nothing, so a Refresh must follow; when the
 * time runs out, OnChanged gives the owner the chance to call it.
 */
#include "window/StatusLine.h"

#include "controls/RK8Font.h"
#include "game/CbgGame.h"
#include "game/PlayerEntry.h"
#include "store/Windows1252.h"
#include "surfaces/RK8ImageData.h"

namespace {

QString NameOf(const TCbgGame& Game, TOwner Slot) {
    return FromWindows1252(EntryDisplayName(Game.FPlayerEntry[Slot]));
}

} // namespace

TStatusLine::TStatusLine(QObject* Parent) : QObject(Parent) {
    FNoteTimer.setSingleShot(true);
    FNoteTimer.setInterval(NoteMilliseconds);
    connect(&FNoteTimer, &QTimer::timeout, this, &TStatusLine::ExpireNote);
}

void TStatusLine::Attach(TRK8ImageData* Work, TRK8Font* Font, int32_t Left, int32_t Width,
                         int32_t Top) {
    FWork = Work;
    FFont = Font;
    FLeft = Left;
    FWidth = Width;
    FTop = Top;
    // Forgetting the old text makes the next Refresh draw even when the wording is unchanged.
    FDrawn.clear();
}

std::string TStatusLine::TextFor(const TCbgGame& Game) const {
    if (Game.FRulesMode)
        return {};
    // A game that is over without a result text falls through to "Press Start to play".
    if (Game.FGameState == TGameState::gsOver && !Game.FStatusText.empty())
        return {};
    QString Text;
    if (NoteStands(Game))
        Text = FNote;
    else if (Game.FGameState != TGameState::gsPlaying || !IsPlayer(Game.FCurrentPlayer))
        Text = tr("Press Start to play");
    else if (Game.FIsComputer[Game.FCurrentPlayer])
        Text = tr("%1 is thinking...").arg(NameOf(Game, Game.FCurrentPlayer));
    else
        Text = tr("%1 to move").arg(NameOf(Game, Game.FCurrentPlayer));
    std::string Bytes = ToWindows1252(Text);
    // A long name is cut to the strip.
    if (FFont)
        FFont->FitText(Bytes, FWidth);
    return Bytes;
}

void TStatusLine::Refresh(const TCbgGame& Game) {
    if (!FWork || !FFont)
        return;
    // Dropped for good once the game moves on; otherwise a move and its undo would bring the same
    // moment, and the note, back.
    if (!FNote.isEmpty() && !NoteStands(Game)) {
        FNoteTimer.stop();
        FNote.clear();
    }
    const std::string Text = TextFor(Game);
    if (Text == FDrawn)
        return;
    // Must precede the new position below, since it erases by the old FDrawnAt and FDrawn.
    Hide();
    if (Text.empty())
        return;
    // Centred: a strip at 100 of width 200 puts a text 80 wide at 160. FDrawnAt stays as the place
    // to erase, whatever DrawText does with Pen.
    FDrawnAt = TPoint{FLeft + (FWidth - FFont->TextWidth(Text)) / 2, FTop};
    TPoint Pen = FDrawnAt;
    FFont->DrawText(Pen, *FWork, Text);
    FDrawn = Text;
}

TRect TStatusLine::DrawnBounds() const {
    if (FDrawn.empty() || !FFont)
        return {};
    return FFont->TextBounds(FDrawnAt, FDrawn);
}

void TStatusLine::Hide() {
    if (FDrawn.empty() || !FWork || !FFont)
        return;
    FWork->FillRect(FFont->TextBounds(FDrawnAt, FDrawn), FFont->BackgroundIndex());
    FDrawn.clear();
}

bool TStatusLine::NoteRefusedMove(const TCbgGame& Game, const TCellPos& Cell) {
    if (Game.FGameState != TGameState::gsPlaying || Game.FRulesMode)
        return false;
    // Asked before the cell is looked at, because on the computer's turn even an empty cell is
    // refused.
    if (NoteWaitForComputer(Game))
        return true;
    if (Game.FBoard[Cell.X][Cell.Y][Cell.Q].Owner == TOwner::owEmpty)
        return false;
    Note(Game, tr("That cell is taken"));
    return true;
}

bool TStatusLine::NoteWaitForComputer(const TCbgGame& Game) {
    const TOwner P = Game.FCurrentPlayer;
    if (Game.FGameState != TGameState::gsPlaying || !IsPlayer(P) || !Game.FIsComputer[P])
        return false;
    Note(Game, tr("Wait for %1").arg(NameOf(Game, P)));
    return true;
}

void TStatusLine::NoteWinningMove(const TCbgGame& Game) {
    Note(Game, tr("Winning move"));
}

void TStatusLine::Note(const TCbgGame& Game, const QString& Text) {
    FNote = Text;
    FNoteMoment = MomentOf(Game);
    // Starting a running timer begins its interval again, so a new note gets its full time.
    FNoteTimer.start();
}

TStatusLine::TMoment TStatusLine::MomentOf(const TCbgGame& Game) {
    // The seat entries count too, so a change of player ends a note though no move was made.
    return {Game.FGameState, Game.FCurrentPlayer, Game.FHistory.Applied(), Game.FPlayerEntry[1],
            Game.FPlayerEntry[2]};
}

bool TStatusLine::NoteStands(const TCbgGame& Game) const {
    return !FNote.isEmpty() && FNoteMoment == MomentOf(Game);
}

void TStatusLine::ExpireNote() {
    FNoteTimer.stop();
    if (FNote.isEmpty())
        return;
    // Cleared before the callback, so that a Refresh made from it already finds the note gone.
    FNote.clear();
    if (OnChanged)
        OnChanged();
}
