// cbgplay: headless games on the game core, for tests and for measuring.

#include "tools/cbgplay/CommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::string Usage = "usage: cbgplay replay [--seed N] [--scores] [--candidates] "
                              "[--think MS | --nodes N] MOVE... "
                              "| cbgplay arena --p1 L --p2 L [--games N] [--seed S] "
                              "[--think MS | --nodes N]";
    try {
        if (argc < 2)
            throw TUsageError("missing command; " + Usage);
        const std::string Command = argv[1];
        TArgs Args(std::vector<std::string>(argv + 2, argv + argc));
        if (Command == "replay")
            return RunReplay(Args);
        if (Command == "arena")
            return RunArena(Args);
        throw TUsageError("unknown command '" + Command + "'; " + Usage);
    } catch (const TUsageError& E) {
        // What was played before the bad input stays on stdout, ahead of the error.
        std::cout.flush();
        std::cerr << "cbgplay: " << E.what() << '\n';
        return 2;
    }
}
