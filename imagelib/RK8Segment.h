#pragma once
// One horizontal band of a picture in memory, and the band geometry.
//
// A segment owns one movable memory block. It can hold a placeholder that
// is filled from the library file through its image at the first Lock; the
// stored image, the decoder and every surface on the image reach the band's
// bytes only through Lock and Unlock. Locking is not counted: one Unlock
// releases any number of Lock calls.

#include "platform/MemoryBlocks.h"

#include <cstdint>

class QIODevice;
class TRK8Image;

// Segment flags, the third byte of a stored segment.
constexpr uint8_t sfPlainLines = 1;
constexpr uint8_t sfSegmentRuns = 2;
constexpr uint8_t sfEncoded = 8;

class TRK8ImageSegment {
public:
    TRK8ImageSegment(TRK8Image* Owner, uint16_t Index);
    TRK8ImageSegment(const TRK8ImageSegment&) = delete;
    TRK8ImageSegment& operator=(const TRK8ImageSegment&) = delete;
    virtual ~TRK8ImageSegment();

    // Lines of band Index by the band geometry: L for every band but the
    // last, the remaining lines for the last (and any index beyond it).
    // 0 for an empty picture or one whose lines do not fit into a band.
    static uint16_t SegmentLines(uint16_t Width, uint16_t Height, uint32_t Index);
    static uint16_t SegmentBytes(uint16_t Width, uint16_t Height, uint32_t Index);
    // Number of bands; 0 when SegmentBytes of band 0 is 0.
    static uint16_t SegmentCount(uint16_t Width, uint16_t Height);
    static uint8_t* LineAddress(uint8_t* Base, uint16_t LineWidth, uint32_t Line, uint32_t Column) {
        return Base + static_cast<uint32_t>(LineWidth) * Line + Column;
    }

    // Reads the three header bytes: run escape, triple escape, flags.
    // Raises "Stream read error" when they are not all there.
    void ReadHeader(QIODevice& Stream);

    // Frees the block and makes a placeholder that will receive Size bytes.
    void AllocateDiscarded(uint16_t Size);
    // Frees the block and allocates Size bytes of undefined contents with the
    // given mbMovable / mbDiscardable flags; "Allocate: out of memory".
    void Allocate(uint16_t Size, uint32_t Flags);
    // A block not yet held by any segment; "Allocate: out of memory".
    static TMemBlockOwner NewBlock(uint32_t Flags, std::size_t Size);
    // Frees the present block and takes Block, holding Size bytes, in its place.
    void Adopt(TMemBlockOwner Block, uint16_t Size);
    // Resizes the present block, keeping its first bytes; a locked block is
    // locked again afterwards, possibly at another address.
    void Reallocate(uint16_t Size);
    // The block's address; a placeholder is first filled through the owner's
    // ReloadSegment. Raises "Segment Lock: segment buffer not allocated"
    // without a block; may return nullptr if the block cannot be locked.
    uint8_t* Lock();
    void Unlock() noexcept;
    // Hands the block, filled and no longer discardable, to the caller, who
    // frees it with MemBlockFree. The segment is left empty, sfEncoded clear.
    HMemBlock DetachBlock();
    // Unlocks, clears sfEncoded and frees the block; the segment is empty.
    void FreeBlock();

    // Decodes the encoded bytes into ready lines in place; nothing happens
    // when sfEncoded is clear. On failure the segment is left empty.
    void Decode(uint16_t Width, uint16_t Height);
    // The segment run stream decoder, with this segment's run escape.
    void DecodeSegmentRuns(const uint8_t* Source, uint32_t Size, uint8_t* Target, uint16_t Width,
                           uint16_t Lines) const;

    uint8_t RunEscape() const { return static_cast<uint8_t>(FEscapes & 0xFF); }
    uint8_t TripleEscape() const { return static_cast<uint8_t>(FEscapes >> 8); }
    bool IsPlaceholder() const { return FHandle && MemBlockIsDiscarded(FHandle); }

    uint16_t FEscapes = 0; // low byte run escape, high byte triple escape
    uint8_t FFlags = 0;
    HMemBlock FHandle = nullptr;
    uint8_t* FBits = nullptr; // set while locked
    uint16_t FIndex = 0;
    uint16_t FSize = 0;
    TRK8Image* FOwner = nullptr;
};

// Locks a segment for a scope and unlocks it at the end, also on failure.
// Bits() may be nullptr, as from Lock.
class TSegmentLock {
public:
    explicit TSegmentLock(TRK8ImageSegment& Segment) : FSegment(Segment), FBits(Segment.Lock()) {}
    ~TSegmentLock() { FSegment.Unlock(); }
    TSegmentLock(const TSegmentLock&) = delete;
    TSegmentLock& operator=(const TSegmentLock&) = delete;

    uint8_t* Bits() const { return FBits; }

private:
    TRK8ImageSegment& FSegment;
    uint8_t* FBits;
};
