#include "tools/cbgplay/CommandLine.h"

#include "game/PlayerEntry.h"

uint64_t ParseNumber(const std::string& Text, uint64_t Max, const std::string& What) {
    // Leading zeros add nothing; the overflow check bounds the rest.
    uint64_t Value = 0;
    bool Valid = !Text.empty();
    for (char C : Text) {
        if (C < '0' || C > '9' || Value > (Max - uint64_t(C - '0')) / 10) {
            Valid = false;
            break;
        }
        Value = Value * 10 + uint64_t(C - '0');
    }
    if (!Valid)
        throw TUsageError(What + " must be a whole number from 0 to " + std::to_string(Max) +
                          ", not '" + Text + "'");
    return Value;
}

uint8_t ParseLevel(const std::string& Text, const std::string& What) {
    if (Text.size() != 1 || Text[0] < '0' || Text[0] > char('0' + ExpertLevel))
        throw TUsageError(What + " must be a level from 0 to 5, not '" + Text + "'");
    return uint8_t(Text[0] - '0');
}

bool ParseExpertLimit(TArgs& Args, const std::string& Arg, TSearchLimits& Limits) {
    if (Arg == "--think") {
        // At least a millisecond: a budget of 0 would leave nothing to search with.
        Limits.ThinkMs = int32_t(ParseNumber(Args.Value(Arg), MaxThinkMs, "--think"));
        if (Limits.ThinkMs == 0)
            throw TUsageError("--think must be at least 1 millisecond");
    } else if (Arg == "--nodes") {
        Limits.Nodes = ParseNumber(Args.Value(Arg), UINT64_MAX, "--nodes");
        if (Limits.Nodes == 0)
            throw TUsageError("--nodes must be at least 1");
    } else {
        return false;
    }
    return true;
}

const std::string& TArgs::Value(const std::string& Option) {
    if (Done())
        throw TUsageError("missing value for " + Option);
    return Take();
}
