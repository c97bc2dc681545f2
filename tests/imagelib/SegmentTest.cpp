// Segments: block states, locking, placeholders and their refill.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "surfaces/VelStd.h"
#include "tests/imagelib/RK8TestFiles.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// An owner that refills a segment with bytes 1, 2, 3, ... and counts the calls.
class TRefillingImage : public TRK8Image {
public:
    // Runs inside Segment.Lock or DetachBlock while the block is a placeholder. It puts a real
    // block in its place, fills it and leaves it unlocked, so that it adds no lock of its own to
    // the caller's.
    void ReloadSegment(uint16_t Index) override {
        ++Reloads;
        TRK8ImageSegment& s = *Segment;
        ASSERT_EQ(Index, s.FIndex);
        // Read before Allocate, which sets FSize anew.
        const uint16_t size = s.FSize;
        s.Allocate(size, mbMovable);
        // Locked by its handle and not through Segment.Lock, which may be the very call that is
        // waiting for these bytes.
        uint8_t* p = static_cast<uint8_t*>(MemBlockLock(s.FHandle));
        for (uint16_t i = 0; i < size; ++i)
            p[i] = static_cast<uint8_t>(i + 1);
        MemBlockUnlock(s.FHandle);
    }
    TRK8ImageSegment* Segment = nullptr;
    int Reloads = 0;
};

struct SegmentFixture : testing::Test {
    void SetUp() override { Image.Segment = &Segment; }
    TRefillingImage Image;
    // Declared after Image, so it is destroyed first and its owner outlives it. ReloadSegment is
    // checked against index 3.
    TRK8ImageSegment Segment{&Image, 3};
};

TEST_F(SegmentFixture, PlaceholderIsFilledAtTheFirstLockOnly) {
    // Notes the size without asking the owner for bytes; those come with the first Lock.
    Segment.AllocateDiscarded(5);
    EXPECT_TRUE(Segment.IsPlaceholder());
    EXPECT_EQ(Segment.FSize, 5);
    EXPECT_EQ(Image.Reloads, 0);

    uint8_t* bits = Segment.Lock();
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(Image.Reloads, 1);
    EXPECT_EQ(std::memcmp(bits, "\1\2\3\4\5", 5), 0);
    Segment.Unlock();
    Segment.Lock();
    EXPECT_EQ(Image.Reloads, 1);
    EXPECT_FALSE(Segment.IsPlaceholder());
}

// However often Lock is called, one Unlock undoes it: the pointer stays the same and the block's
// count stays at 1.
TEST_F(SegmentFixture, LockIsNotCounted) {
    Segment.Allocate(10, mbMovable);
    uint8_t* first = Segment.Lock();
    EXPECT_EQ(Segment.Lock(), first);
    EXPECT_EQ(MemBlockLockCount(Segment.FHandle), 1);
    Segment.Unlock();
    EXPECT_EQ(Segment.FBits, nullptr);
    EXPECT_EQ(MemBlockLockCount(Segment.FHandle), 0);
    Segment.Unlock(); // unlocked: nothing happens
    EXPECT_EQ(MemBlockLockCount(Segment.FHandle), 0);
}

TEST_F(SegmentFixture, EmptySegmentRefusesLockAndReallocate) {
    Segment.Unlock();
    EXPECT_RK8_ERROR(Segment.Lock(), "Segment Lock: segment buffer not allocated");
    EXPECT_RK8_ERROR(Segment.Reallocate(4), "Reallocate: segment buffer not allocated");
    EXPECT_EQ(Segment.FHandle, nullptr);
}

TEST_F(SegmentFixture, ReallocateOfALockedSegmentLeavesItLockedWithItsBytes) {
    Segment.Allocate(4, mbMovable);
    std::memcpy(Segment.Lock(), "abcd", 4);
    // The block may move, so a pointer from the earlier Lock must not be used after this; FBits
    // holds the current address.
    Segment.Reallocate(400);
    ASSERT_NE(Segment.FBits, nullptr);
    EXPECT_EQ(std::memcmp(Segment.FBits, "abcd", 4), 0);
    EXPECT_EQ(Segment.FSize, 400);
    EXPECT_EQ(MemBlockLockCount(Segment.FHandle), 1);
}

