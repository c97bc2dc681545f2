#pragma once
// Palette objects: 256 entries of red, green, blue and flags. A device
// context shows a pixel in the colour of the palette entry it selects.

#include <array>
#include <cstdint>

struct TPaletteEntry {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Flags = 0;
    friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};

// Entry flag: the entry keeps its own place in the system palette even when
// another entry has the same colour.
constexpr uint8_t PC_NOCOLLAPSE = 4;

using TPaletteEntries = std::array<TPaletteEntry, 256>;

class TPalette {
public:
    // Count entries from Entries (at most 256); the rest are black, and show
    // as entry 0 does, as the display maps indices past a palette's end.
    TPalette(const TPaletteEntry* Entries, uint16_t Count);

    uint16_t Count() const { return FCount; }
    const TPaletteEntries& Entries() const { return FEntries; }
    // The pixel that index i shows as, 0xFFRRGGBB, the layout of
    // QImage::Format_RGB32.
    const std::array<uint32_t, 256>& Pixels() const { return FPixels; }

private:
    uint16_t FCount;
    TPaletteEntries FEntries{};
    std::array<uint32_t, 256> FPixels{};
};

// A new palette of Count entries, or nullptr when Count is 0 or above 256.
// The caller owns it and frees it with DeleteObject.
TPalette* CreatePalette(const TPaletteEntry* Entries, uint16_t Count);
// Frees a palette from CreatePalette; nullptr is ignored. The palette must
// not be selected in any device context any more.
void DeleteObject(TPalette* Palette);

// The colours every display keeps at both ends of its palette: 0..9 and
// 246..255 in system palette positions, black between them.
const TPaletteEntries& StandardSystemPalette();
