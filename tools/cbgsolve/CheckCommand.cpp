// cbgsolve check: the independent checker over strategy files.

#include "tools/cbgsolve/SolveCommands.h"

#include "game/ProofChecker.h"

#include <cstdio>
#include <thread>

// Checks the files one after another, each with the full thread count. Returns 0 when all were
// accepted and 1 when one or more were rejected; a file proved in part counts as accepted.
int RunCheck(const std::vector<std::string>& Args) {
    // hardware_concurrency may return 0 when the number of cores is unknown.
    int Threads = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> Files;
    for (size_t I = 0; I < Args.size(); ++I) {
        if (Args[I] == "--threads" && I + 1 < Args.size()) {
            // atoi gives 0 for text that is no number, which the range check then refuses.
            Threads = std::atoi(Args[++I].c_str());
            if (Threads < 1 || Threads > 1024)
                throw TUsageError("--threads takes 1..1024");
        } else {
            Files.push_back(Args[I]);
        }
    }
    if (Files.empty())
        throw TUsageError("check needs a strategy file");
    int Status = 0;
    for (const std::string& File : Files) {
        // The try block sits inside the loop so that a rejected file does not keep the later ones
        // from being checked.
        try {
            const TCheckReport R = CheckStrategyFile(File, Threads);
            std::string Start;
            for (const int M : R.StartMoves)
                Start += (Start.empty() ? "" : ",") + std::to_string(M);
            std::printf("%s: %s after moves %s: %llu moves, %llu replies, %llu leaves "
                        "(%llu positions searched), %llu open, %.1f s\n",
                        File.c_str(), R.Open == 0 ? "player 1 wins" : "proved in part",
                        Start.empty() ? "(none)" : Start.c_str(), (unsigned long long)R.Moves,
                        (unsigned long long)R.Replies, (unsigned long long)R.Leaves,
                        (unsigned long long)R.LeafPositions, (unsigned long long)R.Open, R.Seconds);
        } catch (const EProofRejected& E) {
            std::printf("%s: rejected: %s\n", File.c_str(), E.what());
            Status = 1;
        }
    }
    return Status;
}
