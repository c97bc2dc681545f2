// The shared bitmap header must keep the byte layout the transfers read.

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/BitmapInfo.h"

namespace {

// The last header field starts at 36 and takes four bytes, so the table must follow at 40 without
// padding. Planes and BitCount take two bytes each, at 12 and 14.
TEST(BitmapInfo, HasTheFortyByteHeaderThenTheIndexTable) {
    EXPECT_EQ(offsetof(TBitmapInfoHeader, Width), 4u);
    EXPECT_EQ(offsetof(TBitmapInfoHeader, Height), 8u);
    EXPECT_EQ(offsetof(TBitmapInfoHeader, Planes), 12u);
    EXPECT_EQ(offsetof(TBitmapInfoHeader, BitCount), 14u);
    EXPECT_EQ(offsetof(TBitmapInfoHeader, Compression), 16u);
    EXPECT_EQ(offsetof(TBitmapInfoHeader, ImageSize), 20u);
    EXPECT_EQ(offsetof(TBitmapInfoHeader, ColoursImportant), 36u);
    EXPECT_EQ(offsetof(TBitmapInfo, Colours), 40u);
}

TEST(BitmapInfo, PaletteIndexHeaderIsFilledForEightBitBands) {
    // Width, height and image size stay 0 because the caller sets the dimensions for its own band.
    const TBitmapInfo info = MakePaletteIndexBitmapInfo();
    EXPECT_EQ(info.Header.Size, 40u);
    EXPECT_EQ(info.Header.Planes, 1);
    EXPECT_EQ(info.Header.BitCount, 8);
    EXPECT_EQ(info.Header.Compression, 0u);
    EXPECT_EQ(info.Header.Width, 0);
    EXPECT_EQ(info.Header.Height, 0);
    EXPECT_EQ(info.Header.ImageSize, 0u);
    // An identity table: pixel value i selects palette entry i. The assertion stops at the first
    // mismatch.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(info.Colours[i], i);
}

} // namespace
