/*
 * Turns text rows into a game position and works out winning lines and cell scores afresh, for
 * comparison with what the game keeps as it goes. SeatPlayers resets the game, so PlacePosition
 * must come after it, when the board is empty. AllLines reads the game's picture layout, and its
 * result is handed to RecomputeScore, which reads the board but changes nothing.
 */
#include "tests/game/GameFixtures.h"

#include <algorithm>
#include <stdexcept>

void PlacePosition(TCbgGame& Game, const TBoardRows& Rows) {
    for (int Row = 0; Row < 8; ++Row) {
        int Column = 0;
        for (const char* P = Rows[Row]; *P; ++P) {
            // Spaces don't advance Column, so they only group the cells for the eye.
            if (*P == ' ')
                continue;
            // Two columns and two rows make a block, and Q counts its cells left to right, then
            // down. Row 3, Column 5 gives X = 3, Y = 2, Q = 1 + 1 + 2 = 4.
            const TCellPos Cell{static_cast<uint8_t>(Column / 2 + 1),
                                static_cast<uint8_t>(Row / 2 + 1),
                                static_cast<uint8_t>(1 + Column % 2 + 2 * (Row % 2))};
            ++Column;
            if (*P == '.')
                continue;
            const TOwner Owner = PlayerOfSlot(static_cast<uint8_t>(*P - '0'));
            if (!IsPlayer(Owner))
                throw std::invalid_argument("board rows hold '.', '1' or '2'");
            Game.FBoard[Cell.X][Cell.Y][Cell.Q].Owner = Owner;
            // A tile changes the outlook of both sides, so the scores are updated once for each
            // player.
            Game.UpdateScores(Cell.X, Cell.Y, Cell.Q, Owner);
            Game.UpdateScores(Cell.X, Cell.Y, Cell.Q, TCbgGame::Opponent(Owner));
        }
        if (Column != 8)
            throw std::invalid_argument("a board row holds eight cells");
    }
}

void SeatPlayers(TCbgGame& Game, const std::string& Entry1, const std::string& Entry2) {
    Game.ResetGame();
    Game.SetPlayerEntry(1, Entry1);
    Game.SetPlayerEntry(2, Entry2);
}

std::vector<TLineCells> AllLines(const TCbgGame& Game) {
    std::vector<TLineCells> Lines;
    auto Add = [&](uint8_t Kind, auto CellAt) {
        TLineCells L{Kind, {}};
        for (uint8_t I = 1; I <= 4; ++I) {
            L.Cells[I - 1] = CellAt(I);
            if (L.Cells[I - 1].Q == 0)
                return; // a block of this picture line lacks the picture
        }
        Lines.push_back(L);
    };
    const auto& PQ = Game.FPictureQuadrant;
    for (uint8_t A = 1; A <= 4; ++A)
        for (uint8_t B = 1; B <= 4; ++B) {
            Add(1, [&](uint8_t I) { return TCellPos{I, A, B}; });
            Add(2, [&](uint8_t I) { return TCellPos{A, I, B}; });
            Add(3, [&](uint8_t I) { return TCellPos{A, B, I}; });
        }
    for (uint8_t Q = 1; Q <= 4; ++Q) {
        Add(4, [&](uint8_t I) { return TCellPos{I, I, Q}; });
        Add(5, [&](uint8_t I) { return TCellPos{uint8_t(5 - I), I, Q}; });
    }
    // The picture lines fix a picture P instead of a quadrant, so Q may differ from block to block
    // along the line.
    for (uint8_t P = 1; P <= 4; ++P) {
        for (uint8_t A = 1; A <= 4; ++A) {
            Add(6, [&](uint8_t I) { return TCellPos{I, A, PQ[I][A][P]}; });
            Add(7, [&](uint8_t I) { return TCellPos{A, I, PQ[A][I][P]}; });
        }
        Add(8, [&](uint8_t I) { return TCellPos{I, I, PQ[I][I][P]}; });
        Add(9, [&](uint8_t I) {
            const uint8_t X = uint8_t(5 - I);
            return TCellPos{X, I, PQ[X][I][P]};
        });
    }
    return Lines;
}

int32_t RecomputeScore(const TCbgGame& Game, const std::vector<TLineCells>& Lines,
                       const TCellPos& Cell, TOwner Player) {
    const TWeights& W = Player == TOwner::owPlayer1 ? Game.FWeights1 : Game.FWeights2;
    const int X = Cell.X, Y = Cell.Y, Q = Cell.Q;
    const bool XY = X == Y || X + Y == 5;
    const bool XQ = X == Q || X + Q == 5;
    const bool YQ = Y == Q || Y + Q == 5;
    // Counts the cell's directions, more when it lies on diagonals: (1, 1, 1) gives 3 + 3 + 1 = 7,
    // (1, 1, 2) gives 3 + 1 = 4.
    int32_t Score = (3 + XY + XQ + YQ + (XY && XQ)) * W[80];
    for (const TLineCells& L : Lines) {
        if (std::find(L.Cells.begin(), L.Cells.end(), Cell) == L.Cells.end())
            continue;
        // The line's four cells are base 3 digits, the first the lowest: 0 for Player, 1 for the
        // opponent, 2 for empty. Own, opponent, empty, empty gives 1 + 0 + 3 + 18 + 54 = 76; four
        // empty cells give 81, the highest index.
        int Index = 1;
        int Power = 1;
        for (const TCellPos& C : L.Cells) {
            const TOwner Owner = Game.FBoard[C.X][C.Y][C.Q].Owner;
            Index += Power * (Owner == Player ? 0 : Owner == TCbgGame::Opponent(Player) ? 1 : 2);
            Power *= 3;
        }
        Score += W[Index] - 1;
    }
    return Score;
}

std::string CellText(const TCellPos& Cell) {
    return {char('0' + Cell.X), char('0' + Cell.Y), char('0' + Cell.Q)};
}

int OccupiedCells(const TCbgGame& Game) {
    int N = 0;
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                N += Game.FBoard[X][Y][Q].Owner != TOwner::owEmpty;
    return N;
}
