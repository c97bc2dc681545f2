/*
 * Chooses the Expert's move in two stages that share one time budget. A proof search first looks
 * for a forced win for the player to move; if it finds none, the alpha-beta core gets the time
 * left. Positions outside the proof's conditions go straight to the core. The core and the proof
 * tables live on between calls until Forget clears them.
 */
#include "game/ExpertSearch.h"

#include "game/ExpertCore.h"
#include "game/ProofSearch.h"
#include "game/ProofTable.h"

#include <algorithm>
#include <chrono>

namespace {

using TClock = std::chrono::steady_clock;

std::unique_ptr<IExpertCore> NewCore(TCpuLevel Level, TExpertStyle Style) {
#if defined(CBG_CPU_HAS_X86_64_V3)
    if (Level == TCpuLevel::X86_64_V3)
        return cpu_x86_64_v3::NewExpertCore(Style);
#endif
    (void)Level;
    // Also the fallback for X86_64_V3 when the build holds no such copy.
    return cpu_generic::NewExpertCore(Style);
}

} // namespace

TExpertSearch::TExpertSearch(TCpuLevel Level, TExpertStyle Style)
    : FStyle(Style), FCore(NewCore(Level, Style)) {}
TExpertSearch::~TExpertSearch() = default;

TSearchResult TExpertSearch::BestCell(const TBoard& Board, TOwner Player,
                                      const TSearchLimits& Limits,
                                      const std::atomic<bool>* Cancel) {
    return BestCell(TBitboard::FromBoard(Board), Player, Limits, Cancel);
}

bool TExpertSearch::TacticWin(const TBitboard& Board, int Side, int32_t ThinkMs,
                              const std::atomic<bool>* Cancel, TSearchResult& Result) {
    const TClock::time_point Start = TClock::now();
    // One table per attacking side, made at its first proof and reused by later ones.
    std::unique_ptr<TProofTable>& Table = FTacticTables[Side];
    if (!Table)
        Table = std::make_unique<TProofTable>(TacticTableBytes);
    TProofSettings Settings;
    Settings.Attacker = Side;
    Settings.Deadline = Start + std::chrono::milliseconds(std::max(ThinkMs, 1));
    TProofSearch Proof(*Table, Settings);
    int Cell = -1;
    const bool Won = Proof.WinningMove(Board, Cell, Cancel);
    Result.Nodes = Proof.Expansions();
    Result.Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
    // Without a win, Result carries just the effort spent; the caller needs Seconds to shorten the
    // second search.
    if (!Won)
        return false;
    Result.Cell = CellOfFlat(Cell);
    // Just past the threshold, so it reads as a proven win without telling its length.
    Result.Score = ProvenWin + 1;
    return true;
}

TSearchResult TExpertSearch::BestCell(const TBitboard& Board, TOwner Player,
                                      const TSearchLimits& Limits,
                                      const std::atomic<bool>* Cancel) {
    // The proof only where the search has a choice: the search answers a
    // win on the move or a threat to block at once.
    const bool Tactic = FStyle == TExpertStyle::Full && Limits.Nodes == 0 && IsPlayer(Player) &&
                        Board.Empty() != 0 &&
                        TProofSearch::SideToMove(Board) == SlotOf(Player) - 1 &&
                        WinCellsOf(Board, 0) == 0 && WinCellsOf(Board, 1) == 0;
    // Searches with a node limit come here too: the core then ignores the clock, while the proof
    // runs against a deadline.
    if (!Tactic)
        return FCore->Run(Board, Player, Limits, Cancel);
    TSearchResult Proved;
    if (TacticWin(Board, SlotOf(Player) - 1, Limits.ThinkMs * TacticPercent / 100, Cancel, Proved))
        return Proved;
    TSearchLimits Rest = Limits;
    // With ThinkMs 1000 and 0.25 s spent on the proof, 750 ms remain; at least 1 is kept.
    Rest.ThinkMs = std::max<int32_t>(1, Limits.ThinkMs - int32_t(Proved.Seconds * 1000));
    TSearchResult Result = FCore->Run(Board, Player, Rest, Cancel);
    Result.Seconds += Proved.Seconds;
    return Result;
}

void TExpertSearch::Forget() {
    FCore->Forget();
    // Frees the tables; the next proof for a side allocates a new one.
    for (std::unique_ptr<TProofTable>& Table : FTacticTables)
        Table.reset();
}