TEST_F(SegmentFixture, OversizeRequestsRunOutOfMemory) {
    // 65281 still fits in 16 bits, so it is refused for its size and not because the number
    // wrapped.
    EXPECT_RK8_ERROR(Segment.Allocate(65281, mbMovable), "Allocate: out of memory");
    EXPECT_EQ(Segment.FHandle, nullptr);
    EXPECT_EQ(Segment.FSize, 0);

    Segment.Allocate(10, mbMovable);
    Segment.Lock();
    // Unlike realloc, a failure gives up the old block too: the segment ends empty and its ten
    // bytes are gone.
    EXPECT_RK8_ERROR(Segment.Reallocate(65281), "Reallocate: out of memory");
    EXPECT_EQ(Segment.FHandle, nullptr);
    EXPECT_EQ(Segment.FBits, nullptr);
    EXPECT_EQ(Segment.FSize, 0);
}

TEST_F(SegmentFixture, FreeBlockOfAnEmptySegmentOnlyClearsEncoded) {
    Segment.FFlags = sfEncoded | sfPlainLines | sfSegmentRuns;
    Segment.FEscapes = 0x1234;
    Segment.FreeBlock();
    EXPECT_EQ(Segment.FFlags, sfPlainLines | sfSegmentRuns);
    EXPECT_EQ(Segment.FEscapes, 0x1234);
}

TEST_F(SegmentFixture, DetachBlockOfAPlaceholderHandsOverTheStoredBytes) {
    Segment.AllocateDiscarded(3);
    Segment.FFlags = sfEncoded;
    // The owner fills the block first. Then it belongs to the caller, who must free it with
    // MemBlockFree, and the segment is left empty.
    HMemBlock block = Segment.DetachBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Image.Reloads, 1);
    EXPECT_EQ(std::memcmp(MemBlockLock(block), "\1\2\3", 3), 0);
    EXPECT_FALSE(MemBlockIsDiscardable(block));
    // The lock just taken is the only one, so the block was handed over unlocked.
    EXPECT_EQ(MemBlockLockCount(block), 1);
    MemBlockUnlock(block);
    MemBlockFree(block);
    EXPECT_EQ(Segment.FHandle, nullptr);
    EXPECT_EQ(Segment.FSize, 0);
    EXPECT_EQ(Segment.FFlags & sfEncoded, 0);
    EXPECT_EQ(Segment.DetachBlock(), nullptr);
}

TEST(Segment, ReadHeaderSplitsEscapesAndFlags) {
    // Run escape, triple escape, then flags, where 0x0B is the three flags together. The second
    // ReadHeader finds no bytes left and must raise.
    QByteArray bytes("\x09\x08\x0B", 3);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TRK8ImageSegment segment(nullptr, 0);
    segment.ReadHeader(buffer);
    EXPECT_EQ(segment.RunEscape(), 9);
    EXPECT_EQ(segment.TripleEscape(), 8);
    EXPECT_EQ(segment.FFlags, sfEncoded | sfPlainLines | sfSegmentRuns);
    EXPECT_RK8_ERROR(segment.ReadHeader(buffer), "Stream read error");
}

TEST(Segment, DestructorFreesTheBlock) {
    const std::size_t before = MemBlocksInUse();
    {
        TRK8ImageSegment segment(nullptr, 0);
        segment.Allocate(100, mbMovable);
        // No Unlock follows: the destructor has to free a block that is still locked.
        segment.Lock();
        EXPECT_EQ(MemBlocksInUse(), before + 1);
    }
    EXPECT_EQ(MemBlocksInUse(), before);
}

} // namespace
