#pragma once
// TStrategyWriter: turns a proof of the solver into a strategy file (see
// StrategyFormat.h). Player 1's move comes from the proof; every reply of
// player 2 is followed, down to positions that the checker's own
// exhaustive search proves within LeafBudget positions, which become leaves.
// A move takes one byte, so leaves mostly save the checker's time; only
// positions that were cheap to prove are tried as leaves.

#include "game/ProofSearch.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct TStrategyStats {
    uint64_t Moves = 0;
    uint64_t Leaves = 0;
};

class TStrategyWriter {
public:
    // A leaf's search may visit this many positions at most.
    static constexpr uint64_t DefaultLeafBudget = 400;
    // Positions whose proof took more expansions than this are not tried as
    // leaves: the checker's plain search would give up on them anyway.
    static constexpr uint32_t LeafWork = 64;

    TStrategyWriter(TProofSearch& Search, uint64_t LeafBudget = DefaultLeafBudget)
        : FSearch(Search), FLeafBudget(LeafBudget) {}

    // Appends the tree for B (player 1 to move, and winning) to Out. False
    // when a position of it could not be proved (Stop was set, or B is no
    // win).
    bool Write(const TBitboard& B, std::string& Out, const std::atomic<bool>* Stop = nullptr);
    const TStrategyStats& Stats() const { return FStats; }

    // The file's header for the start position after Moves.
    static std::string Header(const std::vector<int>& Moves);

private:
    TProofSearch& FSearch;
    uint64_t FLeafBudget;
    TStrategyStats FStats;

    bool Node(const TBitboard& B, std::string& Out, const std::atomic<bool>* Stop);
};
