#pragma once
// TProofTable: the proof-number search's memory, shared by all its threads.
// Positions are kept whole (both players' cells, in the canonical image of
// the board's symmetries), so an entry never stands for another position.
// Buckets of four entries; a full bucket gives up the entry that cost the
// least work. Each bucket is guarded by one of a fixed set of spin locks.

#include "game/Bitboard.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// Proof and disproof numbers: Infinite once settled.
inline constexpr uint32_t ProofInfinite = 0x7fffffff;

struct TProofEntry {
    uint64_t Own0 = 0;
    uint64_t Own1 = 0;
    uint32_t Pn = 0;
    uint32_t Dn = 0;
    uint32_t Work = 0; // positions searched below it, saturated; 0 marks a free entry
    uint8_t Move = 0;  // a proven position's winning cell, in the canonical image
    uint8_t Spare[3] = {};
};
static_assert(sizeof(TProofEntry) == 32);

class TProofTable {
public:
    // Bytes: the memory of the entries (rounded down to a power-of-two
    // count of buckets, at least one).
    explicit TProofTable(uint64_t Bytes);
    ~TProofTable();
    TProofTable(const TProofTable&) = delete;
    TProofTable& operator=(const TProofTable&) = delete;

    // B must be canonical. False when the position is not kept.
    bool Find(const TBitboard& B, TProofEntry& Entry) const;
    void Store(const TProofEntry& Entry);
    // Brings B's bucket towards the cache ahead of a Find.
    void Prefetch(const TBitboard& B) const {
        __builtin_prefetch(&FBuckets[BucketOf(B.Own[0], B.Own[1])]);
    }

    uint64_t Capacity() const { return FBucketCount * BucketSize; }
    uint64_t Bytes() const { return Capacity() * sizeof(TProofEntry); }
    // Entries in use, counted over the whole table.
    uint64_t CountUsed() const;

    // The entries in use into Path (through a file beside it, renamed over
    // it at the end, so a stop midway leaves the last whole checkpoint), and
    // back. Throws std::runtime_error naming the file on any failure.
    void Save(const std::string& Path) const;
    void Load(const std::string& Path);

private:
    static constexpr int BucketSize = 4;
    static constexpr uint64_t LockCount = 1 << 16;
    struct TBucket {
        TProofEntry E[BucketSize];
    };
    uint64_t FBucketCount = 1;
    TBucket* FBuckets = nullptr;
    std::unique_ptr<std::atomic_flag[]> FLocks;

    uint64_t BucketOf(uint64_t Own0, uint64_t Own1) const;
    void Lock(uint64_t Bucket) const;
    void Unlock(uint64_t Bucket) const;
};
