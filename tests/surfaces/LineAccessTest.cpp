// Line access, rectangle normalisation, fills and the failures of the
// surface, on surfaces of one band and of several.

#include <gtest/gtest.h>

#include "SurfaceFixture.h"
#include "surfaces/VelStd.h"

namespace {

// Checks how surface coordinates turn into addresses, how rectangles are ordered and clipped, and
// which bands stay locked afterwards. Lines are stored bottom-up in bands, band 0 holding the
// lowest lines, so the tests compare StartLine, the stepping calls and SegmentRect against that
// layout. A call that reaches a pixel locks its band and leaves it locked until an unlock or a
// step into the next band. MessageOf runs a call and returns the text of its RK8Exception, or "no
// exception"; an exception of another type passes through and fails the test.
template <typename F> std::string MessageOf(F&& Call) {
    try {
        Call();
    } catch (const RK8Exception& e) {
        return e.what();
    }
    return "no exception";
}

TEST(LineAccess, AddressesFollowBottomUpRowsOfPaddedLines) {
    TTestSurface s(10, 5);
    EXPECT_EQ(s->FLineWidth, 12);
    uint8_t* base = s.Image().FSegments[0]->Lock();
    EXPECT_EQ(s->StartLine(0, 4), base);
    EXPECT_EQ(s->StartLine(0, 0), base + 48);
    EXPECT_EQ(s->StartLine(3, 2), base + 27);
}

TEST(LineAccess, CoordinatesOutsideTheSurfaceFail) {
    TTestSurface s(20, 10);
    struct Case {
        int X, Y;
    };
    // Each case breaks one limit. Right and bottom are exclusive: 20 and 10 fail, while (19, 9) is
    // accepted at the end.
    for (Case c : {Case{20, 0}, Case{0, -1}, Case{-1, 0}, Case{0, 10}}) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        EXPECT_EQ(MessageOf([&] { s->StartLine(c.X, c.Y); }),
                  "StartLine: co-ordinates outside drawing area");
        EXPECT_EQ(MessageOf([&] { s->UnlockSegment(c.X, c.Y); }),
                  "UnlockSegment: co-ordinates outside drawing area");
        // GetPixel finds its address through StartLine, so the error carries that name.
        EXPECT_EQ(MessageOf([&] {
                      s->GetPixel({c.X, c.Y});
                  }),
                  "StartLine: co-ordinates outside drawing area");
    }
    EXPECT_NO_THROW(s->StartLine(19, 9));
}

TEST(LineAccess, SteppingPastAnEdgeFailsAndStillMovesY) {
    TTestSurface s(20, 10);
    int y = 9;
    uint8_t* a = s->StartLine(3, y);
    EXPECT_EQ(MessageOf([&] { s->NextStartLine(a, 3, y); }),
              "NextStartLine: co-ordinates outside drawing area");
    // The step changes the caller's y before it checks the range, so after the exception y is one
    // past the edge and must be reset before it is used again.
    EXPECT_EQ(y, 10);
    y = 0;
    a = s->StartLine(3, y);
    EXPECT_EQ(MessageOf([&] { s->PrevStartLine(a, 3, y); }),
              "PrevStartLine: co-ordinates outside drawing area");
    EXPECT_EQ(y, -1);
    y = 4;
    EXPECT_EQ(MessageOf([&] { s->NextStartLine(a, 20, y); }),
              "NextStartLine: co-ordinates outside drawing area");
}

