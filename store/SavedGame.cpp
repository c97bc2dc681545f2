/*
 * Turns a game's seats, tiles and undo history into text and back. SavedGameText writes the lines
 * in the fixed order that ParseSavedGame reads by position, so the two must change together.
 * ParseSavedGame checks the form of each line, then plays the moves on a scratch game, so a faulty
 * text throws before the caller's game is touched. RestoreSavedGame repeats that replay, through
 * PlayMoves, on the real game and does not itself test that the result is still running.
 */
#include "store/SavedGame.h"

#include "game/CbgGame.h"

#include <QList>
#include <stdexcept>

namespace {

const char* const Header = "Cubango saved game 2";
// Before the tiles were kept.
const char* const HeaderWithoutTiles = "Cubango saved game 1";
constexpr size_t MaxMoves = CellCount; // one a cell
constexpr qsizetype LinesWithoutTiles = 4;
constexpr qsizetype LinesWithTiles = LinesWithoutTiles + 1;

QByteArray CellText(const TCellPos& C) {
    return QByteArray{} + char('0' + C.X) + char('0' + C.Y) + char('0' + C.Q);
}

// The range check must come before the conversion, since PlayMoves uses the three numbers as board
// indices. "234" gives X 2, Y 3, Q 4; "105" is refused for its 0.
TCellPos ParseCell(const QByteArray& Text) {
    if (Text.size() != 3)
        throw std::runtime_error("'" + Text.toStdString() + "' is not a cell");
    for (char C : Text)
        if (C < '1' || C > '4')
            throw std::runtime_error("'" + Text.toStdString() + "' is not a cell");
    return TCellPos{uint8_t(Text[0] - '0'), uint8_t(Text[1] - '0'), uint8_t(Text[2] - '0')};
}

// An empty value counts as a missing line: "seat1 " throws just as "seat2 Human" does where seat1
// is due.
std::string Field(const QByteArray& Line, const char* Name) {
    const QByteArray Prefix = QByteArray(Name) + ' ';
    if (!Line.startsWith(Prefix) || Line.size() == Prefix.size())
        throw std::runtime_error(std::string("no \"") + Name + "\" line where one belongs");
    return Line.mid(Prefix.size()).toStdString();
}

QByteArray TilesText(const TSavedTiles& Tiles) {
    QByteArray Text;
    for (int Set = 0; Set < TileSetCount; ++Set)
        Text += (Tiles.SetsOn >> Set) & 1 ? '1' : '0';
    for (const TPictureTile& T : Tiles.Pictures)
        Text += QByteArray(" ") + char('0' + T.TileSet) + char('0' + T.TileIndex);
    return Text;
}

// A digit 0 .. Count - 1.
bool IsDigitBelow(char C, int Count) {
    return C >= '0' && C < '0' + Count;
}

// The tiles as a deal could have made them: each picture a tile of its own
// (the tiles of a set stand for different pictures) from a set switched on,
// any set when none is.
TSavedTiles ParseTiles(const std::string& Text) {
    const QList<QByteArray> Words = QByteArray::fromStdString(Text).split(' ');
    const auto fault = [&] {
        return std::runtime_error("the tiles '" + Text +
                                  "' are not the tile sets switched on and four tiles");
    };
    if (Words.size() != 1 + PictureCount || Words[0].size() != TileSetCount)
        throw fault();
    TSavedTiles Tiles;
    for (int Set = 0; Set < TileSetCount; ++Set) {
        const char On = Words[0][Set];
        if (On != '0' && On != '1')
            throw fault();
        // The first character stands for set 0, so a 1 in the third place sets bit 2 and adds 4.
        if (On == '1')
            Tiles.SetsOn |= static_cast<uint8_t>(1u << Set);
    }
    unsigned IndicesSeen = 0;
    for (int P = 0; P < PictureCount; ++P) {
        const QByteArray& W = Words[1 + P];
        if (W.size() != 2 || !IsDigitBelow(W[0], TileSetCount) || !IsDigitBelow(W[1], TileSetCount))
            throw fault();
        TPictureTile& T = Tiles.Pictures[size_t(P)];
        T = TPictureTile{uint8_t(W[0] - '0'), uint8_t(W[1] - '0')};
        IndicesSeen |= 1u << T.TileIndex;
        if (Tiles.SetsOn != 0 && !((Tiles.SetsOn >> T.TileSet) & 1))
            throw std::runtime_error("the tiles '" + Text + "' show a tile set switched off");
    }
    // Each picture has set the bit of its tile index, and four different ones give 1 + 2 + 4 + 8 =
    // 15; tiles 0, 1, 1 and 3 give only 11.
    if (IndicesSeen != (1u << PictureCount) - 1)
        throw std::runtime_error("the tiles '" + Text + "' do not show four different pictures");
    return Tiles;
}

// Plays the moves; each must be legal and all but the last leave the game running.
void PlayMoves(TCbgGame& Game, const TSavedGame& Saved) {
    Game.ResetGame();
    Game.SetPlayerEntry(1, Saved.Seat1);
    Game.SetPlayerEntry(2, Saved.Seat2);
    Game.StartButtonClick();
    for (const TCellPos& C : Saved.Moves) {
        if (Game.FGameState != TGameState::gsPlaying)
            throw std::runtime_error("a move " + CellText(C).toStdString() +
                                     " after the end of the game");
        if (Game.FBoard[C.X][C.Y][C.Q].Owner != TOwner::owEmpty)
            throw std::runtime_error("cell " + CellText(C).toStdString() + " is taken twice");
        Game.CarryOutMove(C);
    }
    // The whole history is played first and then undone back to Made, which keeps the later moves
    // for redo. With three moves and Made 2, one is taken back.
    while (Game.FHistory.Applied() > Saved.Made)
        Game.TakeBackMove();
}

} // namespace

