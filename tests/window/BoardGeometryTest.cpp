// The board's one geometry: every cell's box and the cell at each of its
// points agree, and the gaps between blocks hit nothing.

#include "window/BoardGeometry.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BoardGeometry, EveryPointOfACellsBoxIsThatCell) {
    std::set<std::pair<int32_t, int32_t>> Corners;
    for (int Flat = 0; Flat < CellCount; ++Flat) {
        const TCellPos Cell = CellOfFlat(Flat);
        const TRect Box = CellRect(Cell);
        ASSERT_EQ(Box.Right - Box.Left, 34) << Flat;
        ASSERT_EQ(Box.Bottom - Box.Top, 34) << Flat;
        EXPECT_TRUE(Corners.insert({Box.Left, Box.Top}).second) << "two cells share a box";
        for (int32_t Y = Box.Top; Y < Box.Bottom; ++Y)
            for (int32_t X = Box.Left; X < Box.Right; ++X) {
                TCellPos Found;
                ASSERT_TRUE(CellAt(TPoint{X, Y}, Found)) << Flat << " at " << X << "," << Y;
                ASSERT_EQ(Found, Cell) << Flat << " at " << X << "," << Y;
            }
    }
    // The first cell's corner is where the board starts.
    EXPECT_EQ(CellRect({1, 1, 1}), (TRect{238, 54, 272, 88}));
}

TEST(BoardGeometry, GapsAndThingsOffTheBoardHitNoCell) {
    TCellPos Cell;
    for (const TPoint At :
         {TPoint{237, 60}, TPoint{240, 53}, TPoint{306, 60}, TPoint{317, 60}, TPoint{240, 122},
          TPoint{240, 133}, TPoint{558, 60}, TPoint{240, 374}, TPoint{-5, -5}})
        EXPECT_FALSE(CellAt(At, Cell)) << At.X << "," << At.Y;
    for (const TCellPos Outside : {TCellPos{0, 1, 1}, TCellPos{1, 5, 1}, TCellPos{1, 1, 0}})
        EXPECT_EQ(CellRect(Outside), TRect{});
}

} // namespace
