#pragma once
// TStatusLine: the short guidance in the result strip under the board while
// no result stands: "Press Start to play", "<name> to move", "<name> is
// thinking...", or for a few seconds a note on something refused ("That cell
// is taken", "Wait for <name>"). It is drawn into the working surface with
// the game's font, centred where the result text goes, and erased the way
// the result text is; the window shows it with the rest of the damage.
//
// It never draws over a result: Hide erases it before the result text is
// drawn, and Refresh shows nothing while the game stands ended with a
// result (or the rules page is up).

#include "game/CellTypes.h"
#include "game/GameValues.h"
#include "platform/Rect.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <tuple>

class TCbgGame;
class TRK8Font;
class TRK8ImageData;

class TStatusLine : public QObject {
    Q_OBJECT
public:
    // How long a note stays.
    static constexpr int NoteMilliseconds = 2500;

    explicit TStatusLine(QObject* Parent = nullptr);

    // Where to draw: the working surface, the font, and the strip's left
    // edge, width and top. Until attached it draws nothing; a surface
    // attached anew holds nothing of it yet.
    void Attach(TRK8ImageData* Work, TRK8Font* Font, int32_t Left, int32_t Width, int32_t Top);

    // The text for the game as it stands (the note, while one is up), in
    // Windows-1252 for the font; empty when the strip is the result's.
    std::string TextFor(const TCbgGame& Game) const;
    // Draws TextFor(Game) when it differs from what is drawn.
    void Refresh(const TCbgGame& Game);
    // Erases what is drawn, before a result text takes the strip.
    void Hide();

    // The note for a click or key on Cell that the game will refuse: the
    // computer's turn, or a taken cell; true when the click is refused.
    // Nothing for a move that will be made.
    bool NoteRefusedMove(const TCbgGame& Game, const TCellPos& Cell);
    // "Wait for <name>" when the computer is to move; true when it was.
    bool NoteWaitForComputer(const TCbgGame& Game);
    // "Winning move" beside a hint that the book or a proof knows wins.
    void NoteWinningMove(const TCbgGame& Game);
    // A note speaks of the turn it is made in and goes when the game moves on.
    void Note(const TCbgGame& Game, const QString& Text);
    bool NoteShown() const { return !FNote.isEmpty(); }
    // The note's time is up (the timer calls it; tests may too).
    void ExpireNote();
    // Called after a note went, to show the strip again.
    std::function<void()> OnChanged;

    const std::string& Drawn() const { return FDrawn; }
    // Where the drawn text lies; empty when nothing is drawn.
    TRect DrawnBounds() const;

private:
    // The game's state, player to move, moves made and who sits in each
    // seat: a note's turn.
    using TMoment = std::tuple<TGameState, TOwner, size_t, std::string, std::string>;
    static TMoment MomentOf(const TCbgGame& Game);
    bool NoteStands(const TCbgGame& Game) const;

    TRK8ImageData* FWork = nullptr;
    TRK8Font* FFont = nullptr;
    int32_t FLeft = 0;
    int32_t FWidth = 0;
    int32_t FTop = 0;
    std::string FDrawn;
    TPoint FDrawnAt{};
    QString FNote;
    TMoment FNoteMoment{};
    QTimer FNoteTimer;
};
