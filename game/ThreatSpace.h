#pragma once
// Threat-space search: wins by continuous threats. The attacker plays only
// cells that make a threat (three of a line with its fourth cell empty), so
// the defender's answer is forced: block it, or lose on the next move. Two
// threats at once that the defender cannot win before wins. The attacker
// answers a threat of the defender only by a block that threatens too.
//
// A win found this way also tells the defender where to look: Zone holds
// every cell whose stone could spoil it (the cells played, the lines of
// the attacker's threats, and the lines where the defender's stones could
// come to three). A defender's move outside it leaves the same win
// standing, so proof search at the defender's nodes tries only the zone.

#include "game/Bitboard.h"

#include <cstdint>

struct TThreatLimits {
    int AttackerMoves = 8; // the longest chain of threats tried
    int Positions = 400;   // positions visited before giving up
};

struct TThreatWin {
    bool Found = false;
    uint8_t FirstMove = 0;
    uint64_t Zone = 0; // filled only when asked for
};

// Attacker 0 (player 1) or 1 (player 2), to move in B (the defender's
// move may be skipped: the search asks what the attacker could do if it
// were to move). WantZone: also work out the zone of the win found.
TThreatWin FindThreatWin(const TBitboard& B, int Attacker, const TThreatLimits& Limits,
                         bool WantZone);

// The empty cells completing a line for Side (0 or 1).
uint64_t WinCellsOf(const TBitboard& B, int Side);
// Empty cells on a line of two of Side's and two empty: one more makes a threat.
uint64_t ThreatMakingCellsOf(const TBitboard& B, int Side, uint64_t& Forks);
// Empty cells on a line still free of both players' stones for at least one
// of them: every other empty cell is dead, and a stone there changes nothing.
uint64_t LiveCells(const TBitboard& B);
// Whether Side still has a line without the other's stones.
bool HasOpenLine(const TBitboard& B, int Side);
