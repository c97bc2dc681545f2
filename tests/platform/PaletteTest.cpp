// Palettes, the display description and palette selection on a context.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "platform/DeviceContext.h"
#include "platform/DisplayInfo.h"
#include "platform/Palette.h"

namespace {

TEST(SystemPalette, HoldsTheTwentyStandardColoursAtBothEnds) {
    // Besides the ten colours at either end, entries 10 and 245 are checked as the borders of the
    // range between, which starts out black.
    struct Case {
        int Index;
        uint8_t R, G, B;
    } cases[] = {
        {0, 0, 0, 0},         {1, 128, 0, 0},     {2, 0, 128, 0},       {3, 128, 128, 0},
        {4, 0, 0, 128},       {5, 128, 0, 128},   {6, 0, 128, 128},     {7, 192, 192, 192},
        {8, 192, 220, 192},   {9, 166, 202, 240}, {246, 255, 251, 240}, {247, 160, 160, 164},
        {248, 128, 128, 128}, {249, 255, 0, 0},   {250, 0, 255, 0},     {251, 255, 255, 0},
        {252, 0, 0, 255},     {253, 255, 0, 255}, {254, 0, 255, 255},   {255, 255, 255, 255},
        {10, 0, 0, 0},        {245, 0, 0, 0},
    };
    const TPaletteEntries& system = StaticColourDisplay().SystemPalette;
    for (const Case& c : cases)
        EXPECT_EQ(system[c.Index], (TPaletteEntry{c.R, c.G, c.B, 0})) << c.Index;
}

TEST(DisplayInfo, DescribesBothKindsOfDisplay) {
    const TDisplayInfo palette = StaticColourDisplay();
    EXPECT_TRUE(palette.HasPalette());
    EXPECT_TRUE(palette.StaticColours);
    EXPECT_EQ(palette.NumColors, 20);
    EXPECT_EQ(palette.ColourDepth(), 8);

    const TDisplayInfo trueColour = TrueColourDisplay(32);
    EXPECT_FALSE(trueColour.HasPalette());
    EXPECT_FALSE(trueColour.StaticColours);
    // A display without a palette reports -1 colours, so the count is no measure of its depth.
    EXPECT_EQ(trueColour.NumColors, -1);
    EXPECT_EQ(trueColour.ColourDepth(), 32);

    // A null screen must give a usable true colour description.
    EXPECT_FALSE(ReadScreenDisplay(nullptr).HasPalette());
}

TEST(DisplayInfo, OverridesNestAndRestore) {
    // Remembered rather than assumed, as the depth depends on where the test runs. The scopes then
    // undo one override at a time: 16 bits inside, 8 after the inner one ends, and this value
    // last.
    const int32_t depth = CurrentDisplay().ColourDepth();
    {
        TDisplayOverride outer(StaticColourDisplay());
        EXPECT_TRUE(CurrentDisplay().StaticColours);
        {
            TDisplayOverride inner(TrueColourDisplay(16));
            EXPECT_EQ(CurrentDisplay().ColourDepth(), 16);
        }
        EXPECT_EQ(CurrentDisplay().ColourDepth(), 8);
    }
    EXPECT_EQ(CurrentDisplay().ColourDepth(), depth);
}

TEST(DisplayInfo, ReadsTheScreenOnceAGuiApplicationExists) {
    // An application object left by another test in the process would make the check of the
    // fallback below meaningless.
    ASSERT_EQ(QCoreApplication::instance(), nullptr) << "run this test in a process of its own";
    // Asking before the application exists must not fix the answer: the same call has to give the
    // real screen's depth afterwards.
    EXPECT_EQ(CurrentDisplay().ColourDepth(), 24) << "no application: true colour";
    // QGuiApplication keeps a reference to argc and uses argv while it lives, so both are locals
    // that outlast it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    EXPECT_EQ(CurrentDisplay().ColourDepth(), QGuiApplication::primaryScreen()->depth());
}

TEST(CreatePalette, RefusesEmptyAndOversizedTables) {
    // One more than the largest table allowed, so that 257 entries really exist when the size is
    // refused.
    TPaletteEntry entries[257] = {};
    EXPECT_EQ(CreatePalette(entries, 0), nullptr);
    EXPECT_EQ(CreatePalette(entries, 257), nullptr);
    EXPECT_EQ(CreatePalette(nullptr, 4), nullptr);
    TPalette* p = CreatePalette(entries, 256);
    ASSERT_NE(p, nullptr);
    DeleteObject(p);
    // Deleting null must be harmless.
    DeleteObject(nullptr);
}

TEST(CreatePalette, IndicesPastTheEntriesShowEntryZero) {
    TPaletteEntry entries[2] = {{10, 20, 30, 0}, {40, 50, 60, PC_NOCOLLAPSE}};
    TPalette* p = CreatePalette(entries, 2);
    EXPECT_EQ(p->Count(), 2);
    // Pixels are opaque 0xAARRGGBB: 40, 50, 60 are 0x28, 0x32, 0x3C. The entry's flag does not
    // show in them. Index 2 is the first past the two entries and falls back to 10, 20, 30.
    EXPECT_EQ(p->Pixels()[1], 0xFF28323Cu);
    EXPECT_EQ(p->Pixels()[2], 0xFF0A141Eu);
    EXPECT_EQ(p->Pixels()[255], 0xFF0A141Eu);
    DeleteObject(p);
}

// A context on a small image and a full palette of 256 entries, not yet selected, so tests choose
// when and how to select it.
struct TContextFixture : testing::Test {
    QImage Image{8, 8, QImage::Format_RGB32};
    TDeviceContext DC{Image};
    TPaletteEntries Entries;
    TPalette* Palette = nullptr;
    void SetUp() override {
        // Three different formulas per channel, so swapped channels or a shifted index show up in
        // a comparison.
        for (int i = 0; i < 256; ++i)
            Entries[i] = {uint8_t(i), uint8_t(i ^ 0x55), uint8_t(255 - i), PC_NOCOLLAPSE};
        Palette = CreatePalette(Entries.data(), 256);
    }
    void TearDown() override {
        // Deselected first, since a test may end with the palette still in the context.
        DC.SelectPalette(nullptr, false);
        DeleteObject(Palette);
    }
};

TEST_F(TContextFixture, SelectPaletteReturnsTheOneBefore) {
    EXPECT_EQ(DC.SelectPalette(Palette, false), nullptr);
    EXPECT_EQ(DC.SelectedPalette(), Palette);
    EXPECT_FALSE(DC.BackgroundPalette());
    // Selecting null returns the previous palette and puts the default one in its place; the
    // second argument sets the background flag independently of that.
    EXPECT_EQ(DC.SelectPalette(nullptr, true), Palette);
    EXPECT_TRUE(DC.BackgroundPalette());
    // The default palette shows the standard colours.
    EXPECT_EQ(DC.PalettePixels()[249], 0xFFFF0000u);
}

TEST_F(TContextFixture, RealizeChangesOnlyAPaletteDisplaysFreeEntries) {
    DC.SelectPalette(Palette, false);
    {
        TDisplayOverride trueColour(TrueColourDisplay());
        EXPECT_EQ(DC.RealizePalette(), 0u);
    }
    // Stays in force to the end of the test, because realizing writes into the current display's
    // system palette, which is read back below.
    TDisplayOverride palette(StaticColourDisplay());
    // The background flag belongs to the selection, so switching between background and foreground
    // takes a new SelectPalette.
    DC.SelectPalette(Palette, true);
    EXPECT_EQ(DC.RealizePalette(), 0u) << "a background palette takes no entries";
    DC.SelectPalette(Palette, false);
    // The free entries run from 10 to 245, which is 245 - 10 + 1 = 236. A second call finds them
    // in place and changes none.
    EXPECT_EQ(DC.RealizePalette(), 236u);
    EXPECT_EQ(DC.RealizePalette(), 0u) << "realised already";
    const TPaletteEntries& system = CurrentDisplay().SystemPalette;
    // The colour is taken over but the flag is cleared: the palette's entry has PC_NOCOLLAPSE, the
    // system's has 0. Entries 9 and 246 next to the free range must keep their standard colours.
    EXPECT_EQ(system[10], (TPaletteEntry{10, 10 ^ 0x55, 245, 0}));
    EXPECT_EQ(system[245], (TPaletteEntry{245, 245 ^ 0x55, 10, 0}));
    EXPECT_EQ(system[9], StandardSystemPalette()[9]);
    EXPECT_EQ(system[246], StandardSystemPalette()[246]);
}

TEST(DeviceContext, RefusesImagesThatAreNotThirtyTwoBit) {
    QImage indexed(4, 4, QImage::Format_Indexed8);
    // Braces are needed: with parentheses the statement would declare a variable named indexed
    // instead of building a context from the image.
    EXPECT_THROW(TDeviceContext{indexed}, std::invalid_argument);
    QImage argb(4, 4, QImage::Format_ARGB32_Premultiplied);
    EXPECT_NO_THROW(TDeviceContext{argb});
}

TEST(DeviceContext, ClipBoxIsTheRepaintedAreaOnlyDuringAPaint) {
    QImage image(20, 10, QImage::Format_RGB32);
    TDeviceContext dc(image);
    EXPECT_EQ(dc.GetClipBox(), (TRect{0, 0, 20, 10}));
    {
        // The paint area reaches past the 20 x 10 image, so right and bottom are cut from 40 to 20
        // and 10.
        TPaintScope paint(dc, {15, 5, 40, 40});
        EXPECT_EQ(dc.GetClipBox(), (TRect{15, 5, 20, 10}));
    }
    // The context refers to the image object and asks its size anew, so assigning a larger image
    // is enough to change the clip box.
    image = QImage(30, 30, QImage::Format_RGB32); // a widget resized
    EXPECT_EQ(dc.GetClipBox(), (TRect{0, 0, 30, 30}));
}

} // namespace
