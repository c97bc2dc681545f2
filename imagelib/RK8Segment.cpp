/*
 * Manages the single memory block behind a picture band: making it, filling it on demand, resizing
 * it and handing it away. FHandle, FBits and FSize change together, and the block is unlocked
 * before it is resized, freed or detached. A placeholder stays empty until Lock finds it discarded
 * and has the owning image reload it.
 */
#include "imagelib/RK8Segment.h"

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Stream.h"
#include "surfaces/VelStd.h"

TRK8ImageSegment::TRK8ImageSegment(TRK8Image* Owner, uint16_t Index)
    : FIndex(Index), FOwner(Owner) {}

TRK8ImageSegment::~TRK8ImageSegment() {
    FreeBlock();
}

// The first byte lands in the low half of FEscapes: bytes 0x1B, 0x90 give 0x901B, so RunEscape
// returns 0x1B and TripleEscape 0x90.
void TRK8ImageSegment::ReadHeader(QIODevice& Stream) {
    uint8_t bytes[RK8SegmentHeaderBytes];
    ReadExact(Stream, bytes, sizeof bytes);
    FEscapes = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
    FFlags = bytes[2];
}

namespace {

// Placeholders take a block of this size, whose bytes are discarded at once.
constexpr std::size_t PlaceholderBytes = 8;

} // namespace

TMemBlockOwner TRK8ImageSegment::NewBlock(uint32_t Flags, std::size_t Size) {
    TMemBlockOwner block(MemBlockAlloc(Flags, Size));
    if (!block)
        throw RK8Exception("Allocate: out of memory");
    return block;
}

// FSize records the size the band will have, not the few bytes the placeholder takes.
void TRK8ImageSegment::AllocateDiscarded(uint16_t Size) {
    FreeBlock();
    TMemBlockOwner block = NewBlock(mbMovable | mbDiscardable, PlaceholderBytes);
    MemBlockDiscard(block.get());
    Adopt(std::move(block), Size);
}

void TRK8ImageSegment::Allocate(uint16_t Size, uint32_t Flags) {
    FreeBlock();
    Adopt(NewBlock(Flags, Size), Size);
}

// Freeing the old block also clears sfEncoded, so a caller adopting encoded bytes must set that
// flag afterwards.
void TRK8ImageSegment::Adopt(TMemBlockOwner Block, uint16_t Size) {
    FreeBlock();
    FHandle = Block.release();
    FSize = Size;
}

void TRK8ImageSegment::Reallocate(uint16_t Size) {
    if (!FHandle)
        throw RK8Exception("Reallocate: segment buffer not allocated");
    // Unlock clears FBits, so the lock state has to be remembered first.
    const bool wasLocked = FBits != nullptr;
    Unlock();
    HMemBlock block = MemBlockResize(FHandle, Size);
    if (!block) {
        FreeBlock();
        throw RK8Exception("Reallocate: out of memory");
    }
    FHandle = block;
    FSize = Size;
    if (wasLocked)
        Lock();
}

uint8_t* TRK8ImageSegment::Lock() {
    if (!FHandle)
        throw RK8Exception("Segment Lock: segment buffer not allocated");
    if (FBits)
        return FBits;
    FBits = static_cast<uint8_t*>(MemBlockLock(FHandle));
    if (!FBits && MemBlockIsDiscarded(FHandle) && FOwner) {
        // The reload may replace the block or leave it locked, so both FHandle and FBits are
        // checked again before locking.
        FOwner->ReloadSegment(FIndex);
        if (FHandle && !FBits)
            FBits = static_cast<uint8_t*>(MemBlockLock(FHandle));
    }
    return FBits;
}

void TRK8ImageSegment::Unlock() noexcept {
    if (!FBits)
        return;
    MemBlockUnlock(FHandle);
    FBits = nullptr;
}

HMemBlock TRK8ImageSegment::DetachBlock() {
    if (!FHandle)
        return nullptr;
    // Locking once makes a placeholder fill itself; the handle is read only afterwards because the
    // reload may have changed it.
    Lock();
    Unlock();
    HMemBlock block = FHandle;
    if (block)
        MemBlockSetDiscardable(block, false);
    FHandle = nullptr;
    FSize = 0;
    FFlags &= static_cast<uint8_t>(~sfEncoded);
    return block;
}

void TRK8ImageSegment::FreeBlock() {
    Unlock();
    FFlags &= static_cast<uint8_t>(~sfEncoded);
    if (FHandle)
        MemBlockFree(FHandle);
    FHandle = nullptr;
    FSize = 0;
}
