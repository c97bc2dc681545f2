/*
 * Picks a cell by trying sources in a fixed order and stopping at the first that gives one: the
 * book, a live proof and, in BestCell alone, the Expert. The player becomes a side, 0 or 1, which
 * selects the proof table and decides whether the book applies. Cells stay flat numbers inside and
 * become positions only on return. The proof tables are kept in the object, so calls on it share
 * them.
 */
#include "game/PerfectPlayer.h"

#include "game/ProofSearch.h"
#include "game/StrategyFormat.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

std::optional<int> TPerfectPlayer::BookCell(const TBitboard& B, int Side) const {
    if (Side != 0 || !FBook)
        return std::nullopt;
    const std::optional<uint8_t> Entry = FBook->Find(B);
    // An entry outside the board or on a taken cell counts as no entry, so the callers go on to
    // the proof.
    if (!Entry || *Entry >= CellCount || (B.Occupied() & CellBit(*Entry)))
        return std::nullopt;
    return *Entry;
}

std::optional<int> TPerfectPlayer::ProvedCell(const TBitboard& B, int Side, uint64_t Expansions,
                                              int32_t ThinkMs, const std::atomic<bool>* Cancel,
                                              uint64_t& Expanded) {
    // Built on the side's first proof, so a player that has met only book positions holds no
    // table.
    std::unique_ptr<TProofTable>& Table = FTables[Side];
    if (!Table)
        Table = std::make_unique<TProofTable>(TableBytes);
    TProofSettings Settings;
    Settings.Attacker = Side;
    Settings.Expansions = Expansions;
    // Zero expansions means the clock is the limit; the floor of 1 ms keeps the deadline after the
    // present moment.
    if (Expansions == 0)
        Settings.Deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ThinkMs, 1));
    TProofSearch Search(*Table, Settings);
    int Cell = -1;
    const bool Won = Search.WinningMove(B, Cell, Cancel);
    Expanded = Search.Expansions();
    if (!Won)
        return std::nullopt;
    return Cell;
}

TPerfectChoice TPerfectPlayer::BestCell(const TBitboard& B, TOwner Player,
                                        const TSearchLimits& Limits,
                                        const std::atomic<bool>* Cancel) {
    if (!IsPlayer(Player))
        throw std::invalid_argument("the search plays for player 1 or 2");
    if (B.Empty() == 0)
        throw std::invalid_argument("the search needs an empty cell");
    const int Side = SlotOf(Player) - 1;
    TPerfectChoice Choice;
    if (const std::optional<int> Cell = BookCell(B, Side)) {
        Choice.Cell = CellOfFlat(*Cell);
        Choice.Source = TPerfectSource::Book;
        return Choice;
    }
    // Half the budget for a proof of a win for the player to move.
    const auto Start = std::chrono::steady_clock::now();
    TSearchLimits Rest = Limits;
    // Half the positions, converted to expansions: 1000 gives 500 / 8 = 62. With 10 the division
    // gives 0, which ProvedCell would read as a clock limit, so at least 1 is passed.
    const uint64_t Expansions =
        Limits.Nodes == 0 ? 0
                          : std::max<uint64_t>(1, Limits.Nodes / 2 / ExpertPositionsPerExpansion);
    if (const std::optional<int> Cell =
            ProvedCell(B, Side, Expansions, Limits.ThinkMs / 2, Cancel, Choice.ProofExpansions)) {
        Choice.Cell = CellOfFlat(*Cell);
        Choice.Source = TPerfectSource::Proof;
        return Choice;
    }
    if (Limits.Nodes != 0) {
        Rest.Nodes = std::max<uint64_t>(1, Limits.Nodes / 2);
    } else {
        const auto Spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - Start)
                               .count();
        // The time really spent is subtracted, so a proof that ends early leaves the Expert more
        // than half, and an overrun still leaves 1 ms.
        Rest.ThinkMs = std::max<int32_t>(1, Limits.ThinkMs - int32_t(Spent));
    }
    Choice.Cell = FExpert.BestCell(B, Player, Rest, Cancel).Cell;
    Choice.Source = TPerfectSource::Expert;
    return Choice;
}

std::optional<TCellPos> TPerfectPlayer::WinningCell(const TBitboard& B, TOwner Player,
                                                    uint64_t Expansions) {
    if (!IsPlayer(Player) || B.Empty() == 0)
        return std::nullopt;
    const int Side = SlotOf(Player) - 1;
    if (const std::optional<int> Cell = BookCell(B, Side))
        return CellOfFlat(*Cell);
    uint64_t Expanded = 0;
    // If Expansions is 0, the time of 0 passed here becomes a deadline of 1 ms.
    if (const std::optional<int> Cell = ProvedCell(B, Side, Expansions, 0, nullptr, Expanded))
        return CellOfFlat(*Cell);
    return std::nullopt;
}
