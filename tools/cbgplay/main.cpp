// cbgplay: headless games on the game core, for tests and for measuring.

#include "tools/cbgplay/CommandLine.h"

#include <csignal>
#include <iostream>

namespace {

// Output that did not reach its file (a full disk, a closed stdout) is a
// failure like bad input, not a silent success.
int CheckedOutput(int Status) {
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "cbgplay: cannot write the output\n";
        return 2;
    }
    return Status;
}

} // namespace

int main(int argc, char** argv) {
    // A reader that goes away (a pipe into head) is an output that cannot be
    // written, told like any other, not a death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string Usage = "usage: cbgplay replay [--seed N] [--scores] [--candidates] "
                              "[--think MS | --nodes N] MOVE... "
                              "| cbgplay arena --p1 L --p2 L [--games N] [--seed S] "
                              "[--think MS | --nodes N] "
                              "| cbgplay host [--port P] [--code C] [--level L] [--seat S] "
                              "[--name N] [--undo accept|decline] "
                              "| cbgplay join ADDRESS --code C [--level L] [--name N] "
                              "[--undo accept|decline]";
    try {
        if (argc < 2)
            throw TUsageError("missing command; " + Usage);
        const std::string Command = argv[1];
        TArgs Args(std::vector<std::string>(argv + 2, argv + argc));
        if (Command == "replay")
            return CheckedOutput(RunReplay(Args));
        if (Command == "arena")
            return CheckedOutput(RunArena(Args));
        if (Command == "host")
            return CheckedOutput(RunHost(Args));
        if (Command == "join")
            return CheckedOutput(RunJoin(Args));
        throw TUsageError("unknown command " + Shown(Command) + "; " + Usage);
    } catch (const TUsageError& E) {
        // What was played before the bad input stays on stdout, ahead of the error.
        std::cout.flush();
        std::cerr << "cbgplay: " << E.what() << '\n';
        return 2;
    }
}
