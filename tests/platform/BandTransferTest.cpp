// The band transfer: bottom-up 8-bit bands through the colour table and the
// selected palette into a 32-bit image, clipped to the image, the clip box
// and the band.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>

#include "platform/BandTransfer.h"
#include "platform/DeviceContext.h"
#include "platform/Palette.h"

namespace {

// Opaque blue of 255. The test palette's blues are i * 2 cut to a byte and so even, which means no
// palette colour can be mistaken for an unwritten pixel.
constexpr uint32_t Blank = 0xFF0000FFu;

// A band whose lines are given from the top, as they appear; stored bottom-up
// in a block of exactly its size, so any overread shows under the sanitizer.
struct TBand {
    // Starts with a colour table that maps each index to itself; a test may change it before the
    // transfer.
    TBitmapInfo Info = MakePaletteIndexBitmapInfo();
    std::unique_ptr<uint8_t[]> Bits;
    TBand(const std::vector<std::vector<uint8_t>>& TopDown) {
        const int w = int(TopDown[0].size()), h = int(TopDown.size());
        const int stride = BitmapStride(w);
        Info.Header.Width = w;
        Info.Header.Height = h;
        Bits = std::make_unique<uint8_t[]>(size_t(stride) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Bits[size_t(h - 1 - y) * stride + x] = TopDown[y][x];
    }
};

// A small image with a context on it, a palette whose red channel equals the index, and a record
// of the areas reported as written. Tests draw with Transfer and read the result back with
// Indices.
struct BandTransfer : testing::Test {
    QImage Image{6, 5, QImage::Format_RGB32};
    // Declared before DC because members are built in order of declaration and the context's
    // callback appends to this list.
    std::vector<TRect> Written;
    TDeviceContext DC{Image, [this](const TRect& r) { Written.push_back(r); }};
    TPalette* Palette = nullptr;
    // 3 x 2, top line 4 5 6, bottom line 1 2 3.
    TBand Band{{{4, 5, 6}, {1, 2, 3}}};

