/*
 * Stores blocks behind handles: the TMemBlock a handle points to stays put while its Data may be
 * replaced or dropped. Alloc and Free keep the count of live blocks, Resize swaps the storage, and
 * Lock and Unlock keep a count that Discard respects. A null Data pointer is the sole mark of a
 * discarded block, so an empty block must still own storage.
 */
#include "platform/MemoryBlocks.h"

#include <cstdlib>
#include <cstring>

struct TMemBlock {
    unsigned char* Data = nullptr; // nullptr when discarded
    std::size_t Size = 0;
    bool Discardable = false;
    int Locks = 0;
};

namespace {

std::size_t BlocksInUse = 0;

// malloc(0) may give nullptr; an empty block still needs an address.
unsigned char* AllocStorage(std::size_t Size) {
    return static_cast<unsigned char*>(std::malloc(Size ? Size : 1));
}

} // namespace

HMemBlock MemBlockAlloc(uint32_t Flags, std::size_t Size) {
    if (Size > MaxMemBlockBytes)
        return nullptr;
    // The storage comes first, so a shortage here leaves no handle to clean up and no count to
    // undo.
    unsigned char* data = AllocStorage(Size);
    if (!data)
        return nullptr;
    auto* block = new TMemBlock;
    block->Data = data;
    block->Size = Size;
    block->Discardable = (Flags & mbDiscardable) != 0;
    ++BlocksInUse;
    return block;
}

HMemBlock MemBlockResize(HMemBlock Block, std::size_t Size) {
    if (!Block || Size > MaxMemBlockBytes)
        return nullptr;
#ifdef NDEBUG
    // A discarded block has nothing to grow and takes the allocation path below.
    if (Block->Data) {
        void* grown = std::realloc(Block->Data, Size ? Size : 1);
        // A failed realloc leaves the old storage valid, so the block is unchanged.
        if (!grown)
            return nullptr;
        Block->Data = static_cast<unsigned char*>(grown);
        Block->Size = Size;
        return Block;
    }
#endif
    // Always move: addresses kept across a resize then point at freed memory.
    unsigned char* data = AllocStorage(Size);
    if (!data)
        return nullptr;
    if (Block->Data) {
        // Copies the smaller of the two sizes: 40 bytes both from 100 to 40 and from 40 to 100,
        // where the other 60 stay undefined.
        std::memcpy(data, Block->Data, Size < Block->Size ? Size : Block->Size);
        std::free(Block->Data);
    }
    Block->Data = data;
    Block->Size = Size;
    return Block;
}

bool MemBlockDiscard(HMemBlock Block) {
    if (!Block || !Block->Discardable || Block->Locks > 0)
        return false;
    // An already discarded block gets here too; free ignores its null pointer.
    std::free(Block->Data);
    Block->Data = nullptr;
    Block->Size = 0;
    return true;
}

void MemBlockSetDiscardable(HMemBlock Block, bool Discardable) {
    if (Block)
        Block->Discardable = Discardable;
}

void* MemBlockLock(HMemBlock Block) {
    if (!Block || !Block->Data)
        return nullptr;
    ++Block->Locks;
    return Block->Data;
}

bool MemBlockUnlock(HMemBlock Block) noexcept {
    if (!Block || Block->Locks == 0)
        return false;
    --Block->Locks;
    return true;
}

bool MemBlockIsDiscarded(HMemBlock Block) {
    return Block && !Block->Data;
}
bool MemBlockIsDiscardable(HMemBlock Block) {
    return Block && Block->Discardable;
}
std::size_t MemBlockSize(HMemBlock Block) {
    return Block ? Block->Size : 0;
}
int MemBlockLockCount(HMemBlock Block) {
    return Block ? Block->Locks : 0;
}

void MemBlockFree(HMemBlock Block) {
    if (!Block)
        return;
    std::free(Block->Data);
    delete Block;
    --BlocksInUse;
}

std::size_t MemBlocksInUse() {
    return BlocksInUse;
}