// 640 x 480 has five bands of 96 lines; 300 x 300 two of 150 (with padding).
class SegmentStepping : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SegmentStepping, GivesTheAddressesOfStartLineAndReleasesPassedBands) {
    const int w = GetParam().first;
    const int h = GetParam().second;
    TTestSurface s(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
    // With a single band the loops below would never cross a boundary and would prove nothing
    // about unlocking.
    ASSERT_GT(s->FSegmentCount, 1);
    const TRect band0 = s->SegmentRect(0);
    const int lines = band0.Bottom - band0.Top;
    // Counts lines from the bottom to find the band: for 480 lines, y = 384 gives 95 / 96 = 0 and
    // y = 383 gives 96 / 96 = 1.
    auto segmentOf = [&](int y) { return s->FSegments[(h - 1 - y) / lines].get(); };
    const int x = w - 1;
    int y = 0;
    uint8_t* a = s->StartLine(x, y);
    int crossings = 0;
    while (y + 1 < h) {
        TRK8ImageSegment* before = segmentOf(y);
        a = s->NextStartLine(a, x, y);
        if (before != segmentOf(y)) {
            ++crossings;
            // StartLine has been called for many lines of this band, yet the one step out of it
            // must release it.
            EXPECT_EQ(before->FBits, nullptr) << "band above line " << y << " stays locked";
        }
        // The comparison call also locks the band of line y, so it has to come after the check of
        // the band just left.
        ASSERT_EQ(a, s->StartLine(x, y)) << "down to line " << y;
    }
    EXPECT_EQ(crossings, s->FSegmentCount - 1);
    while (y > 0) {
        TRK8ImageSegment* before = segmentOf(y);
        a = s->PrevStartLine(a, x, y);
        if (before != segmentOf(y)) {
            EXPECT_EQ(before->FBits, nullptr) << "band below line " << y << " stays locked";
        }
        ASSERT_EQ(a, s->StartLine(x, y)) << "up to line " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, SegmentStepping,
                         testing::Values(std::pair{640, 480}, std::pair{300, 300}));

TEST(ClampRect, OrdersEdgesAndClampsToTheSurfaceOnly) {
    TTestSurface s(20, 20);
    struct Case {
        TRect In, Out;
    } cases[] = {
        {{30, 8, 10, -4}, {10, 0, 20, 8}},
        {{-10, 0, -5, 5}, {0, 0, -5, 5}}, // wholly outside: empty, inverted
        {{2, 3, 4, 5}, {2, 3, 4, 5}},
        {{25, 25, 30, 30}, {25, 25, 20, 20}},
    };
    for (auto& c : cases) {
        TRect r = c.In;
        s->ClampRect(r);
        EXPECT_EQ(r, c.Out);
    }
}

TEST(ClipToDrawArea, IntersectsWithTheClipRectangle) {
    TTestSurface s(20, 20);
    s->FClipRect = {5, 5, 10, 10};
    TRect r{0, 0, 8, 30};
    s->ClipToDrawArea(r);
    EXPECT_EQ(r, (TRect{5, 5, 8, 10}));
    r = {12, 0, 15, 4};
    s->ClipToDrawArea(r);
    // Without any overlap the result is the zero rectangle, not an inverted one as from ClampRect.
    EXPECT_EQ(r, TRect{});
    s->ResetClipRect();
    EXPECT_EQ(s->FClipRect, s->GetBounds());
}

TEST(SegmentRect, BandsCoverTheSurfaceFromTheBottom) {
    TTestSurface s(640, 480);
    ASSERT_EQ(s->FSegmentCount, 5);
    EXPECT_EQ(s->SegmentRect(0), (TRect{0, 384, 640, 480}));
    EXPECT_EQ(s->SegmentRect(3), (TRect{0, 96, 640, 192}));
    EXPECT_EQ(s->SegmentRect(4), (TRect{0, 0, 640, 96}));
    EXPECT_EQ(s->SegmentRect(5), TRect{});
    EXPECT_EQ(s->SegmentRect(-1), TRect{});

    TTestSurface odd(300, 301); // the top band is shorter
    int covered = 0;
    for (int i = 0; i < odd->FSegmentCount; ++i) {
        TRect r = odd->SegmentRect(i);
        // Each band must end exactly where the one below it began, which rules out gaps and
        // overlaps.
        EXPECT_EQ(r.Bottom, odd->FHeight - covered);
        covered += r.Bottom - r.Top;
    }
    EXPECT_EQ(covered, 301);
}

TEST(FillRect, FillsTheClippedAreaAndReportsIt) {
    TTestSurface s(TRows{"......", "......", "......", "......"});
    s->FClipRect = {0, 0, 5, 4};
    // Ordering gives {-2, 1, 3, 3} and clipping {0, 1, 3, 3}: columns 0 to 2 of rows 1 and 2.
    s->FillRect({3, 1, -2, 3}, 7); // edges out of order, clipped at the left
    EXPECT_EQ(s.Rows(), (TRows{"......", "777...", "777...", "......"}));
    // The clip rectangle ends at column 5, so of columns 4 to 8 only column 4 is filled, and row
    // -1 is dropped.
    s->FillRect({4, -1, 9, 2}, 9);
    EXPECT_EQ(s.Rows(), (TRows{"....9.", "777.9.", "777...", "......"}));
}

TEST(FillRect, WhollyOutsideChangesNoPixel) {
    TTestSurface s(TRows{"1234", "5678"});
    s->FillRect({4, 0, 8, 2}, 9);
    s->FillRect({-5, -5, 0, 0}, 9);
    EXPECT_EQ(s.Rows(), (TRows{"1234", "5678"}));
    // A fill outside may still record damage, but then only empty rectangles.
    for (const TRect& r : DamageOf(*s))
        EXPECT_TRUE(IsRectEmpty(r));
}

TEST(FillRect, CrossesBands) {
    TTestSurface s(640, 480);
    s.Fill([](int, int) { return 0; });
    s->FillRect({100, 90, 102, 390}, 5); // bands 4 to 0
    EXPECT_EQ(s.At(100, 89), 0);
    // The pairs 95/96, 191/192 and 383/384 lie on either side of a band boundary, and 389 is the
    // last line filled.
    for (int y : {90, 95, 96, 191, 192, 383, 384, 389})
        EXPECT_EQ(s.At(101, y), 5) << y;
    EXPECT_EQ(s.At(101, 390), 0);
    EXPECT_EQ(s.At(102, 200), 0);
}

TEST(TransparentKey, IsTheIndexOnlyWhenInForce) {
    // Index 0 is a valid key, so having no key needs a value outside 0 to 255.
    EXPECT_EQ(TTestSurface(4, 4)->TransparentKey(), -1);
    EXPECT_EQ(TTestSurface(4, 4, 0)->TransparentKey(), 0);
    EXPECT_EQ(TTestSurface(4, 4, 255)->TransparentKey(), 255);
}

// A segment table whose segments are hand-made, for the lock failures.
struct TBrokenSurface {
    std::unique_ptr<TRK8ImageSegment> Table[1] = {std::make_unique<TRK8ImageSegment>(nullptr, 0)};
    // Refers into Table, which must therefore be declared first.
    TRK8ImageSegment& Segment = *Table[0];
    TBitmapInfo Info = MakePaletteIndexBitmapInfo();
    TRK8ImageData Data;
    TBrokenSurface(uint16_t W, uint16_t H) { Data.Setup(W, H, 1, Table, 0, false, &Info); }
};

TEST(LineAccessFailures, LockFailuresBecomeTheSurfacesOwnError) {
    {
        TBrokenSurface noBlock(8, 8); // a segment without a block
        EXPECT_EQ(MessageOf([&] { noBlock.Data.StartLine(0, 0); }), "StartLine: Lock failed");
    }
    {
        TBrokenSurface shortBlock(8, 8); // 60 of its 64 bytes
        shortBlock.Segment.Allocate(60, mbMovable);
        EXPECT_EQ(MessageOf([&] { shortBlock.Data.StartLine(0, 7); }), "StartLine: Lock failed");
        EXPECT_EQ(MessageOf([&] {
                      shortBlock.Data.FillRect({0, 0, 8, 8}, 1);
                  }),
                  "StartLine: Lock failed");
        EXPECT_TRUE(shortBlock.Data.FDamage.First() == nullptr) << "a failed fill records damage";
    }
    {
        // One segment where the band geometry needs five: lines above the
        // first band map to segments the table does not have.
        TBrokenSurface tooFew(640, 480);
        tooFew.Segment.Allocate(TRK8ImageSegment::SegmentBytes(640, 480, 0), mbMovable);
        EXPECT_NO_THROW(tooFew.Data.StartLine(0, 479));
        EXPECT_EQ(MessageOf([&] { tooFew.Data.StartLine(0, 0); }), "StartLine: Lock failed");
        EXPECT_EQ(MessageOf([&] { tooFew.Data.UnlockSegment(0, 0); }),
                  "UnlockSegment: Unlock failed");
        tooFew.Segment.Unlock();
    }
}

TEST(Locking, FillAndGetPixelLeaveTheirSegmentLocked) {
    TTestSurface s(8, 8);
    s->FillRect({0, 0, 8, 8}, 3);
    EXPECT_TRUE(s.AnyLocked());
    // One unlock is enough to release the band, and the pixels written before it are still there
    // for GetPixel.
    s->UnlockSegment(0, 0);
    EXPECT_FALSE(s.AnyLocked());
    EXPECT_EQ(s->GetPixel({7, 7}), 3);
    EXPECT_TRUE(s.AnyLocked());
}

} // namespace
