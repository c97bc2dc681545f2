#pragma once
// cbgsolve's commands. Bad input throws TUsageError; main reports it as
// one line and exits with status 2.

#include "game/Bitboard.h"

#include <stdexcept>
#include <string>
#include <vector>

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "2,17": flat cells played in turn from the empty board, player 1 first;
// each empty, none ending the game.
std::vector<int> ParseMoves(const std::string& Text);
TBitboard PlayMoves(const std::vector<int>& Moves);

int RunProve(const std::vector<std::string>& Args);
int RunCheck(const std::vector<std::string>& Args);
int RunBook(const std::vector<std::string>& Args);
