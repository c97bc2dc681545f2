/*
 * Turns the words of a cbgplay command into checked values, and finds the Perfect level's book
 * beside the program. A command takes an option from TArgs, fetches its value with Value, and
 * passes that text to a parser. Refusals are thrown as TUsageError, with the offending text put
 * through Shown so that a message stays short.
 */
#include "tools/cbgplay/CommandLine.h"

#include "game/CbgGame.h"
#include "game/PlayerEntry.h"

#include <filesystem>
#include <unistd.h>

void UseBuiltBook(TCbgGame& Game) {
    // The program's own path, not the working folder's, as the game does.
    char Self[4096];
    // readlink adds no terminating zero, so the path is built from the returned length. On failure
    // the game simply goes without a book.
    const ssize_t Length = readlink("/proc/self/exe", Self, sizeof Self - 1);
    if (Length <= 0)
        return;
    const std::filesystem::path Book =
        std::filesystem::path(std::string(Self, size_t(Length))).parent_path() / BookFileName;
    if (std::filesystem::exists(Book))
        Game.FPerfect.SetBook(std::make_shared<const TStrategyBook>(TStrategyBook::FromFile(Book)));
}

std::string Shown(const std::string& Arg) {
    if (Arg.size() <= MaxShownArgument)
        return "'" + Arg + "'";
    // If a two-byte character fills bytes 63 and 64, Arg[64] is its second byte, so Cut steps back
    // to 63 and the whole character is left out.
    size_t Cut = MaxShownArgument;
    // Not inside a UTF-8 sequence: back to the start of its character.
    while (Cut > 0 && (uint8_t(Arg[Cut]) & 0xC0) == 0x80)
        --Cut;
    return "'" + Arg.substr(0, Cut) + "...' (" + std::to_string(Arg.size()) + " bytes)";
}

uint64_t ParseNumber(const std::string& Text, uint64_t Min, uint64_t Max, const std::string& What) {
    // Leading zeros add nothing; the overflow check bounds the rest.
    uint64_t Value = 0;
    // An empty text would pass the loop untouched and read as 0, so it is refused here.
    bool Valid = !Text.empty();
    for (char C : Text) {
        if (C < '0' || C > '9' || Value > (Max - uint64_t(C - '0')) / 10) {
            Valid = false;
            break;
        }
        Value = Value * 10 + uint64_t(C - '0');
    }
    if (!Valid || Value < Min)
        throw TUsageError(What + " must be a whole number from " + std::to_string(Min) + " to " +
                          std::to_string(Max) + ", not " + Shown(Text));
    return Value;
}

uint8_t ParseLevel(const std::string& Text, const std::string& What) {
    // Exactly one character is accepted, so "06" is refused although its number is in range.
    if (Text.size() != 1 || Text[0] < '0' || Text[0] > char('0' + PerfectLevel))
        throw TUsageError(What + " must be a level from 0 to 6, not " + Shown(Text));
    return uint8_t(Text[0] - '0');
}

bool TExpertBudget::Parse(TArgs& Args, const std::string& Arg) {
    // Nothing has been taken from Args yet, so the caller can go on to treat Arg as its own or as
    // unknown.
    if (Arg != "--think" && Arg != "--nodes")
        return false;
    // Repeating the same option is allowed, and the later value wins.
    if (!FGiven.empty() && FGiven != Arg)
        throw TUsageError("--think and --nodes cannot be given together");
    FGiven = Arg;
    // At least a millisecond or a position: 0 would leave nothing to search with.
    if (Arg == "--think")
        Limits.ThinkMs = int32_t(ParseNumber(Args.Value(Arg), 1, MaxThinkMs, Arg));
    else
        Limits.Nodes = ParseNumber(Args.Value(Arg), 1, UINT64_MAX, Arg);
    return true;
}

const std::string& TArgs::Value(const std::string& Option) {
    // Take does not check for the end, so this test must come first.
    if (Done())
        throw TUsageError("missing value for " + Option);
    return Take();
}