bool GameInProgress(const TCbgGame& Game) {
    // With FRulesMode set, the state of the game itself is read from FSavedState.
    return (Game.FRulesMode ? Game.FSavedState : Game.FGameState) == TGameState::gsPlaying;
}

QByteArray SavedGameText(const TCbgGame& Game, const TSavedTiles& Tiles) {
    QByteArray Text(Header);
    Text += "\nseat1 ";
    Text += Game.FPlayerEntry[1];
    Text += "\nseat2 ";
    Text += Game.FPlayerEntry[2];
    Text += "\ntiles " + TilesText(Tiles);
    // The count covers only the moves that stand; the list after it holds the undone ones too.
    Text += "\nmoves " + QByteArray::number(qulonglong(Game.FHistory.Applied()));
    for (const TMoveRecord& M : Game.FHistory.Moves())
        Text += ' ' + CellText(M.Cell);
    Text += '\n';
    return Text;
}

QByteArray NoSavedGameText() {
    return QByteArray(Header) + '\n';
}

bool HoldsNoGame(const QByteArray& Text) {
    // Header without a line end does not match; ParseSavedGame then refuses it for having 1 line
    // instead of 5.
    return Text == NoSavedGameText() || Text == QByteArray(Header) + "\r\n";
}

TSavedGame ParseSavedGame(const QByteArray& Text) {
    QList<QByteArray> Lines = Text.split('\n');
    for (QByteArray& Line : Lines)
        if (Line.endsWith('\r'))
            Line.chop(1);
    // The line end after the last line leaves one empty piece, which is not a line. A second empty
    // line at the end stays and fails the line count.
    if (!Lines.isEmpty() && Lines.back().isEmpty())
        Lines.removeLast();
    const bool HasTiles = !Lines.isEmpty() && Lines[0] == Header;
    if (!HasTiles && (Lines.isEmpty() || Lines[0] != HeaderWithoutTiles))
        throw std::runtime_error("it does not start with \"" + std::string(Header) + "\"");
    const qsizetype LineCount = HasTiles ? LinesWithTiles : LinesWithoutTiles;
    if (Lines.size() != LineCount)
        throw std::runtime_error("it has " + std::to_string(Lines.size()) + " lines instead of " +
                                 std::to_string(LineCount));
    TSavedGame Saved;
    Saved.Seat1 = Field(Lines[1], "seat1");
    Saved.Seat2 = Field(Lines[2], "seat2");
    if (HasTiles)
        Saved.Tiles = ParseTiles(Field(Lines[3], "tiles"));
    const QByteArray& MovesLine = Lines.back();
    if (!MovesLine.startsWith("moves "))
        throw std::runtime_error("no \"moves\" line where one belongs");
    // "moves 2 111 234 412" gives the count 2 and three cells, the third only to be redone; "moves
    // 0" is a game without moves yet.
    const QList<QByteArray> Moves = MovesLine.mid(6).split(' ');
    bool Ok = false;
    Saved.Made = Moves[0].toULongLong(&Ok);
    // Moves holds the count as well as the cells, hence the - 1. The count may equal the number of
    // cells but not exceed it, and a sign is refused even where the number converts.
    if (!Ok || Moves[0].startsWith('+') || Moves[0].startsWith('-') ||
        Saved.Made > size_t(Moves.size() - 1) || Moves.size() - 1 > qsizetype(MaxMoves))
        throw std::runtime_error("the count of moves made does not fit the moves");
    for (qsizetype I = 1; I < Moves.size(); ++I)
        Saved.Moves.push_back(ParseCell(Moves[I]));

    TCbgGame Check;
    PlayMoves(Check, Saved);
    // The state is tested after the take-back, so what matters is the position after Made moves,
    // not after the last one in the history.
    if (Check.FGameState != TGameState::gsPlaying)
        throw std::runtime_error("its game has ended");
    return Saved;
}

void RestoreSavedGame(TCbgGame& Game, const TSavedGame& Saved) {
    PlayMoves(Game, Saved);
}
