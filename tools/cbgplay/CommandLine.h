#pragma once
// Command-line parsing shared by cbgplay's commands. Bad input throws
// TUsageError; main reports it as one line and exits with status 2.

#include "game/ExpertSearch.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole decimal number in 0..Max, or TUsageError naming What.
uint64_t ParseNumber(const std::string& Text, uint64_t Max, const std::string& What);
// A level digit 0..5 (5 the Expert).
uint8_t ParseLevel(const std::string& Text, const std::string& What);

// An hour: far beyond any sensible budget, and well inside an int32_t.
inline constexpr uint64_t MaxThinkMs = 3600000;

// Walks the arguments of one command; options take their value from the
// next argument.
class TArgs {
public:
    explicit TArgs(std::vector<std::string> Args) : FArgs(std::move(Args)) {}
    bool Done() const { return FNext >= FArgs.size(); }
    const std::string& Take() { return FArgs[FNext++]; }
    const std::string& Value(const std::string& Option);

private:
    std::vector<std::string> FArgs;
    size_t FNext = 0;
};

// --think MS or --nodes N, Arg already taken: sets the Expert's budget and
// answers true; false for any other argument.
bool ParseExpertLimit(TArgs& Args, const std::string& Arg, TSearchLimits& Limits);

int RunReplay(TArgs& Args);
int RunArena(TArgs& Args);
