// cbgsolve: the solver's tool. See Usage.

#include "tools/cbgsolve/SolveCommands.h"

#include "game/ThreatSpace.h"

#include <iostream>
#include <sstream>

namespace {

const char* const Usage =
    "usage: cbgsolve prove [--moves 2,0] [--threads N] [--memory GB] [--checkpoint DIR] "
    "[--minutes M]\n"
    "     | cbgsolve check [--threads N] PROOF...\n"
    "     | cbgsolve book OUT PROOF...";

} // namespace

// "2,17" becomes the cells 2 and 17; empty text gives no moves, the empty board.
std::vector<int> ParseMoves(const std::string& Text) {
    std::vector<int> Moves;
    std::istringstream Items(Text);
    for (std::string Item; std::getline(Items, Item, ',');) {
        // The length and digit tests come before stoi, which would throw its own exception on an
        // empty item or one that is no number.
        if (Item.empty() || Item.size() > 2 ||
            Item.find_first_not_of("0123456789") != std::string::npos || std::stoi(Item) > 63)
            throw TUsageError("'" + Item + "' is not a cell 0..63");
        Moves.push_back(std::stoi(Item));
    }
    // Played for its checks alone: it throws on a repeated cell or a move that ends the game.
    PlayMoves(Moves);
    return Moves;
}

// Even positions in the list belong to player 1, odd ones to player 2. Cells must already lie in
// 0..63, as ParseMoves ensures for typed ones.
TBitboard PlayMoves(const std::vector<int>& Moves) {
    TBitboard B;
    for (size_t I = 0; I < Moves.size(); ++I) {
        const int Side = int(I % 2);
        const int Cell = Moves[I];
        if (B.Occupied() & CellBit(Cell))
            throw TUsageError("cell " + std::to_string(Cell) + " is played twice");
        // Asked before the stone is set: WinCellsOf gives the cells that would complete a line for
        // this side.
        if (WinCellsOf(B, Side) & CellBit(Cell))
            throw TUsageError("the move to " + std::to_string(Cell) + " ends the game");
        B.Own[Side] |= CellBit(Cell);
    }
    return B;
}

// Exit status 2 means bad usage and 1 another failure; otherwise the command's own status is
// passed on. TUsageError must be caught first, being a std::exception itself.
int main(int argc, char** argv) {
    try {
        if (argc < 2)
            throw TUsageError(std::string("missing command\n") + Usage);
        const std::string Command = argv[1];
        const std::vector<std::string> Args(argv + 2, argv + argc);
        if (Command == "prove")
            return RunProve(Args);
        if (Command == "check")
            return RunCheck(Args);
        if (Command == "book")
            return RunBook(Args);
        throw TUsageError("unknown command '" + Command + "'\n" + Usage);
    } catch (const TUsageError& E) {
        std::cerr << "cbgsolve: " << E.what() << '\n';
        return 2;
    } catch (const std::exception& E) {
        std::cerr << "cbgsolve: " << E.what() << '\n';
        return 1;
    }
}
