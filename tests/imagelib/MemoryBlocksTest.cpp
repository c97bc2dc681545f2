// The movable memory blocks that hold image bands.

#include "platform/MemoryBlocks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A failed resize returns null but leaves the old block valid, so the caller still owns it and
// must free it.
TEST(MemoryBlocks, SizeLimitIsOneBand) {
    HMemBlock largest = MemBlockAlloc(mbMovable, MaxMemBlockBytes);
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(MemBlockResize(largest, MaxMemBlockBytes + 1), nullptr);
    EXPECT_EQ(MemBlockSize(largest), MaxMemBlockBytes); // unchanged on failure
    MemBlockFree(largest);
    EXPECT_EQ(MemBlockAlloc(mbMovable, MaxMemBlockBytes + 1), nullptr);
}

// A resize keeps the handle, but the bytes may move, so the block is locked again after each one.
// Shrinking to 3 keeps "012".
TEST(MemoryBlocks, ResizeKeepsTheFirstBytes) {
    HMemBlock block = MemBlockAlloc(mbMovable, 16);
    std::memcpy(MemBlockLock(block), "0123456789abcdef", 16);
    MemBlockUnlock(block);
    ASSERT_EQ(MemBlockResize(block, 4000), block);
    EXPECT_EQ(std::memcmp(MemBlockLock(block), "0123456789abcdef", 16), 0);
    MemBlockUnlock(block);
    ASSERT_EQ(MemBlockResize(block, 3), block);
    EXPECT_EQ(std::memcmp(MemBlockLock(block), "012", 3), 0);
    MemBlockUnlock(block);
    MemBlockFree(block);
}

#ifndef NDEBUG
// Without NDEBUG even a resize to the same size moves the bytes, so a pointer kept across a resize
// goes wrong early. Only the addresses are compared here; before must not be read.
TEST(MemoryBlocks, ResizeMovesTheBlockInDebugBuilds) {
    HMemBlock block = MemBlockAlloc(mbMovable, 64);
    void* before = MemBlockLock(block);
    MemBlockUnlock(block);
    MemBlockResize(block, 64);
    void* after = MemBlockLock(block);
    EXPECT_NE(before, after);
    MemBlockUnlock(block);
    MemBlockFree(block);
}
#endif

// Discarding drops the bytes but keeps the handle. It needs mbDiscardable and no lock.
TEST(MemoryBlocks, DiscardedBlockLocksToNothingUntilResized) {
    HMemBlock fixed = MemBlockAlloc(mbMovable, 8);
    EXPECT_FALSE(MemBlockDiscard(fixed)); // only discardable blocks
    EXPECT_FALSE(MemBlockIsDiscarded(fixed));

    HMemBlock block = MemBlockAlloc(mbMovable | mbDiscardable, 8);
    ASSERT_NE(MemBlockLock(block), nullptr);
    EXPECT_FALSE(MemBlockDiscard(block)); // not while locked
    MemBlockUnlock(block);
    EXPECT_TRUE(MemBlockDiscard(block));
    EXPECT_TRUE(MemBlockIsDiscarded(block));
    EXPECT_EQ(MemBlockLock(block), nullptr);
    // A lock that returned null is not counted, so it needs no unlock.
    EXPECT_EQ(MemBlockLockCount(block), 0);

    ASSERT_EQ(MemBlockResize(block, 20), block);
    EXPECT_FALSE(MemBlockIsDiscarded(block));
    EXPECT_NE(MemBlockLock(block), nullptr);
    MemBlockUnlock(block);
    MemBlockFree(block);
    MemBlockFree(fixed);
}

// Each lock needs its own unlock. The third unlock finds the count at 0 and reports false.
TEST(MemoryBlocks, LocksAreCountedAndUnlockOfUnlockedFails) {
    HMemBlock block = MemBlockAlloc(mbMovable, 0);
    EXPECT_NE(MemBlockLock(block), nullptr); // an empty block still has an address
    MemBlockLock(block);
    EXPECT_EQ(MemBlockLockCount(block), 2);
    EXPECT_TRUE(MemBlockUnlock(block));
    EXPECT_TRUE(MemBlockUnlock(block));
    EXPECT_FALSE(MemBlockUnlock(block));
    MemBlockFree(block);
    MemBlockFree(nullptr);
}

} // namespace
