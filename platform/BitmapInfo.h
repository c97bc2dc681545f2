#pragma once
// The header of an 8-bit device-independent bitmap followed by its colour
// table, byte for byte the layout the band transfer reads: a 40-byte header
// and 256 16-bit entries, 552 bytes in all. With the table holding 0..255 a
// pixel value is an index into the palette selected in the device context.

#include <cstdint>

struct TBitmapInfoHeader {
    uint32_t Size = 40; // bytes of this header
    int32_t Width = 0;  // pixels per line
    int32_t Height = 0; // lines; positive: stored bottom-up
    uint16_t Planes = 1;
    uint16_t BitCount = 8;    // bits per pixel; the transfer handles 8 only
    uint32_t Compression = 0; // 0: none; the transfer handles no other
    uint32_t ImageSize = 0;   // bytes of the lines, may be 0
    int32_t XPelsPerMeter = 0;
    int32_t YPelsPerMeter = 0;
    uint32_t ColoursUsed = 0;
    uint32_t ColoursImportant = 0;
};

struct TBitmapInfo {
    TBitmapInfoHeader Header;
    uint16_t Colours[256] = {}; // palette indices, one per pixel value
};

static_assert(sizeof(TBitmapInfoHeader) == 40);
static_assert(sizeof(TBitmapInfo) == 552);

// Header size 40, one plane, 8 bits, no compression, the size fields 0, and
// the colour table 0, 1, ..., 255.
constexpr TBitmapInfo MakePaletteIndexBitmapInfo() {
    TBitmapInfo info;
    for (uint16_t i = 0; i < 256; ++i)
        info.Colours[i] = i;
    return info;
}

// Bytes between two stored lines of an 8-bit band: Width rounded up to 4.
constexpr int32_t BitmapStride(int32_t Width) {
    return (Width + 3) & ~3;
}
