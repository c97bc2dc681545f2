#pragma once
// TProofSearch: depth-first proof-number search (df-pn with the 1+epsilon
// trick) of whether the attacker (player 1 unless set) wins a position; a
// draw counts as not a win. The attacker's nodes first look for a win by
// continuous threats; at the defender's nodes a threat win of the
// attacker's (as if the attacker were to move) limits the defender to that
// win's zone, and one of the defender's own loses the attacker the
// position. Dead cells are never played; a position where the attacker has
// no line left free of the defender's stones is not a win.
//
// The table may be shared by several searches on their own threads, all
// for the same attacker; one object per thread. The side to move follows
// from the number of stones.

#include "game/Bitboard.h"
#include "game/ProofTable.h"
#include "game/ThreatSpace.h"

#include <atomic>
#include <chrono>
#include <cstdint>

enum class TProofValue : uint8_t { Unknown, Win, NoWin };

struct TProofSettings {
    int Attacker = 0; // 0 player 1, 1 player 2
    TThreatLimits Threats;
    TThreatLimits DefenderThreats{6, 150};
    double Epsilon = 0.25;
    uint64_t Expansions = 0; // when not 0: give up after this many
    // When not the epoch: give up at this time.
    std::chrono::steady_clock::time_point Deadline{};
    // When set: the new positions are added here too as the search goes,
    // for a run's progress over several searches.
    std::atomic<uint64_t>* SharedNewPositions = nullptr;
};

class TProofSearch {
public:
    explicit TProofSearch(TProofTable& Table, const TProofSettings& Settings = {});

    // Stop, when set by another thread, ends the search with Unknown.
    TProofValue Solve(const TBitboard& B, const std::atomic<bool>* Stop = nullptr);

    // The attacker's winning cell in a position where it is to move and
    // wins, searching again where the table lost its entries; false when
    // the position is not a win (or the search was stopped).
    bool WinningMove(const TBitboard& B, int& Cell, const std::atomic<bool>* Stop = nullptr);

    // Positions expanded, and those of them the table did not know yet.
    uint64_t Expansions() const { return FExpansions; }
    uint64_t NewPositions() const { return FNewPositions; }
    // What the table holds for B, work 0 when it holds nothing.
    TProofEntry Lookup(const TBitboard& B) const;

    static int SideToMove(const TBitboard& B) {
        return CellCountOf(B.Own[0]) > CellCountOf(B.Own[1]) ? 1 : 0;
    }

private:
    struct TValue {
        uint32_t Pn, Dn;
    };
    struct TExpansion;

    TProofTable& FTable;
    TProofSettings FSettings;
    const std::atomic<bool>* FStop = nullptr;
    bool FStopped = false;
    uint64_t FExpansions = 0;
    uint64_t FNewPositions = 0;
    uint64_t FNewPositionsShared = 0;

    bool Stopping();
    void Expand(const TBitboard& B, int Side, TExpansion& X);
    TValue ChildValue(const TBitboard& Child, const TBitboard& Canonical, int Mover, int Cell);
    TValue Mid(const TBitboard& B, int Side, uint32_t ThPn, uint32_t ThDn);
    void Store(const TBitboard& B, TValue V, uint64_t Work, int Move);
};
