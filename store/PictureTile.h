#pragma once

#include <cstdint>

// Four tile sets of four tiles, one tile of a set for each of the four pictures.
constexpr int TileSetCount = 4;
constexpr int PictureCount = 4;

// The tile that shows one picture: row 4 TileSet + TileIndex of "tileset2".
struct TPictureTile {
    uint8_t TileSet = 0;
    uint8_t TileIndex = 0;
    bool operator==(const TPictureTile&) const = default;
};
