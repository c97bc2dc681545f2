#pragma once
// Byte layout of the image library file. All multi-byte fields are
// little-endian; the structs are packed so that they can be read straight
// from the file on a little-endian machine.

#include "surfaces/VelStd.h"

#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "file structs are read in place");

#pragma pack(push, 1)

struct TRK8FileHeader {
    char Magic[2]; // "RK"
    uint8_t BitsPerPixel;
    uint8_t Reserved;
    uint16_t Version;
};

struct TRK8PaletteEntry {
    uint8_t Blue;
    uint8_t Green;
    uint8_t Red;
    uint8_t Reserved;
};

struct TRK8ImageHeader {
    char Name[8]; // NUL-padded; all 8 bytes used when there is no NUL
    uint16_t Width;
    uint16_t Height;
    uint8_t SegmentCount;
    uint8_t State;
    uint8_t TransparentIndex;
    uint8_t Transparent;
    uint16_t Version;
};

#pragma pack(pop)

static_assert(sizeof(TRK8FileHeader) == 6);
static_assert(sizeof(TRK8PaletteEntry) == 4);
static_assert(sizeof(TRK8ImageHeader) == 18);

constexpr uint16_t RK8FileVersion = 2;
constexpr uint16_t RK8ImageVersion = 3;
constexpr uint32_t RK8PaletteBytes = 256 * sizeof(TRK8PaletteEntry);
// The first image record follows the file header and the palette.
constexpr uint32_t RK8FirstRecordOffset = sizeof(TRK8FileHeader) + RK8PaletteBytes;
// Escape bytes and flags in front of every stored segment.
constexpr uint32_t RK8SegmentHeaderBytes = 3;

// Image states, in the file and in memory.
constexpr uint8_t isNoSegments = 0;
constexpr uint8_t isEncoded = 1;
constexpr uint8_t isReady = 2;

// The check of a file or image header that failed, so that a caller can
// tell them apart; the message stays the same for all of one header.
enum class TRK8HeaderFault {
    Magic,
    BitsPerPixel,
    FileVersion,
    Width,
    Height,
    SegmentCount,
    State,
    ImageVersion,
    BandCount, // SegmentCount is not the band geometry's
};

class RK8HeaderException : public RK8Exception {
public:
    RK8HeaderException(const char* Message, TRK8HeaderFault Fault)
        : RK8Exception(Message), FFault(Fault) {}
    TRK8HeaderFault Fault() const { return FFault; }

private:
    TRK8HeaderFault FFault;
};

// Raises RK8HeaderException "ValidateRK8FileHeader: header invalid" unless
// the header has the magic, 8 bits per pixel and the file version.
void ValidateRK8FileHeader(const TRK8FileHeader& Header);

// Offset of the first byte after the segment table of an n-segment record.
constexpr uint32_t RK8SegmentTableEnd(uint32_t SegmentCount) {
    return sizeof(TRK8ImageHeader) + 4 * SegmentCount;
}
