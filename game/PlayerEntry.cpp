/*
 * Splits a roster entry at its first star into the name before it and the level after it.
 */
#include "game/PlayerEntry.h"

#include <charconv>

std::string EntryDisplayName(const std::string& Entry) {
    return Entry.substr(0, Entry.find('*'));
}

bool EntryIsComputer(const std::string& Entry) {
    return Entry.find('*') != std::string::npos;
}

uint8_t EntryLevel(const std::string& Entry) {
    const size_t Star = Entry.find('*');
    if (Star == std::string::npos)
        return 0;
    const char* First = Entry.data() + Star + 1;
    const char* Last = Entry.data() + Entry.size();
    if (First != Last && *First == '+') {
        ++First; // from_chars takes a minus sign but not a plus
        if (First != Last && *First == '-')
            return 2;
    }
    int32_t Value = 0;
    const auto [End, Error] = std::from_chars(First, Last, Value);
    if (First == Last || Error != std::errc() || End != Last)
        return 2;
    // Adding 256 before the second modulo brings negatives into 0 to 255: -1 becomes 255 and so
    // level 2, while -251 and 261 both become 5.
    const int32_t Level = ((Value % 256) + 256) % 256;
    return static_cast<uint8_t>(Level > PerfectLevel ? 2 : Level);
}
