#pragma once
// What a board cell shows on the main window's working surface.

#include "surfaces/RK8ImageData.h"
#include "window/BoardGeometry.h"
#include "window/Cbg_main.h"

#include <gtest/gtest.h>

// The looks of a cell by number: the owners 0..2, and HighlightLook.
constexpr uint8_t HighlightLook = 3;

// How many visible pixels of the tile of look Owner differ from what the
// cell shows on the working surface (transparent tile pixels show the frame).
inline int TileMismatches(TFormCBG& F, const TCellPos& C, uint8_t Owner) {
    const TRect cellBox = CellRect(TCellPos{C.X, C.Y, C.Q});
    const TPoint pos{cellBox.Left, cellBox.Top};
    TRect r;
    const bool highlight = Owner == HighlightLook;
    F.TileRect(TBoardCell{highlight ? TOwner::owEmpty : TOwner(Owner),
                          F.Game().FBoard[C.X][C.Y][C.Q].Picture},
               highlight, r);
    const int32_t key = F.FTiles->TransparentKey();
    int mismatches = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint8_t tile = F.FTiles->GetPixel(TPoint{r.Left + x, r.Top + y});
            if (tile != key && F.FWork->GetPixel(TPoint{pos.X + 1 + x, pos.Y + 1 + y}) != tile)
                ++mismatches;
        }
    return mismatches;
}

inline void ExpectCellShows(TFormCBG& F, const TCellPos& C, uint8_t Owner) {
    SCOPED_TRACE(testing::Message() << "cell " << int(C.X) << int(C.Y) << int(C.Q));
    for (uint8_t look = 0; look <= HighlightLook; ++look) {
        if (look == Owner)
            EXPECT_EQ(TileMismatches(F, C, look), 0) << "look " << int(look);
        else
            EXPECT_GT(TileMismatches(F, C, look), 0) << "look " << int(look);
    }
}
