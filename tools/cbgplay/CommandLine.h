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

// An argument as a message shows it: quoted, and cut to its first
// MaxShownArgument bytes (at a character's start) with its length told, so
// a runaway argument gives a line, not a screenful.
inline constexpr size_t MaxShownArgument = 64;
std::string Shown(const std::string& Arg);

// A whole decimal number in Min..Max, or TUsageError naming What.
uint64_t ParseNumber(const std::string& Text, uint64_t Min, uint64_t Max, const std::string& What);
// A level digit 0..6 (5 the Expert, 6 Perfect).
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

// The Expert's budget from --think MS or --nodes N: one or the other, since
// a node budget ignores the clock.
class TExpertBudget {
public:
    // Arg already taken: true when it was --think or --nodes and its value
    // is now in Limits.
    bool Parse(TArgs& Args, const std::string& Arg);
    TSearchLimits Limits;

private:
    std::string FGiven; // the option that set the budget
};

class TCbgGame;
// The book beside the program (the build's or the installed one), for the
// Perfect level; none when there is no book there.
void UseBuiltBook(TCbgGame& Game);

int RunReplay(TArgs& Args);
int RunArena(TArgs& Args);
int RunHost(TArgs& Args);
int RunJoin(TArgs& Args);
