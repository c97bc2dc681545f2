/*
 * Writes cells and moves as text; a move's result is read from the game as it stands after that
 * move.
 */
#include "tools/cbgplay/MoveLines.h"

std::string CellText(const TCellPos& C) {
    // One character per coordinate: {4, 1, 1} becomes "411".
    return {char('0' + C.X), char('0' + C.Y), char('0' + C.Q)};
}

std::string MoveLine(const TCbgGame& Game, size_t Number, TOwner Player, const TCellPos& Cell) {
    std::string Line =
        std::to_string(Number) + ' ' + std::to_string(int(Player)) + ' ' + CellText(Cell) + ' ';
    if (Game.FGameState != TGameState::gsOver)
        return Line + "play";
    if (Game.FWinner == TWinner::wnNone)
        return Line + "draw";
    Line += "win " + std::to_string(int(Game.FWinKind));
    // The four marked cells are numbered from 1.
    for (int I = 1; I <= 4; ++I)
        Line += ' ' + CellText(Game.FMarkCells[I]);
    return Line;
}
