#pragma once
// Movable memory blocks addressed through handles, the store of image bands.
//
// A block is locked for an address and unlocked again; the address is only
// valid while locked, since a resize may move the block (in debug builds it
// always moves, so that a stale address is caught by the sanitizers). A
// discardable block can be discarded: it keeps its handle but holds nothing,
// and locking it gives no address until it is given bytes again by a resize.

#include <cstddef>
#include <cstdint>
#include <memory>

struct TMemBlock;
using HMemBlock = TMemBlock*;

// Allocation flags.
constexpr uint32_t mbMovable = 0x0002;
constexpr uint32_t mbDiscardable = 0x0100;

// Largest block the manager hands out: one image band.
constexpr std::size_t MaxMemBlockBytes = 65280;

// A new block of Size bytes with undefined contents, or nullptr when Size is
// above MaxMemBlockBytes or memory is short.
HMemBlock MemBlockAlloc(uint32_t Flags, std::size_t Size);

// Resizes the block, keeping its first bytes; the block may move. A discarded
// block gets Size bytes of undefined contents and is no longer discarded.
// Returns the block's handle, or nullptr when the new size cannot be had, in
// which case the block is unchanged.
HMemBlock MemBlockResize(HMemBlock Block, std::size_t Size);

// Drops the contents of a discardable, unlocked block: the placeholder state.
// Returns false (and changes nothing) for any other block.
bool MemBlockDiscard(HMemBlock Block);

// Makes the block discardable or plainly movable.
void MemBlockSetDiscardable(HMemBlock Block, bool Discardable);

// The block's address, counted as one more lock; nullptr for a discarded block.
void* MemBlockLock(HMemBlock Block);

// Releases one lock; false when the block was not locked.
bool MemBlockUnlock(HMemBlock Block) noexcept;

bool MemBlockIsDiscarded(HMemBlock Block);
bool MemBlockIsDiscardable(HMemBlock Block);
std::size_t MemBlockSize(HMemBlock Block);
int MemBlockLockCount(HMemBlock Block);

// Frees the block and its handle; nullptr is ignored.
void MemBlockFree(HMemBlock Block);

// Blocks currently allocated, for leak checks in tests.
std::size_t MemBlocksInUse();

struct TMemBlockFree {
    void operator()(HMemBlock Block) const { MemBlockFree(Block); }
};
// Owns a block that no segment holds yet, or holds no more.
using TMemBlockOwner = std::unique_ptr<TMemBlock, TMemBlockFree>;

// One lock on a block for a scope; Bits() is nullptr when the block gave no
// address (a discarded one), and then nothing is unlocked.
class TMemBlockLock {
public:
    explicit TMemBlockLock(HMemBlock Block) : FBlock(Block), FBits(MemBlockLock(Block)) {}
    ~TMemBlockLock() {
        if (FBits)
            MemBlockUnlock(FBlock);
    }
    TMemBlockLock(const TMemBlockLock&) = delete;
    TMemBlockLock& operator=(const TMemBlockLock&) = delete;

    void* Bits() const { return FBits; }

private:
    HMemBlock FBlock;
    void* FBits;
};
