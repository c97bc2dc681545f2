// Surfaces and device contexts of density 2: the callers' rectangles are view
// pixels, the pixels underneath are device pixels, and the two never mix.

#include <gtest/gtest.h>

#include <QImage>

#include "ScreenFixture.h"
#include "SurfaceFixture.h"
#include "platform/Density.h"
#include "platform/DeviceContext.h"
#include "platform/Palette.h"
#include "surfaces/VelStd.h"

namespace {

constexpr int K = 2;

// A surface of View x View view pixels at density 2, every stored pixel its own
// value, so that a copy that doubled view pixels or shifted by one shows.
struct TDenseSurface : TTestSurface {
    TDenseSurface(uint16_t W, uint16_t H, int Key = -1)
        : TTestSurface(static_cast<uint16_t>(W * K), static_cast<uint16_t>(H * K), Key) {
        (**this).SetDensity(K);
    }
};

// The stored (device) pixel; the fixture's At reads view pixels.
uint8_t Stored(TTestSurface& S, int X, int Y) {
    const uint8_t v = *S->StartLine(X, Y);
    S.UnlockAll();
    return v;
}

uint8_t Pattern(int x, int y) {
    return static_cast<uint8_t>(1 + (x * 7 + y * 13) % 250);
}

TEST(Density, RatiosChooseADensityAndRectanglesCrossOver) {
    struct Case {
        double ratio;
        int32_t density;
    };
    for (const Case& c : {Case{0.5, 1}, Case{1, 1}, Case{1.0000001, 1}, Case{1.25, 2}, Case{1.5, 2},
                          Case{1.75, 2}, Case{2, 2}, Case{2.5, 3}, Case{3, 3}, Case{4, 2},
                          Case{5, 3}, Case{6, 3}, Case{3.5, 3}, Case{8, 2}})
        EXPECT_EQ(DensityForRatio(c.ratio), c.density) << "ratio " << c.ratio;
    EXPECT_EQ(DeviceRect(TRect{1, 2, 3, 4}, 3), (TRect{3, 6, 9, 12}));
    // Covering rounds outwards, below zero too.
    EXPECT_EQ(ViewRectCovering(TRect{3, 6, 9, 13}, 2), (TRect{1, 3, 5, 7}));
    EXPECT_EQ(ViewRectCovering(TRect{-3, -4, -1, 0}, 2), (TRect{-2, -2, 0, 0}));
    EXPECT_THROW(SetDrawingDensity(4), std::invalid_argument);
    EXPECT_THROW(SetDrawingDensity(0), std::invalid_argument);
}

TEST(Density, FillAndCopyTakeViewPixelsAndMoveEveryDevicePixel) {
    TDenseSurface source(20, 10), target(30, 30);
    source.Fill(Pattern);
    target.Fill([](int, int) { return uint8_t(0); });
    EXPECT_EQ(target->GetBounds(), (TRect{0, 0, 30, 30}));

    target->DrawImage({5, 7}, *source, {2, 3, 12, 8});
    EXPECT_EQ(target->FDamage.First()->FRect, (TRect{5, 7, 15, 12})) << "damage in view pixels";
    int wrong = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 14 && y < 24;
            const uint8_t want = inside ? Pattern(x - 10 + 4, y - 14 + 6) : 0;
            wrong += Stored(target, x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
    // A view pixel reads as its top-left device pixel.
    EXPECT_EQ(source->GetPixel({3, 2}), Pattern(6, 4));
    source.UnlockAll();

    target.Settle();
    target->FillRect({1, 1, 3, 2}, 9);
    EXPECT_EQ(Stored(target, 2, 2), 9);
    EXPECT_EQ(Stored(target, 5, 3), 9);
    EXPECT_EQ(Stored(target, 6, 3), 0);
    EXPECT_EQ(Stored(target, 2, 4), 0);
    // Clipped to the view bounds, not to the device size.
    target->FillRect({28, 28, 40, 40}, 4);
    EXPECT_EQ(Stored(target, 59, 59), 4);
}

TEST(Density, SurfacesOfDifferentDensitiesDoNotMix) {
    TDenseSurface dense(10, 10);
    TTestSurface single(10, 10);
    dense.Fill([](int, int) { return uint8_t(1); });
    single.Fill([](int, int) { return uint8_t(2); });
    try {
        dense->DrawImage({0, 0}, *single, single->GetBounds());
        FAIL() << "a 1x picture drawn onto a 2x surface";
    } catch (const RK8Exception& e) {
        EXPECT_STREQ(e.what(), "DrawImage: surfaces of different densities");
    }
    EXPECT_EQ(dense.At(0, 0), 1) << "nothing drawn";
    EXPECT_THROW(dense->SetDensity(4), RK8Exception);
}

// A screen of density 2 on a plain image: every index its own colour.
struct TDenseScreen : TScreen {
    explicit TDenseScreen(int32_t Density = K) : TScreen(60 * K, 40 * K, Density) {}
};

TEST(Density, DisplayPutsDevicePixelsAtTwiceTheViewPlaceAndReportsViewPixels) {
    TDenseSurface s(20, 20);
    s.Fill(Pattern);
    TDenseScreen screen;
    s->Display(screen.DC, {7, 3}, {2, 4, 12, 9});
    EXPECT_EQ(screen.Written, (std::vector<TRect>{{7, 3, 17, 8}}));
    int wrong = 0;
    for (int y = 0; y < 40 * K; ++y)
        for (int x = 0; x < 60 * K; ++x) {
            const bool inside = x >= 14 && x < 34 && y >= 6 && y < 16;
            const uint32_t want =
                inside ? TDenseScreen::Colour(Pattern(x - 14 + 4, y - 6 + 8)) : 0xFF123456u;
            wrong += screen.Image.pixel(x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(screen.DC.GetClipBox(), (TRect{0, 0, 60, 40}));
}

TEST(Density, APaintClipsToTheViewRectangleInDevicePixels) {
    TDenseSurface s(20, 20);
    s.Fill(Pattern);
    TDenseScreen screen;
    {
        TPaintScope paint(screen.DC, TRect{3, 3, 5, 4});
        EXPECT_EQ(screen.DC.GetClipBox(), (TRect{3, 3, 5, 4}));
        EXPECT_EQ(screen.DC.DeviceClipBox(), (TRect{6, 6, 10, 8}));
        s->Display(screen.DC, {0, 0}, s->GetBounds());
        EXPECT_TRUE(screen.Written.empty()) << "no repaint asked for inside a paint";
    }
    int written = 0;
    for (int y = 0; y < 40 * K; ++y)
        for (int x = 0; x < 60 * K; ++x)
            written += screen.Image.pixel(x, y) != 0xFF123456u;
    EXPECT_EQ(written, 4 * 2);
}

// What a paint's clip box cut off a transfer is asked for again once the paint
// is over: a handler that shows changes made before the paint (the status
// line, say) would otherwise leave the screen without them.
TEST(Density, WhatAPaintCutOffIsRepaintedAfterIt) {
    const struct {
        const char* Name;
        TRect Shown;
        std::vector<TRect> Asked;
    } cases[] = {
        {"inside the clip", {4, 4, 8, 6}, {}},
        {"across the clip", {0, 4, 12, 6}, {{0, 4, 12, 6}}},
        {"outside the clip", {12, 12, 16, 14}, {{12, 12, 16, 14}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDenseSurface s(20, 20);
        s.Fill(Pattern);
        TDenseScreen screen;
        {
            TPaintScope paint(screen.DC, TRect{3, 3, 10, 8});
            s->Display(screen.DC, {c.Shown.Left, c.Shown.Top}, c.Shown);
            EXPECT_TRUE(screen.Written.empty());
        }
        EXPECT_EQ(screen.Written, c.Asked);
    }
}

TEST(Density, ADeviceContextOfAnotherDensityIsRefused) {
    TDenseSurface s(10, 10);
    TDenseScreen single(1);
    try {
        s->Display(single.DC, {0, 0}, s->GetBounds());
        FAIL() << "a 2x surface shown on a 1x context";
    } catch (const RK8Exception& e) {
        EXPECT_STREQ(e.what(), "Display: device context of another density");
    }
    EXPECT_EQ(single.Image.pixel(0, 0), 0xFF123456u);
    QImage image(4, 4, QImage::Format_RGB32);
    EXPECT_THROW(TDeviceContext(image, {}, 4), std::invalid_argument);
}

} // namespace
