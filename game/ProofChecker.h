#pragma once
// The proof checker: trusts nothing of the solver. It replays every branch
// of a strategy file on a game board against the game's own win test, and
// proves every leaf by plain exhaustive alpha-beta. Its only shared parts
// are the win test and the file's layout.

#include "game/CellTypes.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class EProofRejected : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCheckReport {
    std::vector<int> StartMoves;
    uint64_t Moves = 0;   // player 1's moves the file gives
    uint64_t Replies = 0; // player 2's replies followed
    uint64_t Leaves = 0;
    uint64_t Open = 0;          // branches marked as not proved
    uint64_t LeafPositions = 0; // positions the leaves' searches visited
    double Seconds = 0;
};

// Checks the strategy in Bytes (a whole file's contents) with Threads
// threads for the leaves. Throws EProofRejected saying where and why.
TCheckReport CheckStrategy(const std::string& Bytes, int Threads);
// The same for a file; a file that cannot be read is rejected too.
TCheckReport CheckStrategyFile(const std::string& Path, int Threads);

// Exhaustive alpha-beta: whether player 1, to move on Owners (owEmpty,
// owPlayer1, owPlayer2 by flat cell), wins against every defence. With a
// Budget other than 0 it gives up past that many positions, setting
// GaveUp. Positions gets the number visited.
bool PlayerOneWins(const uint8_t (&Owners)[CellCount], uint64_t Budget, bool& GaveUp,
                   uint64_t& Positions);
