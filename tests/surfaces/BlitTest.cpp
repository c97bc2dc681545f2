// DrawImage: clipping, transparency, band crossings, bookkeeping. Results
// are checked against a per-pixel model of the copy.

#include <gtest/gtest.h>

#include <random>

#include "SurfaceFixture.h"

namespace {

// Each model-based test describes a copy as a TCopyModel and hands it to CheckCopy, which fills
// two fresh surfaces, calls DrawImage once and compares locks, damage and pixels with what the
// model predicts. The model works backwards, asking for each destination pixel which source pixel
// lands there, so it shares no clipping arithmetic with a copy that trims rectangles first. A few
// tests spell out their rows by hand instead and so do not depend on the model. SourcePixel and
// DestPixel make neighbouring pixels differ, so a copy shifted by one column or row shows up.
uint8_t SourcePixel(int x, int y) {
    return static_cast<uint8_t>((x * 7 + y * 13) % 256);
}
uint8_t DestPixel(int x, int y) {
    return static_cast<uint8_t>(200 + (x + y) % 50);
}

// What DrawImage(P, Source, R) must leave at (x, y) of the destination, for
// R with ordered edges: the source pixel it maps to, if that lies inside R
// and the source and (x, y) inside the destination's bounds and clip.
struct TCopyModel {
    TPoint P;
    TRect R;
    TRect Clip;
    int SourceW, SourceH, DestW, DestH;
    // No stored byte equals -1, so by default every mapped pixel counts as copied.
    int Key = -1;
    std::function<uint8_t(int, int)> Source = SourcePixel;

