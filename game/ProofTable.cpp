/*
 * A fixed-size hash table of search results that several threads read and write at once, and that
 * can be saved to a file and loaded again. A position's two words are mixed into a bucket index,
 * and Find and Store work on that bucket alone under its lock. An entry with work 0 is free, which
 * is why fresh zeroed memory is an empty table and why Store never leaves a 0 behind.
 */
#include "game/ProofTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Load refuses a file that does not begin with these bytes. Raw TProofEntry structs follow, so a
// change to their layout makes older files unreadable.
constexpr char CheckpointMagic[8] = {'C', 'B', 'G', 'T', 'A', 'B', '1', '\n'};
// Entries written or read per call while saving or loading.
constexpr size_t ChunkEntries = 1 << 16;

// Spreads both words over the low bits, the ones BucketOf keeps.
uint64_t Mix(uint64_t A, uint64_t B) {
    uint64_t Z = A * 0x9e3779b97f4a7c15ULL ^ (B + 0x632be59bd9b4e019ULL) * 0xbf58476d1ce4e5b9ULL;
    Z = (Z ^ (Z >> 31)) * 0x94d049bb133111ebULL;
    return Z ^ (Z >> 29);
}

struct TFile {
    FILE* F;
    // Closes the file on every way out, exceptions included.
    ~TFile() {
        if (F)
            std::fclose(F);
    }
};

} // namespace

TProofTable::TProofTable(uint64_t Bytes) : FLocks(new std::atomic_flag[LockCount]) {
    // A bucket takes 128 bytes, so 1000 bytes give 4 buckets (512 bytes), as 8 would need 1024.
    // BucketOf's mask relies on the power of two.
    while (FBucketCount * 2 * sizeof(TBucket) <= Bytes)
        FBucketCount *= 2;
    // calloc: the pages are zero (free entries) and taken only when touched.
    FBuckets = static_cast<TBucket*>(std::calloc(FBucketCount, sizeof(TBucket)));
    if (!FBuckets)
        throw std::runtime_error("cannot allocate the proof table of " +
                                 std::to_string(FBucketCount * sizeof(TBucket)) + " bytes");
    for (uint64_t I = 0; I < LockCount; ++I)
        FLocks[I].clear();
}

TProofTable::~TProofTable() {
    std::free(FBuckets);
}

uint64_t TProofTable::BucketOf(uint64_t Own0, uint64_t Own1) const {
    return Mix(Own0, Own1) & (FBucketCount - 1);
}

// Buckets 65536 apart share a flag, so a thread must hold only one at a time or it could wait for
// itself.
void TProofTable::Lock(uint64_t Bucket) const {
    while (FLocks[Bucket & (LockCount - 1)].test_and_set(std::memory_order_acquire))
        ;
}

void TProofTable::Unlock(uint64_t Bucket) const {
    FLocks[Bucket & (LockCount - 1)].clear(std::memory_order_release);
}

bool TProofTable::Find(const TBitboard& B, TProofEntry& Entry) const {
    const uint64_t Index = BucketOf(B.Own[0], B.Own[1]);
    const TBucket& Bucket = FBuckets[Index];
    bool Found = false;
    Lock(Index);
    for (const TProofEntry& E : Bucket.E)
        if (E.Work != 0 && E.Own0 == B.Own[0] && E.Own1 == B.Own[1]) {
            Entry = E;
            Found = true;
            break;
        }
    Unlock(Index);
    return Found;
}

void TProofTable::Store(const TProofEntry& Entry) {
    const uint64_t Index = BucketOf(Entry.Own0, Entry.Own1);
    TBucket& Bucket = FBuckets[Index];
    Lock(Index);
    TProofEntry* Victim = &Bucket.E[0];
    for (TProofEntry& E : Bucket.E) {
        if (E.Work != 0 && E.Own0 == Entry.Own0 && E.Own1 == Entry.Own1) {
            Victim = &E;
            break;
        }
        // Free entries have work 0 and so go first. With works 9, 4, 7, 4 the second entry is
        // replaced, the earlier of the equals.
        if (E.Work < Victim->Work)
            Victim = &E;
    }
    *Victim = Entry;
    if (Victim->Work == 0)
        Victim->Work = 1;
    Unlock(Index);
}

uint64_t TProofTable::CountUsed() const {
    uint64_t Used = 0;
    for (uint64_t I = 0; I < FBucketCount; ++I)
        for (const TProofEntry& E : FBuckets[I].E)
            Used += E.Work != 0;
    return Used;
}

void TProofTable::Save(const std::string& Path) const {
    const std::string Temporary = Path + ".new";
    {
        TFile Out{std::fopen(Temporary.c_str(), "wb")};
        if (!Out.F)
            throw std::runtime_error("cannot create " + Temporary);
        bool Ok = std::fwrite(CheckpointMagic, sizeof CheckpointMagic, 1, Out.F) == 1;
        std::vector<TProofEntry> Chunk;
        Chunk.reserve(ChunkEntries);
        auto Flush = [&] {
            if (!Chunk.empty())
                Ok = Ok && std::fwrite(Chunk.data(), sizeof(TProofEntry), Chunk.size(), Out.F) ==
                               Chunk.size();
            Chunk.clear();
        };
        // Locks are held for one bucket at a time and never during a write, so searches can go on;
        // the file may then mix earlier and later results.
        for (uint64_t I = 0; I < FBucketCount && Ok; ++I) {
            Lock(I);
            for (const TProofEntry& E : FBuckets[I].E)
                if (E.Work != 0)
                    Chunk.push_back(E);
            Unlock(I);
            // Flushing before the next bucket could overflow the reserved space keeps push_back
            // from allocating under a lock.
            if (Chunk.size() + BucketSize > ChunkEntries)
                Flush();
        }
        Flush();
        Ok = Ok && std::fflush(Out.F) == 0;
        if (!Ok)
            throw std::runtime_error("cannot write " + Temporary);
    }
    // The block above has closed the file by now, so the rename acts on a finished one.
    if (std::rename(Temporary.c_str(), Path.c_str()) != 0)
        throw std::runtime_error("cannot rename " + Temporary + " to " + Path);
}

void TProofTable::Load(const std::string& Path) {
    TFile In{std::fopen(Path.c_str(), "rb")};
    if (!In.F)
        throw std::runtime_error("cannot open " + Path);
    char Magic[sizeof CheckpointMagic];
    if (std::fread(Magic, sizeof Magic, 1, In.F) != 1 ||
        std::memcmp(Magic, CheckpointMagic, sizeof Magic) != 0)
        throw std::runtime_error(Path + " is not a proof table checkpoint");
    std::vector<TProofEntry> Chunk(ChunkEntries);
    for (;;) {
        const size_t Read = std::fread(Chunk.data(), sizeof(TProofEntry), ChunkEntries, In.F);
        // Going through Store places each entry anew, so the file may come from a table of another
        // size; entries already present stay unless replaced.
        for (size_t I = 0; I < Read; ++I)
            Store(Chunk[I]);
        if (Read < ChunkEntries)
            break;
    }
    // A short read means the end or an error; entries read before an error are already in the
    // table.
    if (std::ferror(In.F))
        throw std::runtime_error("cannot read " + Path);
}
