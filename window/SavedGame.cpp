/*
 * Turns a game into four lines of text and back. Reading splits the text into a TSavedGame, then
 * plays it on a scratch game, so that illegal moves surface as exceptions before the real game is
 * touched. Restoring runs the same replay on the real game. Both therefore go through PlayMoves,
 * which needs cells already checked by ParseCell.
 */
#include "window/SavedGame.h"

#include "game/CbgGame.h"

#include <QList>
#include <stdexcept>

namespace {

const char* const Header = "Cubango saved game 1";
constexpr size_t MaxMoves = CellCount; // one a cell

QByteArray CellText(const TCellPos& C) {
    return QByteArray{} + char('0' + C.X) + char('0' + C.Y) + char('0' + C.Q);
}

// The inverse of CellText: "142" becomes X 1, Y 4, Q 2. The range check matters because PlayMoves
// uses these numbers as board indexes unchecked.
TCellPos ParseCell(const QByteArray& Text) {
    if (Text.size() != 3)
        throw std::runtime_error("'" + Text.toStdString() + "' is not a cell");
    for (char C : Text)
        if (C < '1' || C > '4')
            throw std::runtime_error("'" + Text.toStdString() + "' is not a cell");
    return TCellPos{uint8_t(Text[0] - '0'), uint8_t(Text[1] - '0'), uint8_t(Text[2] - '0')};
}

// Returns what follows the name and one space; an empty value is refused like a wrong name.
std::string Field(const QByteArray& Line, const char* Name) {
    const QByteArray Prefix = QByteArray(Name) + ' ';
    if (!Line.startsWith(Prefix) || Line.size() == Prefix.size())
        throw std::runtime_error(std::string("no \"") + Name + "\" line where one belongs");
    return Line.mid(Prefix.size()).toStdString();
}

// Plays the moves; each must be legal and all but the last leave the game running.
void PlayMoves(TCbgGame& Game, const TSavedGame& Saved) {
    Game.ResetGame();
    Game.SetPlayerEntry(1, Saved.Seat1);
    Game.SetPlayerEntry(2, Saved.Seat2);
    Game.StartButtonClick();
    for (const TCellPos& C : Saved.Moves) {
        // Tested before each move, not after, so the last one may end the game.
        if (Game.FGameState != gsPlaying)
            throw std::runtime_error("a move " + CellText(C).toStdString() +
                                     " after the end of the game");
        if (Game.FBoard[C.X][C.Y][C.Q].Owner != owEmpty)
            throw std::runtime_error("cell " + CellText(C).toStdString() + " is taken twice");
        Game.CarryOutMove(C);
    }
    // Playing everything and then taking back leaves the undone moves in the history for redo.
    // With three moves and Made 2, one is taken back.
    while (Game.FHistory.Applied() > Saved.Made)
        Game.TakeBackMove();
}

} // namespace

bool GameInProgress(const TCbgGame& Game) {
    // While the rules page is up, the game's own state is the one set aside in FSavedState.
    return (Game.FRulesMode ? Game.FSavedState : Game.FGameState) == gsPlaying;
}

QByteArray SavedGameText(const TCbgGame& Game) {
    QByteArray Text(Header);
    Text += "\nseat1 ";
    Text += Game.FPlayerEntry[1];
    Text += "\nseat2 ";
    Text += Game.FPlayerEntry[2];
    Text += "\nmoves " + QByteArray::number(qulonglong(Game.FHistory.Applied()));
    // Undone moves are written too, although the count before them covers just the applied ones.
    for (const TMoveRecord& M : Game.FHistory.Moves())
        Text += ' ' + CellText(M.Cell);
    Text += '\n';
    return Text;
}

TSavedGame ParseSavedGame(const QByteArray& Text) {
    QList<QByteArray> Lines = Text.split('\n');
    // The final line end leaves an empty piece after the split; text without that line end is
    // accepted as well.
    if (!Lines.isEmpty() && Lines.back().isEmpty())
        Lines.removeLast();
    if (Lines.isEmpty() || Lines[0] != Header)
        throw std::runtime_error("it does not start with \"" + std::string(Header) + "\"");
    if (Lines.size() != 4)
        throw std::runtime_error("it has " + std::to_string(Lines.size()) + " lines instead of 4");
    TSavedGame Saved;
    Saved.Seat1 = Field(Lines[1], "seat1");
    Saved.Seat2 = Field(Lines[2], "seat2");
    if (!Lines[3].startsWith("moves "))
        throw std::runtime_error("no \"moves\" line where one belongs");
    const QList<QByteArray> Moves = Lines[3].mid(6).split(' ');
    bool Ok = false;
    Saved.Made = Moves[0].toULongLong(&Ok);
    // "moves 2 111 222 333" splits into four pieces: Made is 2, which may not exceed the 3 moves
    // listed.
    if (!Ok || Moves[0].startsWith('+') || Moves[0].startsWith('-') ||
        Saved.Made > size_t(Moves.size() - 1) || Moves.size() - 1 > qsizetype(MaxMoves))
        throw std::runtime_error("the count of moves made does not fit the moves");
    for (qsizetype I = 1; I < Moves.size(); ++I)
        Saved.Moves.push_back(ParseCell(Moves[I]));

    TCbgGame Check;
    PlayMoves(Check, Saved);
    // Judged after the take-backs, so a finishing move passes if it is among those undone.
    if (Check.FGameState != gsPlaying)
        throw std::runtime_error("its game has ended");
    return Saved;
}

void RestoreSavedGame(TCbgGame& Game, const TSavedGame& Saved) {
    PlayMoves(Game, Saved);
}
