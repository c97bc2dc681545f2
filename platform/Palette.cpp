/*
 * Builds palettes that hold their entries next to ready-made opaque 32-bit pixels, so that an
 * index can be looked up directly. CreatePalette refuses bad input and DeleteObject frees what it
 * made; the standard system palette is built at first use and shared from then on.
 */
#include "platform/Palette.h"

namespace {

uint32_t PixelOf(const TPaletteEntry& e) {
    // Red 128 alone gives 0xFF800000.
    return 0xFF000000u | (uint32_t(e.Red) << 16) | (uint32_t(e.Green) << 8) | e.Blue;
}

TPaletteEntries MakeStandardSystemPalette() {
    // The 20 colours a palette display always keeps: ten at each end.
    static constexpr uint8_t low[10][3] = {
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}};
    static constexpr uint8_t high[10][3] = {
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
    TPaletteEntries entries{};
    for (int i = 0; i < 10; ++i) {
        entries[i] = {low[i][0], low[i][1], low[i][2], 0};
        // The high colours fill 246 to 255; entries 10 to 245 are left as initialized.
        entries[246 + i] = {high[i][0], high[i][1], high[i][2], 0};
    }
    return entries;
}

} // namespace

TPalette::TPalette(const TPaletteEntry* Entries, uint16_t Count)
    : FCount(Count > 256 ? 256 : Count) {
    for (uint16_t i = 0; i < FCount; ++i)
        FEntries[i] = Entries[i];
    // Indices past Count show the first entry's colour, or opaque black for an empty palette, so
    // each of the 256 has a pixel.
    const uint32_t first = FCount ? PixelOf(FEntries[0]) : 0xFF000000u;
    for (int i = 0; i < 256; ++i)
        FPixels[i] = i < FCount ? PixelOf(FEntries[i]) : first;
}

TPalette* CreatePalette(const TPaletteEntry* Entries, uint16_t Count) {
    if (!Entries || Count == 0 || Count > 256)
        return nullptr;
    return new TPalette(Entries, Count);
}

void DeleteObject(TPalette* Palette) {
    delete Palette;
}

const TPaletteEntries& StandardSystemPalette() {
    static const TPaletteEntries entries = MakeStandardSystemPalette();
    return entries;
}
