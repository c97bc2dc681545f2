// Band geometry: how pictures are cut into segments.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"

#include <gtest/gtest.h>

namespace {

struct TGeometryCase {
    uint16_t Width, Height;
    uint16_t LineWidth, Count, Lines, LastLines;
};

const TGeometryCase GeometryCases[] = {
    {1, 1, 4, 1, 1, 1},           {4, 3, 4, 1, 3, 3},         {5, 2, 8, 1, 2, 2},
    {101, 3, 104, 1, 3, 3},       {640, 480, 640, 5, 96, 96}, {320, 200, 320, 1, 200, 200},
    {592, 413, 592, 4, 104, 101}, {65280, 2, 65280, 2, 1, 1}, {255, 256, 256, 2, 128, 128},
};

class GeometryTable : public testing::TestWithParam<TGeometryCase> {};

TEST_P(GeometryTable, BandsFollowTheRule) {
    const TGeometryCase& c = GetParam();
    EXPECT_EQ(TRK8Image::LineWidth(c.Width), c.LineWidth);
    EXPECT_EQ(TRK8Image::ImageBytes(c.Width, c.Height), uint32_t(c.LineWidth) * c.Height);
    ASSERT_EQ(TRK8ImageSegment::SegmentCount(c.Width, c.Height), c.Count);
    for (uint32_t i = 0; i + 1 < c.Count; ++i)
        EXPECT_EQ(TRK8ImageSegment::SegmentLines(c.Width, c.Height, i), c.Lines) << i;
    EXPECT_EQ(TRK8ImageSegment::SegmentLines(c.Width, c.Height, c.Count - 1), c.LastLines);
    // Indices past the last band answer as the last band.
    EXPECT_EQ(TRK8ImageSegment::SegmentLines(c.Width, c.Height, c.Count + 3), c.LastLines);
    EXPECT_EQ(TRK8ImageSegment::SegmentBytes(c.Width, c.Height, 0),
              (c.Count == 1 ? c.LastLines : c.Lines) * c.LineWidth);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeometryTable, testing::ValuesIn(GeometryCases));

TEST(Geometry, EmptyAndOverwidePicturesHaveNoBands) {
    EXPECT_EQ(TRK8ImageSegment::SegmentCount(0, 10), 0);
    EXPECT_EQ(TRK8ImageSegment::SegmentCount(10, 0), 0);
    EXPECT_EQ(TRK8ImageSegment::SegmentLines(0, 0, 0), 0);
    // A line wider than one block fits no band (and 65533 and up wrap the
    // 16-bit line width to 0).
    for (const uint16_t w : {uint16_t{65281}, uint16_t{65532}, uint16_t{65533}, uint16_t{65535}}) {
        EXPECT_EQ(TRK8ImageSegment::SegmentCount(w, 1), 0) << w;
        EXPECT_EQ(TRK8ImageSegment::SegmentBytes(w, 1, 0), 0) << w;
    }
}

// Over many sizes: every band fits a block, the bands cover the picture
// exactly, and line r lies in band r / L, as the surfaces address it.
TEST(Geometry, BandsCoverEveryLineOnce) {
    for (uint16_t w = 1; w <= 65280; w = static_cast<uint16_t>(w + (w < 300 ? 1 : 997))) {
        for (uint32_t next = 1; next <= 65535; next += (next < 300 ? 7 : 4099)) {
            const auto h = static_cast<uint16_t>(next);
            const uint16_t n = TRK8ImageSegment::SegmentCount(w, h);
            ASSERT_GT(n, 0) << w << "x" << h;
            const uint32_t l0 = TRK8ImageSegment::SegmentLines(w, h, 0);
            uint32_t lines = 0;
            for (uint32_t i = 0; i < n; ++i) {
                const uint32_t li = TRK8ImageSegment::SegmentLines(w, h, i);
                ASSERT_GE(li, 1u);
                ASSERT_LE(li, l0);
                ASSERT_LE(TRK8ImageSegment::SegmentBytes(w, h, i), 65280);
                lines += li;
            }
            ASSERT_EQ(lines, h) << w << "x" << h;
            ASSERT_EQ((h - 1) / l0, n - 1u) << w << "x" << h;
        }
    }
}

// A very tall narrow picture where the first band count of the rule would
// leave a last band of L + 1 lines: the count grows by one instead.
TEST(Geometry, TallPictureGetsAnExtraBandRatherThanAnOversizedLastOne) {
    EXPECT_EQ(TRK8ImageSegment::SegmentLines(13, 65519, 0), 3854);
    EXPECT_EQ(TRK8ImageSegment::SegmentCount(13, 65519), 18);
    EXPECT_EQ(TRK8ImageSegment::SegmentLines(13, 65519, 17), 65519 - 17 * 3854);
}

TEST(Geometry, LineAddressCountsLinesAndColumns) {
    uint8_t block[100];
    EXPECT_EQ(TRK8ImageSegment::LineAddress(block, 12, 3, 5), block + 41);
}

} // namespace
