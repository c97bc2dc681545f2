#include "tools/cbgplay/CommandLine.h"

uint64_t ParseNumber(const std::string& Text, uint64_t Max, const std::string& What) {
    uint64_t Value = 0;
    bool Valid = !Text.empty() && Text.size() <= 20;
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
    if (Text.size() != 1 || Text[0] < '0' || Text[0] > '4')
        throw TUsageError(What + " must be a level from 0 to 4, not '" + Text + "'");
    return uint8_t(Text[0] - '0');
}

const std::string& TArgs::Value(const std::string& Option) {
    if (Done())
        throw TUsageError("missing value for " + Option);
    return Take();
}
