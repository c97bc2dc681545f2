// cbgplay replay: plays the given moves from a new game and prints each
// result, then optionally the scores and the computer's first candidates.

#include "game/CbgGame.h"
#include "game/PlayerEntry.h"
#include "game/Random.h"
#include "tools/cbgplay/CommandLine.h"
#include "tools/cbgplay/MoveLines.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Accepts exactly three characters from 1 to 4, so "213" becomes X 2, Y 1, Q 3. The digits are
// used unshifted because the board and score arrays are indexed from 1 here. On false, Cell is
// left as it was.
bool ParseCell(const std::string& Move, TCellPos& Cell) {
    if (Move.size() != 3)
        return false;
    for (char C : Move)
        if (C < '1' || C > '4')
            return false;
    Cell = {uint8_t(Move[0] - '0'), uint8_t(Move[1] - '0'), uint8_t(Move[2] - '0')};
    return true;
}

// Writes one line of 64 numbers with Q running fastest, then Y, then X: the order is 111, 112,
// 113, 114, 121 and so on to 444.
void PrintScores(const char* Name, const TScores& S) {
    std::cout << Name;
    for (int X = 1; X <= 4; ++X)
        for (int Y = 1; Y <= 4; ++Y)
            for (int Q = 1; Q <= 4; ++Q)
                std::cout << ' ' << S[X][Y][Q];
    std::cout << '\n';
}

} // namespace

// Reads the whole command line before playing anything, so options may stand before, between or
// after the moves. A bad move ends the run by exception, after the lines of the moves before it
// were printed.
int RunReplay(TArgs& Args) {
    bool Scores = false;
    bool Candidates = false;
    std::vector<std::string> Moves;
    TExpertBudget Budget;
    while (!Args.Done()) {
        const std::string& Arg = Args.Take();
        if (Arg == "--seed")
            SeedRandom(ParseNumber(Args.Value(Arg), 0, UINT64_MAX, "--seed"));
        else if (Arg == "--scores")
            Scores = true;
        else if (Arg == "--candidates")
            Candidates = true;
        else if (Budget.Parse(Args, Arg))
            continue;
        else if (Arg.size() > 1 && Arg[0] == '-')
            throw TUsageError("unknown option " + Shown(Arg) + " for replay");
        else
            Moves.push_back(Arg);
    }

    TCbgGame Game;
    Game.FExpertLimits = Budget.Limits;
    // The book is large: read only once a move asks for the Perfect level.
    bool BookRead = false;
    Game.ResetGame();
    Game.StartButtonClick();
    int N = 0;
    for (const std::string& Move : Moves) {
        ++N;
        // N counts every move argument, "u" and "r" included, so after an undo it can differ from
        // the move number in the result lines.
        const std::string Token = "move " + std::to_string(N) + " " + Shown(Move);
        if (Move == "u") {
            if (!Game.CanUndo())
                throw TUsageError(Token + ": there is no move to take back");
            // The record and its number are taken before TakeBackMove, which removes that move
            // from the applied ones. The undo line thus names the move taken back.
            const TMoveRecord Last = Game.FHistory.Last();
            const size_t Number = Game.FHistory.Applied();
            Game.TakeBackMove();
            std::cout << Number << ' ' << int(Last.Player) << ' ' << CellText(Last.Cell)
                      << " undo\n";
            continue;
        }
        TCellPos Cell;
        // Read before the move is carried out, because the result line must name the side that
        // made it.
        const TOwner Player = Game.FCurrentPlayer;
        if (Move == "r") {
            if (!Game.CanRedo())
                throw TUsageError(Token + ": there is no move to redo");
            Cell = Game.FHistory.Next().Cell;
            Game.RedoMove();
        } else {
            // "c4" lets the computer choose at level 4 for the side to move. For such a token
            // ParseCell is skipped, and ChooseComputerCell fills Cell instead.
            const bool Computer = Move.size() == 2 && Move[0] == 'c';
            if (!Computer && !ParseCell(Move, Cell))
                throw TUsageError(Token + " is neither XYQ (digits 1 to 4) nor cL (level 0 to 6)");
            // Applies to new moves alone: "u" and "r" are handled above, so a finished game can
            // still be taken back.
            if (Game.FGameState != TGameState::gsPlaying)
                throw TUsageError(Token + " comes after the end of the game");
            if (Computer) {
                Game.FLevel[Player] = ParseLevel(Move.substr(1), "move " + std::to_string(N));
                if (Game.FLevel[Player] == PerfectLevel && !BookRead) {
                    UseBuiltBook(Game);
                    BookRead = true;
                }
                int32_t Passes = 0;
                Game.ChooseComputerCell(Cell, Passes); // a running game always has an empty cell
            } else if (Game.FBoard[Cell.X][Cell.Y][Cell.Q].Owner != TOwner::owEmpty) {
                throw TUsageError("move " + std::to_string(N) + ": cell " + Move + " is occupied");
            }
            // Typed and computed cells meet here and are played the same way; a redo has already
            // been played by RedoMove.
            Game.CarryOutMove(Cell);
        }

        std::cout << MoveLine(Game, Game.FHistory.Applied(), Player, Cell) << '\n';
    }

    if (Scores) {
        PrintScores("scores1", Game.FScores1);
        PrintScores("scores2", Game.FScores2);
    }
    if (Candidates) {
        // After the end nobody is to move, and the list is empty.
        const TOwner Player = Game.FCurrentPlayer;
        std::cout << "candidates " << int(Player);
        if (IsPlayer(Player)) {
            TCandidates C;
            int32_t MinPositive = INT32_MAX;
            TCbgGame::SelectionPass(Player == TOwner::owPlayer1 ? Game.FScores1 : Game.FScores2,
                                    INT32_MAX, MinPositive, C);
            for (int I = 0; I < C.Count; ++I)
                std::cout << ' ' << CellText(C.Cells[I]);
        }
        std::cout << '\n';
    }
    return 0;
}
