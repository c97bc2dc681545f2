#pragma once
// TStrategyBook: player 1's moves of a strategy file (StrategyFormat.h),
// looked up by position, for the Perfect level and the hint. Loaded once;
// read-only afterwards, so threads may share one.

#include "game/Bitboard.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The book's file, beside the program and its pictures.
inline constexpr char BookFileName[] = "cbg.book";

class TStrategyBook {
public:
    // Throws std::runtime_error naming the file, or saying what is wrong
    // with its contents.
    static TStrategyBook FromFile(const std::string& Path);
    static TStrategyBook FromBytes(const std::string& Bytes);

    // For B with player 1 to move: a cell 0..63, StrategyLeaf (a short win
    // the book leaves to search) or StrategyOpen (not proved); nothing for a
    // position the book does not reach.
    std::optional<uint8_t> Find(const TBitboard& B) const;
    size_t Size() const { return FEntries.size(); }
    // Player 2's replies to the first move that the book leaves open.
    size_t OpenCount() const { return FOpen; }

private:
    struct TEntry {
        uint64_t Own0;
        uint64_t Own1;
        uint8_t Move;
    };
    std::vector<TEntry> FEntries; // sorted by position
    size_t FOpen = 0;
};
