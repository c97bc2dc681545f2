// Display and DisplayDamage onto a device context on a plain image.

#include <gtest/gtest.h>

#include <QImage>

#include "ScreenFixture.h"
#include "SurfaceFixture.h"
#include "platform/DeviceContext.h"
#include "platform/Palette.h"
#include "surfaces/VelStd.h"

namespace {

// Checks what a surface sends to a device context when it is shown whole, in part or from its
// damage list, and what stays behind when that fails. A picture is written with Fill, shown
// through Display or DisplayDamage, and then compared in two places: the rectangles recorded in
// screen.Written and the pixels of the screen image. Pattern gives the pixel values, so a shift by
// one row or column shows up as a wrong colour. The failure tests also read the damage list and
// the segment locks after the exception.
uint8_t Pattern(int x, int y) {
    return static_cast<uint8_t>(x * 5 + y * 11);
}

TEST(Display, SpansTwoBandsInTwoTransfersFromTheBottomUp) {
    TTestSurface s(640, 480);
    s.Fill(Pattern);
    TScreen screen(640, 480);

    const int32_t lines = s->Display(screen.DC, {0, 0}, {10, 90, 30, 100});

    // Band 3 (lines 96..191) gives its top 4 lines first, below band 4's 6.
    EXPECT_EQ(screen.Written, (std::vector<TRect>{{0, 6, 20, 10}, {0, 0, 20, 6}}));
    EXPECT_EQ(lines, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(screen.At(x, y), TScreen::Colour(Pattern(10 + x, 90 + y))) << x << "," << y;
    // Just right of and just below the 20 by 10 target the screen must still hold the colour
    // TScreen filled it with.
    EXPECT_EQ(screen.At(20, 0), 0xFF123456u);
    EXPECT_EQ(screen.At(0, 10), 0xFF123456u);
    // The shared header describes the last band sent.
    EXPECT_EQ(s.Info().Header.Width, 640);
    EXPECT_EQ(s.Info().Header.Height, 96);
    EXPECT_EQ(s.Info().Header.ImageSize, 640u * 96u);
    EXPECT_FALSE(s.AnyLocked());
}

TEST(Display, WholeMultiBandSurfaceAtAnOffset) {
    TTestSurface s(300, 301); // bands of 151 and 150 lines, padded lines
    s.Fill(Pattern);
    TScreen screen(320, 320);
    EXPECT_EQ(s->Display(screen.DC, {7, 9}, s->GetBounds()), 301);
    for (int y = 0; y < 301; ++y)
        for (int x = 0; x < 300; x += 13)
            ASSERT_EQ(screen.At(7 + x, 9 + y), TScreen::Colour(Pattern(x, y))) << x << "," << y;
}

TEST(DisplayDamage, ShowsEachEntryAtTheOffsetAndEmptiesTheList) {
    TTestSurface s(40, 30);
    s.Fill(Pattern);
    TScreen screen(60, 50);
    s->AddDamage({2, 3, 6, 8});
    s->AddDamage({30, 20, 40, 30});
    s->DisplayDamage(screen.DC, {10, 5});
    // The offset is added to both corners: {2, 3, 6, 8} plus (10, 5) gives {12, 8, 16, 13}.
    EXPECT_EQ(screen.Written, (std::vector<TRect>{{12, 8, 16, 13}, {40, 25, 50, 35}}));
    EXPECT_EQ(screen.At(12, 8), TScreen::Colour(Pattern(2, 3)));
    EXPECT_EQ(screen.At(49, 34), TScreen::Colour(Pattern(39, 29)));
    EXPECT_EQ(screen.At(11, 8), 0xFF123456u);
    EXPECT_TRUE(DamageOf(*s).empty());
}

TEST(DisplayDamage, EmptyListOrDamageOutsideTransfersNothing) {
    TTestSurface s(40, 30);
    TScreen screen(60, 50);
    s->DisplayDamage(screen.DC, {0, 0});
    // The surface is 40 pixels wide, so this entry lies wholly to its right. It transfers nothing
    // but must still leave the list.
    s->AddDamage({50, 0, 60, 10});
    s->AddDamage({-9, -9, -1, -1});
    s->FillRect({0, 40, 10, 50}, 3); // reports an empty rectangle
    s->DisplayDamage(screen.DC, {0, 0});
    EXPECT_TRUE(screen.Written.empty());
    EXPECT_TRUE(DamageOf(*s).empty());
}

TEST(DisplayFailures, WithoutABitmapHeaderNothingIsTransferred) {
    TTestSurface s(40, 30);
    TScreen screen(60, 50);
    s->FBitmapInfo = nullptr;
    s->AddDamage({0, 0, 10, 10});
    try {
        s->DisplayDamage(screen.DC, {0, 0});
        FAIL() << "no exception";
    } catch (const RK8Exception& e) {
        EXPECT_STREQ(e.what(), "PBMInfo not initialized for Display");
    }
    EXPECT_TRUE(screen.Written.empty());
    EXPECT_EQ(DamageOf(*s).size(), 1u) << "the damage must survive a failed display";
}

TEST(DisplayFailures, ASegmentThatCannotBeLockedKeepsTheDamage) {
    // 640 x 480 with band 4 (the top lines) lacking its block.
    TRK8Image image;
    image.Define("broken", 640, 480);
    image.FSegments[4]->FreeBlock();
    TBitmapInfo info = MakePaletteIndexBitmapInfo();
    TRK8ImageData data;
    data.Setup(640, 480, 5, image.FSegments.data(), 0, false, &info);
    TScreen screen(640, 480);
    data.AddDamage({0, 90, 10, 100});
    try {
        data.DisplayDamage(screen.DC, {0, 0});
        FAIL() << "no exception";
    } catch (const RK8Exception& e) {
        EXPECT_STREQ(e.what(), "Segment Lock: segment buffer not allocated");
    }
    // Damage is shown where it lies: band 3's lines 96..99 reach the screen first.
    EXPECT_EQ(screen.Written, (std::vector<TRect>{{0, 96, 10, 100}})) << "band 3 went first";
    // The entry stays whole although band 3's part of it has been shown, so a later display covers
    // both bands again.
    EXPECT_EQ(DamageOf(data).size(), 1u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(image.FSegments[i]->FBits, nullptr) << "segment " << i << " left locked";
}

TEST(DisplayFailures, ABlockShorterThanItsBandIsNotRead) {
    TRK8Image image;
    image.Define("short", 64, 64);
    // A band of 64 by 64 pixels takes 4096 bytes, so a block of 100 must be refused before the
    // first transfer.
    image.FSegments[0]->Reallocate(100);
    TBitmapInfo info = MakePaletteIndexBitmapInfo();
    TRK8ImageData data;
    data.Setup(64, 64, 1, image.FSegments.data(), 0, false, &info);
    TScreen screen(64, 64);
    EXPECT_THROW(data.Display(screen.DC, {0, 0}, data.GetBounds()), RK8Exception);
    EXPECT_TRUE(screen.Written.empty());
    EXPECT_EQ(image.FSegments[0]->FBits, nullptr);
}

} // namespace