    // Inverts the copy. With P.X = 10 and R.Left = -3, x = 10 gives sx = -3 and is rejected, while
    // x = 13 gives sx = 0 and is the first column written. Both outputs are set before any test,
    // even when the result is false.
    bool Maps(int x, int y, int& sx, int& sy) const {
        sx = x - P.X + R.Left;
        sy = y - P.Y + R.Top;
        return x >= Clip.Left && x < Clip.Right && y >= Clip.Top && y < Clip.Bottom && x < DestW &&
               y < DestH && x >= 0 && y >= 0 && sx >= R.Left && sx < R.Right && sy >= R.Top &&
               sy < R.Bottom && sx >= 0 && sy >= 0 && sx < SourceW && sy < SourceH;
    }
    uint8_t Expected(int x, int y) const {
        int sx, sy;
        if (!Maps(x, y, sx, sy))
            return DestPixel(x, y);
        const uint8_t v = Source(sx, sy);
        return static_cast<int>(v) == Key ? DestPixel(x, y) : v;
    }
    // The bounding box of the mapped pixels, which is the damage DrawImage must report. Pixels
    // skipped for the key count too, since Key is not consulted here. For P {3, 2} and R {1, 1, 6,
    // 5} on an open clip it gives {3, 2, 8, 6}.
    TRect Changed() const {
        // Starts inside out, so the first mapped pixel sets all four edges; if none maps, the box
        // stays empty and a plain TRect is returned.
        TRect d{DestW, DestH, 0, 0};
        for (int y = 0; y < DestH; ++y)
            for (int x = 0; x < DestW; ++x) {
                int sx, sy;
                if (Maps(x, y, sx, sy))
                    d = {std::min(d.Left, x), std::min(d.Top, y), std::max(d.Right, x + 1),
                         std::max(d.Bottom, y + 1)};
            }
        return IsRectEmpty(d) ? TRect{} : d;
    }
};

// Runs the copy of Model on fresh surfaces and compares every pixel and the
// damage recorded.
void CheckCopy(const TCopyModel& Model) {
    TTestSurface source(static_cast<uint16_t>(Model.SourceW), static_cast<uint16_t>(Model.SourceH),
                        Model.Key);
    TTestSurface dest(static_cast<uint16_t>(Model.DestW), static_cast<uint16_t>(Model.DestH));
    source.Fill(Model.Source);
    dest.Fill(DestPixel);
    // The damage list is compared whole below, so nothing before DrawImage may leave an entry in
    // it.
    dest->FClipRect = Model.Clip;

    dest->DrawImage(Model.P, *source, Model.R);

    // Checked before At reads any pixel, so a lock found here was left by the copy.
    EXPECT_FALSE(source.AnyLocked());
    EXPECT_FALSE(dest.AnyLocked());
    const TRect changed = Model.Changed();
    if (IsRectEmpty(changed))
        EXPECT_TRUE(DamageOf(*dest).empty());
    else
        EXPECT_EQ(DamageOf(*dest), std::vector<TRect>{changed});
    int wrong = 0;
    for (int y = 0; y < Model.DestH; ++y)
        for (int x = 0; x < Model.DestW; ++x) {
            const uint8_t got = dest.At(x, y), want = Model.Expected(x, y);
            // The count goes up on every mismatch, but only the first five are printed, which
            // keeps a badly wrong copy readable.
            if (got != want && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << int(got) << ", want "
                              << int(want);
        }
    EXPECT_EQ(wrong, 0);
}

struct TClipCase {
    const char* Name;
    TPoint P;
    TRect R;
    TRect Clip; // of the 20 x 16 destination
};

class DrawImageClipping : public testing::TestWithParam<TClipCase> {};

TEST_P(DrawImageClipping, CopiesExactlyTheOverlap) {
    const TClipCase& c = GetParam();
    // The source is 12 x 10 and the destination 20 x 16; the cases' rectangles are chosen against
    // these sizes.
    CheckCopy(TCopyModel{c.P, c.R, c.Clip, 12, 10, 20, 16});
}

const TRect Whole{0, 0, 20, 16};

// The last four cases map no pixel, so they expect no damage entry at all rather than an empty
// one. PastRightAndBottom keeps 5 x 4 pixels, {15, 12, 20, 16}.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawImageClipping,
    testing::Values(TClipCase{"Inside", {3, 2}, {1, 1, 6, 5}, Whole},
                    TClipCase{"NegativeSourceLeftMovesTheTarget", {10, 10}, {-3, 0, 5, 4}, Whole},
                    TClipCase{"NegativeSourceTop", {2, 3}, {0, -2, 4, 4}, Whole},
                    TClipCase{"LeftOfTheDestination", {-4, 0}, {0, 0, 10, 10}, Whole},
                    TClipCase{"AboveTheDestination", {0, -7}, {0, 0, 10, 10}, Whole},
                    TClipCase{"PastRightAndBottom", {15, 12}, {0, 0, 12, 10}, Whole},
                    TClipCase{"SourceRectPastTheSource", {0, 0}, {8, 6, 30, 30}, Whole},
                    TClipCase{"ByTheClipRectangle", {0, 0}, {0, 0, 12, 10}, {3, 2, 9, 7}},
                    TClipCase{"WhollyOutsideTheDestination", {20, 0}, {0, 0, 5, 5}, Whole},
                    TClipCase{"WhollyOutsideTheClip", {0, 0}, {0, 0, 5, 5}, {10, 10, 20, 16}},
                    TClipCase{"WhollyOutsideTheSource", {0, 0}, {12, 0, 20, 5}, Whole},
                    TClipCase{"EmptySourceRect", {0, 0}, {4, 4, 4, 8}, Whole}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DrawImage, ShiftsTheTargetByTheCutOfANegativeLeft) {
    TTestSurface source(TRows{"12345678", "12345678"});
    TTestSurface dest(20, 20);
    dest.Fill([](int, int) { return 0; });
    // Source columns 0 to 4 land at 13 to 17, not at 10. The source has only two rows, so row 12
    // stays blank although R is four high.
    dest->DrawImage({10, 10}, *source, {-3, 0, 5, 4});
    EXPECT_EQ(dest.Rows()[10], std::string(".............12345.."));
    EXPECT_EQ(dest.Rows()[11], std::string(".............12345.."));
    EXPECT_EQ(dest.Rows()[12], std::string(20, '.'));
}

TEST(DrawImage, LeftOfTheTargetCopiesTheColumnsThatFit) {
    TTestSurface source(TRows{"123456789a"});
    TTestSurface dest(TRows{"............"});
    // The first four columns fall left of the edge, so source column 4, the '5', arrives at column
    // 0.
    dest->DrawImage({-4, 0}, *source, {0, 0, 10, 10});
    EXPECT_EQ(dest.Rows(), TRows{"56789a......"});
}

TEST(DrawImage, TransparentIndexIsSkippedOnlyWhenInForce) {
    const TRows pixels{".7f7", "7.77"};
    TTestSurface keyed(pixels, 7), plain(pixels);
    TTestSurface a(TRows{"3333", "3333"}), b(TRows{"3333", "3333"});
    a->DrawImage({0, 0}, *keyed, keyed->GetBounds());
    b->DrawImage({0, 0}, *plain, plain->GetBounds());
    // The damage covers the whole target although half of its pixels were skipped.
    EXPECT_EQ(DamageOf(*a), std::vector<TRect>{a->GetBounds()});
    // The dots are index 0 and are copied like any other value; only the 7s let the 3s show
    // through.
    EXPECT_EQ(a.Rows(), (TRows{".3f3", "3.33"}));
    EXPECT_EQ(b.Rows(), pixels);
}

// The keyed copy works in blocks of 32 and 16 bytes, aligned in the
// destination, with a scalar rest; every width class, destination column
// (alignment) and the extreme keys must give the model's pixels.
class KeyedCopy : public testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(KeyedCopy, MatchesTheModel) {
    const int key = std::get<0>(GetParam());
    const int width = std::get<1>(GetParam());
    const int column = std::get<2>(GetParam());
    // Seeding from the parameters makes a failing case repeat with the same pixels.
    std::mt19937 random(static_cast<unsigned>(key * 1000 + width * 10 + column));
    std::vector<uint8_t> values(static_cast<size_t>(width) * 6);
    // At least about a third of the pixels are the key, so skipped and copied bytes mix within one
    // block. The keys 0, 7 and 255 lie outside DestPixel's 200 to 249, so a key copied by mistake
    // is noticed.
    for (auto& v : values)
        v = random() % 3 == 0 ? static_cast<uint8_t>(key) : static_cast<uint8_t>(random());
    // One spare column on the right, and spare rows above and below the six copied ones, catch
    // writes past the edges.
    const int destW = width + column + 1;
    TCopyModel m{{column, 2}, {0, 0, width, 6}, {0, 0, destW, 9}, width, 6, destW, 9};
    m.Key = key;
    m.Source = [&](int x, int y) { return values[static_cast<size_t>(y * width + x)]; };
    CheckCopy(m);
}

INSTANTIATE_TEST_SUITE_P(WidthsAndKeys, KeyedCopy,
                         testing::Combine(testing::Values(0, 7, 255),
                                          testing::Values(1, 5, 15, 16, 17, 31, 32, 33, 63, 100),
                                          testing::Values(0, 1, 16, 31)));

// 640 x 480 has bands of 96 lines, 300 x 301 of 151 and 150: copies that
// cross band boundaries of the source, the destination or both.
TEST(DrawImage, CrossingBandsGivesTheSamePixels) {
    struct Case {
        int SourceW, SourceH, DestW, DestH;
        TPoint P;
        TRect R;
    } cases[] = {
        {640, 480, 40, 300, {5, 5}, {100, 90, 130, 390}},   // source bands 4 to 0
        {40, 300, 300, 301, {3, 140}, {0, 0, 40, 300}},     // destination bands 1 and 0
        {640, 480, 300, 301, {-10, -20}, {0, 0, 640, 480}}, // both, clipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.SourceW << "x" << c.SourceH << " to " << c.DestW << "x" << c.DestH);
        // The clip is the whole destination, so only the bounds cut. In the third case destination
        // (0, 0) shows source (10, 20).
        CheckCopy(
            TCopyModel{c.P, c.R, {0, 0, c.DestW, c.DestH}, c.SourceW, c.SourceH, c.DestW, c.DestH});
        TCopyModel keyed{c.P,     c.R,    {0, 0, c.DestW, c.DestH}, c.SourceW, c.SourceH,
                         c.DestW, c.DestH};
        keyed.Key = 7;
        // Along a row, at least two of every three pixels are transparent, so the keyed copy
        // crosses the bands with skips throughout.
        keyed.Source = [](int x, int y) { return static_cast<uint8_t>((x + y) % 3 ? 7 : x); };
        CheckCopy(keyed);
    }
}

} // namespace
