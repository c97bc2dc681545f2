#pragma once
// TExpertSearch: the Expert opponent, a game-tree search over bitboards.
// Negamax with alpha-beta and iterative deepening, a transposition table
// and history ordering. Wins on the move and double threats are scored
// exactly; a single threat is answered at once without spending depth, and
// the leaves are settled by a search of threat-making moves only.
//
// It answers within a wall-clock budget, or within a node budget, which
// makes a run repeat exactly. The table and the history stay from one call
// to the next (they only ever hold facts about positions), so one object
// per player or per thread; calls on one object must not overlap.
//
// For "the best cell for the player to move within N ms":
//     TExpertSearch().BestCell(Game.FBoard, Game.FCurrentPlayer, {N})
//
// With a wall-clock budget a proof-number search for a forced win of the
// player to move goes first, within a small share of the budget: it sees
// wins by long chains of threats that lie beyond the alpha-beta horizon.
// A node budget leaves it out, so such a run repeats the plain search.
//
// The search runs at the widest processor level that this processor runs;
// every level answers the same, position for position.

#include "game/Bitboard.h"
#include "game/CellTypes.h"
#include "game/CpuLevel.h"

#include <atomic>
#include <cstdint>
#include <memory>

struct TSearchLimits {
    int32_t ThinkMs = 250; // wall-clock budget, used while Nodes is 0
    uint64_t Nodes = 0;    // when not 0: stop after this many positions, ignoring the clock
};

struct TSearchResult {
    TCellPos Cell{};
    int32_t Score = 0; // for the player to move: > 0 good, ProvenWin and above a forced win
    int32_t Depth = 0; // the deepest full iteration, 0 when the answer needed no search
    uint64_t Nodes = 0;
    double Seconds = 0;
};

// Full: the Expert. Plain: alpha-beta with the same evaluation, move
// order and table but none of the threat searches, a yardstick to measure
// the Expert against.
enum class TExpertStyle : uint8_t { Full, Plain };

class IExpertCore;
class TProofTable;

class TExpertSearch {
public:
    static constexpr int32_t ProvenWin = 900000;

    // The share of a wall-clock budget, in percent, for the proof of a win.
    static constexpr int32_t TacticPercent = 20;
    // The proof's table, for each player.
    static constexpr uint64_t TacticTableBytes = uint64_t(8) << 20;

    explicit TExpertSearch(TCpuLevel Level = BestCpuLevel(),
                           TExpertStyle Style = TExpertStyle::Full);
    ~TExpertSearch();
    TExpertSearch(const TExpertSearch&) = delete;
    TExpertSearch& operator=(const TExpertSearch&) = delete;

    // The cell to play for Player (1 or 2); owners other than 1 and 2 count
    // as empty. Cancel, when set by another thread, ends the search early
    // with the best cell found so far. Throws std::invalid_argument for
    // another player or a board without an empty cell.
    TSearchResult BestCell(const TBoard& Board, TOwner Player, const TSearchLimits& Limits,
                           const std::atomic<bool>* Cancel = nullptr);
    TSearchResult BestCell(const TBitboard& Board, TOwner Player, const TSearchLimits& Limits,
                           const std::atomic<bool>* Cancel = nullptr);

    // Forgets the table and the history, as a new search would start.
    void Forget();

private:
    TExpertStyle FStyle;
    std::unique_ptr<IExpertCore> FCore;
    std::unique_ptr<TProofTable> FTacticTables[2];

    bool TacticWin(const TBitboard& Board, int Side, int32_t ThinkMs,
                   const std::atomic<bool>* Cancel, TSearchResult& Result);
};
