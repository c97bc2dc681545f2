// Roster entry texts: display name, kind and level.

#include "game/PlayerEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerEntry, SplitsNameKindAndLevel) {
    struct {
        const char* Entry;
        const char* Name;
        bool Computer;
        int Level;
    } const Cases[] = {
        {"Human", "Human", false, 0},
        {"Computer*2", "Computer", true, 2},
        {"Computer*0", "Computer", true, 0},
        {"Deep*4", "Deep", true, 4},
        {"Eve*", "Eve", true, 2},            // nothing after the star
        {"Ada*5", "Ada", true, 5},           // the Expert
        {"Ada*261", "Ada", true, 5},         // the Expert, modulo 256
        {"Eve*6", "Eve", true, 6},           // Perfect
        {"Eve*262", "Eve", true, 6},         // Perfect, modulo 256
        {"Eve*7", "Eve", true, 2},           // above Perfect
        {"Eve*x", "Eve", true, 2},           // not a number
        {"Eve*3x", "Eve", true, 2},          // trailing text
        {"Eve*259", "Eve", true, 3},         // modulo 256
        {"Eve*-254", "Eve", true, 2},        // negative, modulo 256 gives 2
        {"Eve*-255", "Eve", true, 1},        //
        {"Eve*+3", "Eve", true, 3},          //
        {"Eve*+-3", "Eve", true, 2},         //
        {"Eve*99999999999", "Eve", true, 2}, // out of integer range
        {"A*1*3", "A", true, 2},             // the text after the first star
        {"*1", "", true, 1},
        {"", "", false, 0},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(EntryDisplayName(C.Entry), C.Name) << C.Entry;
        EXPECT_EQ(EntryIsComputer(C.Entry), C.Computer) << C.Entry;
        EXPECT_EQ(EntryLevel(C.Entry), C.Level) << C.Entry;
    }
}

} // namespace