    void SetUp() override {
        Image.fill(Blank);
        TPaletteEntry entries[256];
        // Red carries the index, which lets Indices turn a pixel back into it. Blue wraps past
        // index 127.
        for (int i = 0; i < 256; ++i)
            entries[i] = {uint8_t(i), 0, uint8_t(i * 2), 0};
        Palette = CreatePalette(entries, 256);
        DC.SelectPalette(Palette, false);
    }
    void TearDown() override {
        // The palette is deselected before it is deleted, so the context is not left pointing at a
        // freed object.
        DC.SelectPalette(nullptr, false);
        DeleteObject(Palette);
    }
    // Repeats the formula of SetUp; the two must change together.
    static uint32_t Colour(int i) { return qRgb(i, 0, uint8_t(i * 2)); }
    // The image as rows of palette indices (0 where nothing was written).
    std::vector<std::vector<int>> Indices() const {
        std::vector<std::vector<int>> rows(Image.height(), std::vector<int>(Image.width()));
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x) {
                // Index 0 would read the same as an untouched pixel, so the bands checked this way
                // use 1 to 6.
                const QRgb p = Image.pixel(x, y);
                rows[y][x] = p == Blank ? 0 : qRed(p);
            }
        return rows;
    }
    int32_t Transfer(int DX, int DY, int W, int H, int SX, int SY) {
        return TransferBand(DC, DX, DY, W, H, SX, SY, Band.Bits.get(), Band.Info);
    }
};

using TIndices = std::vector<std::vector<int>>;

TEST_F(BandTransfer, DrawsTheBandUprightAtThePlace) {
    // The result is the number of lines drawn. Right and bottom of the reported area are
    // exclusive: 3 x 2 pixels at (1, 2) give {1, 2, 4, 4}.
    EXPECT_EQ(Transfer(1, 2, 3, 2, 0, 0), 2);
    EXPECT_EQ(Indices(), (TIndices{{0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 4, 5, 6, 0, 0},
                                   {0, 1, 2, 3, 0, 0},
                                   {0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(Written, (std::vector<TRect>{{1, 2, 4, 4}}));
}

TEST_F(BandTransfer, SourceLinesCountFromTheBottom) {
    EXPECT_EQ(Transfer(0, 0, 2, 1, 1, 1), 1); // the top line, columns 1 and 2
    EXPECT_EQ(Transfer(4, 4, 1, 1, 0, 0), 1); // bottom-left pixel
    EXPECT_EQ(Indices(), (TIndices{{5, 6, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 1, 0}}));
}

TEST_F(BandTransfer, GoesThroughTheColourTableIntoTheSelectedPalette) {
    // Shifts the table by 10, so a missed lookup shows: band pixel 1, at the bottom left, must get
    // the colour of entry 11, and pixel 5 that of entry 15.
    for (int i = 0; i < 256; ++i)
        Band.Info.Colours[i] = uint16_t(i + 10);
    Band.Info.Colours[6] = 300; // past the palette: entry 0
    Transfer(0, 0, 3, 2, 0, 0);
    EXPECT_EQ(Image.pixel(0, 1), Colour(11));
    EXPECT_EQ(Image.pixel(1, 0), Colour(15));
    EXPECT_EQ(Image.pixel(2, 0), Colour(0));
}

TEST_F(BandTransfer, IsClippedToTheImageTheBandAndThePaintArea) {
    // Where a transfer goes, how large it is and where in the band it starts.
    struct Place {
        // DX and DY count from the image's top left, whereas SY counts lines from the band's
        // bottom.
        int DX, DY, W, H, SX, SY;
    };
    struct Case {
        const char* Name;
        Place At;
        TRect Paint; // empty: no paint in progress
        int32_t Lines;
        TIndices Expected;
    } cases[] = {
        {"PastTheTopLeft",
         {-1, -1, 3, 2, 0, 0},
         {},
         1,
         {{2, 3, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0}}},
        {"PastTheBottomRight",
         {4, 4, 3, 2, 0, 0},
         {},
         1,
         {{0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 4, 5}}},
        {"SourceWiderAndTallerThanTheBand",
         {0, 0, 5, 4, 1, 0},
         {},
         2,
         {{0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {5, 6, 0, 0, 0, 0},
          {2, 3, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0}}},
        {"SourceLeftOfTheBand",
         {0, 0, 3, 2, -2, 0},
         {},
         2,
         {{0, 0, 4, 0, 0, 0},
          {0, 0, 1, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0}}},
        {"ByThePaintArea",
         {0, 0, 3, 2, 0, 0},
         {1, 1, 6, 5},
         1,
         {{0, 0, 0, 0, 0, 0},
          {0, 2, 3, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0}}},
        {"WhollyOutside", {6, 0, 3, 2, 0, 0}, {}, 0, TIndices(5, std::vector<int>(6))},
        {"SourceWhollyOutsideTheBand", {0, 0, 3, 2, 3, 0}, {}, 0, TIndices(5, std::vector<int>(6))},
        {"FarCoordinates",
         {INT_MAX - 1, INT_MIN + 1, INT_MAX, INT_MAX, INT_MIN, INT_MAX},
         {},
         0,
         TIndices(5, std::vector<int>(6))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share the image and the record, so both are reset for each one.
        Image.fill(Blank);
        Written.clear();
        // Optional, so that a paint starts just for the cases that name an area and can be ended
        // by hand before the checks.
        std::optional<TPaintScope> paint;
        if (!IsRectEmpty(c.Paint))
            paint.emplace(DC, c.Paint);
        const int32_t lines = Transfer(c.At.DX, c.At.DY, c.At.W, c.At.H, c.At.SX, c.At.SY);
        // Must be sampled before the paint ends, because the report of what was cut off arrives as
        // the scope closes and would then look like one made during the paint.
        const bool askedInsidePaint = paint && !Written.empty();
        paint.reset();
        EXPECT_EQ(lines, c.Lines);
        EXPECT_EQ(Indices(), c.Expected);
        EXPECT_FALSE(askedInsidePaint) << "no repaint asked inside a paint";
        // After a paint that cut the transfer short, the area reported is the whole target, {0, 0,
        // 3, 2}, not merely the missing pixels.
        if (!IsRectEmpty(c.Paint))
            EXPECT_EQ(Written, (std::vector<TRect>{{0, 0, 3, 2}})) << "what the paint cut off";
        else if (c.Lines == 0)
            EXPECT_TRUE(Written.empty()) << "no repaint asked for nothing";
        else
            EXPECT_EQ(Written.size(), 1u);
    }
}

TEST_F(BandTransfer, RefusesWhatItCannotRead) {
    struct Case {
        const char* Name;
        // Changes one header field that makes the band unreadable for the transfer; the lambdas
        // capture nothing and so convert to plain function pointers.
        void (*Spoil)(TBitmapInfoHeader&);
    } cases[] = {
        {"FourBits", [](TBitmapInfoHeader& h) { h.BitCount = 4; }},
        {"Compressed", [](TBitmapInfoHeader& h) { h.Compression = 1; }},
        {"TopDown", [](TBitmapInfoHeader& h) { h.Height = -2; }},
        {"NoWidth", [](TBitmapInfoHeader& h) { h.Width = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new band per case keeps one spoiled field from hiding the effect of the next.
        TBand band{{{4, 5, 6}, {1, 2, 3}}};
        c.Spoil(band.Info.Header);
        EXPECT_EQ(TransferBand(DC, 0, 0, 3, 2, 0, 0, band.Bits.get(), band.Info), 0);
    }
    EXPECT_EQ(TransferBand(DC, 0, 0, 3, 2, 0, 0, nullptr, Band.Info), 0);
    EXPECT_EQ(Transfer(0, 0, 0, 2, 0, 0), 0);
    EXPECT_EQ(Transfer(0, 0, 3, -2, 0, 0), 0);
    // Nothing is cleared between the refusals, so one look at the end covers them together: no
    // area reported, no pixel changed.
    EXPECT_TRUE(Written.empty());
    EXPECT_EQ(Indices(), TIndices(5, std::vector<int>(6)));
}

// The display palette as the library lays it out on each kind of display:
// the system's colours at both ends, the picture's colours between.
TEST(BandTransferPalettes, ShowTheEntriesOfEitherDisplayLayout) {
    // Red and green carry the index and blue is a constant 77, so a picture colour differs from
    // the standard colours at the ends.
    auto fileColour = [](int i) {
        return TPaletteEntry{uint8_t(i), uint8_t(i), 77, PC_NOCOLLAPSE};
    };
    TPaletteEntries trueColour{}, staticColours = StandardSystemPalette();
    for (int i = 0; i < 256; ++i)
        trueColour[i] = fileColour(i);
    trueColour[0] = {0, 0, 0, 0};
    trueColour[255] = {255, 255, 255, 0};
    // The static layout gives the picture entries 10 to 245 and leaves ten system colours at
    // either end; the true colour layout gives up just entries 0 and 255.
    for (int i = 10; i <= 245; ++i)
        staticColours[i] = fileColour(i);

    // Indices on both sides of the borders between system and picture colours, 9 | 10 and 245 |
    // 246, plus the two ends.
    std::vector<uint8_t> indices{0, 1, 5, 9, 10, 128, 245, 246, 254, 255};
    TBand band{{indices}};
    for (auto* layout : {&trueColour, &staticColours}) {
        // One pixel per index. qRgb yields an opaque colour, so in this format with alpha the
        // comparison also requires the transfer to write alpha 255.
        QImage image(int(indices.size()), 1, QImage::Format_ARGB32_Premultiplied);
        TDeviceContext dc(image);
        TPalette* palette = CreatePalette(layout->data(), 256);
        dc.SelectPalette(palette, false);
        ASSERT_EQ(TransferBand(dc, 0, 0, int(indices.size()), 1, 0, 0, band.Bits.get(), band.Info),
                  1);
        for (size_t x = 0; x < indices.size(); ++x) {
            const TPaletteEntry& e = (*layout)[indices[x]];
            EXPECT_EQ(image.pixel(int(x), 0), qRgb(e.Red, e.Green, e.Blue)) << int(indices[x]);
        }
        dc.SelectPalette(nullptr, false);
        DeleteObject(palette);
    }
}

} // namespace
