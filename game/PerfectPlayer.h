#pragma once
// TPerfectPlayer: the Perfect level. As player 1 it plays the book, the
// proved strategy, and so cannot lose where the book reaches. Off the book,
// and as player 2, it spends half of its budget on the proof-number solver
// for the player to move and plays the proved win when there is one; the
// Expert gets the rest of the budget otherwise.
//
// Its tables stay from one call to the next (they only ever hold facts
// about positions and how hard they are), so one object per player or per
// thread; calls on one object must not overlap.

#include "game/ExpertSearch.h"
#include "game/ProofTable.h"
#include "game/StrategyBook.h"

#include <atomic>
#include <cstdint>
#include <memory>

// Where a Perfect move came from.
enum class TPerfectSource : uint8_t { Book, Proof, Expert };

struct TPerfectChoice {
    TCellPos Cell{};
    TPerfectSource Source = TPerfectSource::Expert;
    // Positions the live proof expanded (0 when it did not run).
    uint64_t ProofExpansions = 0;
};

class TPerfectPlayer {
public:
    // The live proof's table, for each attacker.
    static constexpr uint64_t TableBytes = uint64_t(32) << 20;
    // With a budget in positions: the proof's share, in expansions, is the
    // Expert's positions divided by this (an expansion costs about as much
    // as this many of the Expert's positions).
    static constexpr uint64_t ExpertPositionsPerExpansion = 8;

    TPerfectPlayer() = default;
    explicit TPerfectPlayer(std::shared_ptr<const TStrategyBook> Book) : FBook(std::move(Book)) {}

    void SetBook(std::shared_ptr<const TStrategyBook> Book) { FBook = std::move(Book); }
    const std::shared_ptr<const TStrategyBook>& Book() const { return FBook; }

    // The cell to play for Player on B within Limits (the Expert's limits;
    // the proof takes half). Throws std::invalid_argument as the Expert does.
    TPerfectChoice BestCell(const TBitboard& B, TOwner Player, const TSearchLimits& Limits,
                            const std::atomic<bool>* Cancel = nullptr);

    // The book's or a quickly proved winning cell for Player on B, without
    // the Expert: for the hint. Expansions bounds the proof.
    std::optional<TCellPos> WinningCell(const TBitboard& B, TOwner Player, uint64_t Expansions);

private:
    std::shared_ptr<const TStrategyBook> FBook;
    std::unique_ptr<TProofTable> FTables[2];
    TExpertSearch FExpert;

    std::optional<int> BookCell(const TBitboard& B, int Side) const;
    std::optional<int> ProvedCell(const TBitboard& B, int Side, uint64_t Expansions,
                                  int32_t ThinkMs, const std::atomic<bool>* Cancel,
                                  uint64_t& Expanded);
};
