// The built libraries (cbg.rk8, and cbg@2x.rk8 and cbg@3x.rk8 for high-density
// screens) opened with the game's own library code: every picture the game asks for,
// the sizes and frames its code relies on (k times the 1x sizes at density k), the
// palette rule, and the flat text strips the game erases by filling with the font's
// background index.

#include "controls/RK8Font.h"
#include "controls/RK8FontMetrics.h"
#include "imagelib/RK8Image.h"
#include "imagelib/RK8Lib.h"
#include "imagelib/RK8Segment.h"
#include "surfaces/RK8ImageData.h"
#include "tests/support/Picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* LibraryFile(int density) {
    switch (density) {
    case 2:
        return CBG_DATA_FILE_2X;
    case 3:
        return CBG_DATA_FILE_3X;
    default:
        return CBG_DATA_FILE;
    }
}

// The parameter is the density; each library is opened once for the whole suite.
class ArtLibrary : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        k = GetParam();
        lib_ = &Open(k);
    }
    static void TearDownTestSuite() { libraries_.clear(); }
    static TRK8Library& Open(int density) {
        std::unique_ptr<TRK8Library>& lib = libraries_[density];
        if (!lib) {
            lib = std::make_unique<TRK8Library>();
            lib->Open(LibraryFile(density));
        }
        return *lib;
    }
    int k = 1;
    TRK8Library* lib_ = nullptr;

private:
    static std::map<int, std::unique_ptr<TRK8Library>> libraries_;
};
std::map<int, std::unique_ptr<TRK8Library>> ArtLibrary::libraries_;

struct Expected {
    const char* name;
    int frames;
    int minWidth, maxWidth;   // of the picture
    int minHeight, maxHeight; // of one frame
};

// Exact sizes where the code places or cuts the picture, bounds where it only
// leaves room.
constexpr Expected Pictures[] = {
    {"panel", 1, 592, 592, 413, 413},     {"title", 1, 1, 82, 1, 121},
    {"rules", 1, 1, 184, 1, 225},         {"xmpl_btn", 3, 10, 19, 10, 19},
    {"strt_btn", 3, 40, 160, 16, 28},     {"exit_btn", 3, 40, 160, 16, 28},
    {"rule_btn", 3, 40, 160, 16, 28},     {"player1", 2, 150, 150, 60, 60},
    {"player2", 2, 150, 150, 60, 60},     {"p1turn", 1, 1, 92, 1, 24},
    {"p1turnx", 1, 1, 92, 1, 24},         {"p2turn", 1, 1, 92, 1, 24},
    {"p2turnx", 1, 1, 92, 1, 24},         {"exch_btn", 3, 12, 20, 8, 18},
    {"t1_btn", 3, 39, 39, 39, 39},        {"t2_btn", 3, 39, 39, 39, 39},
    {"t3_btn", 3, 39, 39, 39, 39},        {"t4_btn", 3, 39, 39, 39, 39},
    {"tileset2", 1, 128, 128, 544, 544},  {"eurobox", 1, 34, 34, 34, 34},
    {"tile", 1, 8, 256, 8, 256},          {"about", 1, 68, 68, 68, 68},
    {"07ma16bt", 1, 439, 1024, 150, 150},
};

TEST_P(ArtLibrary, EveryPictureHasItsSizeAndFrames) {
    for (const Expected& e : Pictures) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(lib_->ImageExists(e.name));
        Picture pic(*lib_, e.name);
        EXPECT_EQ(pic.Height() % e.frames, 0) << "frames must stack evenly";
        const int frameHeight = pic.Height() / e.frames;
        EXPECT_GE(pic.Width(), k * e.minWidth);
        EXPECT_LE(pic.Width(), k * e.maxWidth);
        EXPECT_GE(frameHeight, k * e.minHeight);
        EXPECT_LE(frameHeight, k * e.maxHeight);
    }
}

// The game lays everything out in 1x units and multiplies by k: a picture one pixel
// off would shift or cut everything drawn from it.
TEST_P(ArtLibrary, EveryPictureIsExactlyKTimesItsOneXSize) {
    TRK8Library& single = Open(1);
    EXPECT_EQ(lib_->Directory().size(), single.Directory().size()) << "the same picture names";
    for (const auto& [name, offset] : single.Directory()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(lib_->ImageExists(name));
        Picture dense(*lib_, name), one(single, name);
        EXPECT_EQ(dense.Width(), k * one.Width());
        EXPECT_EQ(dense.Height(), k * one.Height());
        EXPECT_EQ(dense.Key(), one.Key()) << "transparent in every density or in none";
    }
}

TEST_P(ArtLibrary, PaletteKeepsTheTwentyDisplayColoursAtBothEnds) {
    struct Rgb {
        uint8_t r, g, b;
    };
    constexpr Rgb low[10] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                             {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                             {192, 220, 192}, {166, 202, 240}};
    constexpr Rgb high[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                              {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                              {0, 255, 255},   {255, 255, 255}};
    const auto& palette = *lib_->Palette();
    for (int i = 0; i < 20; ++i) {
        const int index = i < 10 ? i : 236 + i;
        const Rgb& want = i < 10 ? low[i] : high[i - 10];
        SCOPED_TRACE(index);
        EXPECT_EQ(palette[index].Red, want.r);
        EXPECT_EQ(palette[index].Green, want.g);
        EXPECT_EQ(palette[index].Blue, want.b);
    }
}

// Picture pixels use 10..245 only; a transparent picture may also use its key,
// which is the fixed magenta 253, so no visible pixel can ever match it.
TEST_P(ArtLibrary, PixelsStayInThePictureRangeOrAreTransparent) {
    for (const Expected& e : Pictures) {
        SCOPED_TRACE(e.name);
        Picture pic(*lib_, e.name);
        const int key = pic.Key();
        if (key >= 0) {
            EXPECT_EQ(key, 253);
        }
        int outside = 0;
        for (int y = 0; y < pic.Height(); ++y)
            for (int x = 0; x < pic.Width(); ++x) {
                const int v = pic.At(x, y);
                if ((v < 10 || v > 245) && v != key)
                    ++outside;
            }
        EXPECT_EQ(outside, 0);
    }
}

// The game erases a name or the result line by filling its text rectangle with the
// font's background index; anything else there would leave a scar.
TEST_P(ArtLibrary, TextStripsAreTheFontBackground) {
    Picture font(*lib_, "07ma16bt");
    const uint8_t background = font.At(0, 0);
    struct Strip {
        const char* picture;
        int left, top, right, bottom; // half-open
    };
    // Names are cut to the button width minus 8 and centred; the result line is
    // centred on x = 391 and up to 398 wide.
    constexpr Strip strips[] = {
        {"player1", 4, 33, 146, 58},  {"player1", 4, 93, 146, 118},  {"player2", 4, 33, 146, 58},
        {"player2", 4, 93, 146, 118}, {"panel", 192, 380, 590, 405},
    };
    for (const Strip& s : strips) {
        SCOPED_TRACE(std::string(s.picture) + " at y " + std::to_string(s.top));
        Picture pic(*lib_, s.picture);
        int other = 0;
        for (int y = k * s.top; y < k * s.bottom; ++y)
            for (int x = k * s.left; x < k * s.right; ++x)
                other += pic.At(x, y) != background;
        EXPECT_EQ(other, 0);
    }
    EXPECT_EQ(font.Key(), -1) << "the font is opaque: its cells carry the strip colour";
}

// The result strip's frame closes inside the view: across the strip's rows
// the view's last two columns are frame, darker than the strip, not more of it.
TEST_P(ArtLibrary, TheResultStripsFrameClosesInsideTheView) {
    Picture panel(*lib_, "panel");
    ASSERT_EQ(panel.Width(), k * 592);
    const auto& palette = *lib_->Palette();
    const auto lightness = [&](int X, int Y) {
        const auto& c = palette[panel.At(X, Y)];
        return c.Red + c.Green + c.Blue;
    };
    for (int y = k * 380; y < k * 405; ++y) {
        const int strip = lightness(k * 589, y);
        for (int x = k * 590; x < k * 592; ++x)
            EXPECT_LT(lightness(x, y), strip) << "x " << x << " y " << y;
        EXPECT_LT(lightness(k * 592 - 1, y), lightness(k * 590, y)) << "no outline, y " << y;
    }
}

// The two slots' indicators are told apart by colour: orange against blue.
TEST_P(ArtLibrary, TurnIndicatorsShowTheirSlotColour) {
    const auto& palette = *lib_->Palette();
    auto warmth = [&](const std::string& name) {
        Picture pic(*lib_, name);
        long warm = 0;
        for (int y = 0; y < pic.Height(); ++y)
            for (int x = 0; x < pic.Width(); ++x) {
                const auto& c = palette[pic.At(x, y)];
                warm += c.Red - c.Blue;
            }
        return warm;
    };
    EXPECT_GT(warmth("p1turn"), 0);
    EXPECT_LT(warmth("p2turn"), 0);
    EXPECT_GT(warmth("p1turn"), warmth("p1turnx")) << "the lit indicator is brighter";
}

// --- The owners' tiles without colour --------------------------------------------

// A tile of tileset2 (owner column, picture row) as linear-ish sRGB triples.
struct TileColours {
    std::vector<std::array<double, 3>> Pixels;
    static TileColours Of(TRK8Library& lib, Picture& tiles, int owner, int row, int k) {
        TileColours t;
        const auto& palette = *lib.Palette();
        const int size = 32 * k;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const auto& c = palette[tiles.At(owner * size + x, row * size + y)];
                t.Pixels.push_back({double(c.Red), double(c.Green), double(c.Blue)});
            }
        return t;
    }
    static double Luma(const std::array<double, 3>& c) {
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    }
    double MeanLuma() const {
        double sum = 0;
        for (const auto& c : Pixels)
            sum += Luma(c);
        return sum / double(Pixels.size());
    }
    // The mean colour as a person with a colour-vision deficiency sees it
    // (Machado, Oliveira and Fernandes' matrices at full severity).
    std::array<double, 3> MeanSeenThrough(const double (&m)[3][3]) const {
        std::array<double, 3> mean{};
        for (const auto& c : Pixels)
            for (int i = 0; i < 3; ++i)
                mean[size_t(i)] +=
                    (m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2]) / double(Pixels.size());
        return mean;
    }
};

constexpr double Protanopia[3][3] = {{0.152286, 1.052583, -0.204868},
                                     {0.114503, 0.786281, 0.099216},
                                     {-0.003882, -0.048116, 1.051998}};
constexpr double Deuteranopia[3][3] = {{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}};
constexpr double Tritanopia[3][3] = {{1.255528, -0.076749, -0.178779},
                                     {-0.078411, 0.930809, 0.147602},
                                     {0.004733, 0.691367, 0.303900}};
constexpr double FullVision[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// In greyscale the two owners' tiles, and the empty one, stay clearly apart for
// every picture; so do the owners for each kind of colour blindness.
TEST_P(ArtLibrary, OwnersTilesDifferInLightnessAndForEveryColourVision) {
    Picture tiles(*lib_, "tileset2");
    constexpr double MinLumaGap = 40;   // of 255, between the owners
    constexpr double MinEmptyGap = 15;  // between the empty tile and player 1's
    constexpr double MinColourGap = 60; // Euclidean, of the mean colours
    for (int row = 0; row <= 16; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const TileColours empty = TileColours::Of(*lib_, tiles, 0, row, k);
        const TileColours one = TileColours::Of(*lib_, tiles, 1, row, k);
        const TileColours two = TileColours::Of(*lib_, tiles, 2, row, k);
        EXPECT_GE(std::abs(one.MeanLuma() - two.MeanLuma()), MinLumaGap);
        EXPECT_GE(std::abs(empty.MeanLuma() - one.MeanLuma()), MinEmptyGap);
        EXPECT_GE(std::abs(empty.MeanLuma() - two.MeanLuma()), MinLumaGap);
        for (const auto* vision : {&FullVision, &Protanopia, &Deuteranopia, &Tritanopia}) {
            const auto a = one.MeanSeenThrough(*vision);
            const auto b = two.MeanSeenThrough(*vision);
            const double gap = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
            EXPECT_GE(gap, MinColourGap) << "vision " << (vision - &FullVision);
        }
    }
}

// Beyond lightness the owners' tiles carry marks of different shape: with each
// tile's lightness pattern scaled to the same mean and spread, the picture-less
// tiles of the two owners hardly correlate.
TEST_P(ArtLibrary, OwnersTilesCarryMarksOfTheirOwnShape) {
    Picture tiles(*lib_, "tileset2");
    auto pattern = [&](int owner) {
        const TileColours t = TileColours::Of(*lib_, tiles, owner, 16, k);
        std::vector<double> luma;
        // The face inside its rim.
        for (int y = 3 * k; y < 29 * k; ++y)
            for (int x = 3 * k; x < 29 * k; ++x)
                luma.push_back(TileColours::Luma(t.Pixels[size_t(y * 32 * k + x)]));
        double mean = 0, spread = 0;
        for (double l : luma)
            mean += l / double(luma.size());
        for (double l : luma)
            spread += (l - mean) * (l - mean) / double(luma.size());
        spread = std::sqrt(spread);
        for (double& l : luma)
            l = spread > 0 ? (l - mean) / spread : 0;
        return std::make_pair(luma, spread);
    };
    const auto [one, spreadOne] = pattern(1);
    const auto [two, spreadTwo] = pattern(2);
    EXPECT_GT(spreadOne, 4) << "player 1's tile shows no mark";
    EXPECT_GT(spreadTwo, 4) << "player 2's tile shows no mark";
    double correlation = 0;
    for (size_t i = 0; i < one.size(); ++i)
        correlation += one[i] * two[i] / double(one.size());
    EXPECT_LT(std::abs(correlation), 0.5);
}

// Sixteen different pictures, and a picture-less cell unlike all of them, in every
// owner's column.
TEST_P(ArtLibrary, TileSetHoldsSixteenDifferentPicturesPerOwner) {
    Picture tiles(*lib_, "tileset2");
    const int size = 32 * k;
    auto same = [&](int col, int rowA, int rowB) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (tiles.At(col * size + x, rowA * size + y) !=
                    tiles.At(col * size + x, rowB * size + y))
                    return false;
        return true;
    };
    for (int col = 0; col < 4; ++col)
        for (int a = 0; a <= 16; ++a)
            for (int b = a + 1; b <= 16; ++b)
                EXPECT_FALSE(same(col, a, b)) << "column " << col << " rows " << a << ", " << b;
}

// Each glyph's ink stays inside its own columns: the column on either side of it,
// which the next or previous cell also shows, is background all the way down. At
// density k the cells are the metrics' cells multiplied by k, so text laid out with
// the 1x widths lands on the k-times glyphs.
TEST_P(ArtLibrary, FontCellsFollowTheGameMetrics) {
    Picture font(*lib_, "07ma16bt");
    const TRK8FontMetrics& m = GameFontMetrics();
    const uint8_t background = font.At(0, 0);
    for (int i = 0; i < GlyphCount; ++i) {
        const TRK8GlyphEntry& g = m.Glyphs[i];
        const int top = k * (i / GlyphsPerRow) * m.RowPitch;
        const int left = k * g.GlyphLeft, right = k * (g.GlyphLeft + g.GlyphWidth);
        ASSERT_LE(right, font.Width());
        int scars = 0;
        for (int y = top; y < top + k * m.CellHeight; ++y)
            scars += (font.At(left - 1, y) != background) + (font.At(right, y) != background);
        EXPECT_EQ(scars, 0) << "glyph " << i << " inks its neighbours' columns";
        // Every glyph but the space has ink, reaching both halves of its cell.
        int inkLeft = 0, inkRight = 0;
        for (int y = top; y < top + k * m.CellHeight; ++y)
            for (int x = left; x < right; ++x)
                (x < (left + right) / 2 ? inkLeft : inkRight) += font.At(x, y) != background;
        EXPECT_EQ(inkLeft + inkRight > 0, i != 0) << "glyph " << i;
        if (i != 0 && g.GlyphWidth >= 4) {
            EXPECT_TRUE(inkLeft > 0 && inkRight > 0) << "glyph " << i << " fills half its cell";
        }
    }
}

// A line of text drawn with the game's font: between the ink of two letters
// the same gap everywhere, and the same wider gap at every space, so that no
// word reads as two ("Pr ess"). Ink is measured as the columns where the
// drawn line differs from the font's background.
TEST_P(ArtLibrary, LettersOfALineStandEvenlyApart) {
    // Drawn as the game draws, in view pixels on a library of its density.
    TRK8Library library;
    library.SetDensity(uint8_t(k));
    library.Open(LibraryFile(k));
    TRK8Font::RegisterMetrics(7, &GameFontMetrics());
    TRK8Font font(&library, "07ma16bt");
    const uint8_t background = font.BackgroundIndex();
    for (const std::string line : {"Press Start to play", "Computer is thinking...",
                                   "That cell is taken", "Wait for Human", "Amy wins"}) {
        const int32_t width = font.TextWidth(line);
        TImageNode* node =
            library.CreateImage("line", uint16_t(width), uint16_t(font.CellHeight()));
        TRK8ImageData& target = *library.GetImageData(node);
        target.FillRect(target.GetBounds(), background);
        TPoint pen{0, 0};
        font.DrawText(pen, target, line);
        // Stored pixels, k to a view pixel, read line by line.
        std::vector<bool> ink(size_t(k * width), false);
        for (int y = 0; y < k * font.CellHeight(); ++y) {
            const uint8_t* row = target.StartLine(0, y);
            for (int x = 0; x < k * width; ++x)
                ink[size_t(x)] = ink[size_t(x)] || row[x] != background;
        }
        library.ReleaseImageData(node);
        library.FreeImage(node);
        // The gaps between runs of ink, in view pixels, and what each should be.
        std::vector<int> gaps;
        int runEnd = -1;
        for (int x = 0; x < k * width; ++x) {
            if (!ink[size_t(x)])
                continue;
            if (runEnd >= 0 && x > runEnd)
                gaps.push_back(x - runEnd);
            runEnd = x + 1;
        }
        std::vector<int> expected;
        const int32_t space = GameFontMetrics().Glyphs[0].GlyphWidth;
        for (size_t i = 1; i < line.size(); ++i)
            if (line[i] != ' ')
                expected.push_back(k * (line[i - 1] == ' ' ? 2 + space + 2 : 2));
        EXPECT_EQ(gaps, expected) << line << " at " << k << "x";
    }
    TRK8Font::RegisterMetrics(7, nullptr);
}

// The game's own start meets each stored form: ready, plain lines, line-coded
// and segment runs, read from the records' segment headers.
TEST_P(ArtLibrary, EveryStoredFormOccurs) {
    QFile file(LibraryFile(k));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::set<std::string> forms;
    for (const auto& [name, offset] : lib_->Directory()) {
        ASSERT_TRUE(file.seek(offset)) << name;
        TRK8Image image;
        image.LoadFromStream(file);
        for (int i = 0; i < image.SegmentCount(); ++i) {
            const uint8_t flags = image.FSegments[i]->FFlags;
            forms.insert(image.State() != 1 || !(flags & sfEncoded) ? "ready"
                         : flags & sfSegmentRuns                    ? "runs"
                         : flags & sfPlainLines                     ? "plain"
                                                                    : "lines");
        }
    }
    EXPECT_EQ(forms, (std::set<std::string>{"lines", "plain", "ready", "runs"}));
}

INSTANTIATE_TEST_SUITE_P(Densities, ArtLibrary, ::testing::Values(1, 2, 3),
                         [](const auto& Case) { return std::to_string(Case.param) + "x"; });

// Each language's library, cbg.<language>.rk8 and cbg@<k>x.<language>.rk8,
// checked as the library of its density is: only pictures of that library
// that carry words, each at its size, in its palette (the game shows them
// with it), in the picture range, with the name strips in the font's
// background, and each different from English.
struct LanguageFile {
    int density;
    std::string file;
};

void PrintTo(const LanguageFile& f, std::ostream* os) {
    *os << f.file;
}

class ArtLanguageLibrary : public ::testing::TestWithParam<LanguageFile> {
protected:
    void SetUp() override {
        k = GetParam().density;
        base_.Open(LibraryFile(k));
        language_.Open(QString::fromStdString(GetParam().file));
    }
    int k = 1;
    TRK8Library base_;
    TRK8Library language_;
};

std::vector<LanguageFile> LanguageLibraries() {
    std::vector<LanguageFile> files;
    const std::pair<int, const char*> lists[] = {
        {1, CBG_LANGUAGE_DATA_FILES},
        {2, CBG_LANGUAGE_DATA_FILES_2X},
        {3, CBG_LANGUAGE_DATA_FILES_3X},
    };
    for (const auto& [density, list] : lists)
        for (const QString& f : QString(list).split(','))
            files.push_back({density, f.toStdString()});
    return files;
}

// Every language has its library at every density.
TEST(ArtLanguageLibraries, EachDensityHasEveryLanguage) {
    std::map<int, std::set<std::string>> languages;
    for (const LanguageFile& f : LanguageLibraries()) {
        const std::string name = f.file.substr(f.file.rfind('/') + 1);
        const std::string stem =
            f.density == 1 ? "cbg." : "cbg@" + std::to_string(f.density) + "x.";
        ASSERT_EQ(name.rfind(stem, 0), 0u) << name;
        languages[f.density].insert(name.substr(stem.size()));
    }
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[2], languages[1]);
    EXPECT_EQ(languages[3], languages[1]);
    EXPECT_FALSE(languages[1].empty());
}

TEST_P(ArtLanguageLibrary, HoldsTheGamesPicturesWithWordsAtTheirSizes) {
    const std::set<std::string> withWords = {"title",    "rules",   "strt_btn", "exit_btn",
                                             "rule_btn", "player1", "player2",  "p1turn",
                                             "p1turnx",  "p2turn",  "p2turnx"};
    ASSERT_FALSE(language_.Directory().empty());
    for (const auto& [name, offset] : language_.Directory()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(withWords.count(name)) << "a picture without words";
        ASSERT_TRUE(base_.ImageExists(name));
        Picture english(base_, name);
        Picture translated(language_, name);
        EXPECT_EQ(translated.Width(), english.Width());
        EXPECT_EQ(translated.Height(), english.Height());
        EXPECT_EQ(translated.Key(), english.Key());
        int changed = 0, outside = 0;
        for (int y = 0; y < translated.Height(); ++y)
            for (int x = 0; x < translated.Width(); ++x) {
                const int v = translated.At(x, y);
                changed += v != english.At(x, y);
                outside += (v < 10 || v > 245) && v != translated.Key();
            }
        EXPECT_GT(changed, 0) << "the same as the English picture";
        EXPECT_EQ(outside, 0);
    }
}

TEST_P(ArtLanguageLibrary, SharesThePaletteOfItsDensity) {
    const auto& base = *base_.Palette();
    const auto& language = *language_.Palette();
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(language[i].Red, base[i].Red);
        EXPECT_EQ(language[i].Green, base[i].Green);
        EXPECT_EQ(language[i].Blue, base[i].Blue);
    }
}

TEST_P(ArtLanguageLibrary, NameStripsAreTheFontBackground) {
    Picture font(base_, "07ma16bt");
    const uint8_t background = font.At(0, 0);
    for (const char* name : {"player1", "player2"}) {
        if (!language_.ImageExists(name))
            continue;
        Picture pic(language_, name);
        for (const int top : {33, 93}) {
            SCOPED_TRACE(std::string(name) + " at y " + std::to_string(top));
            int other = 0;
            for (int y = k * top; y < k * (top + 25); ++y)
                for (int x = k * 4; x < k * 146; ++x)
                    other += pic.At(x, y) != background;
            EXPECT_EQ(other, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ArtLanguageLibrary, ::testing::ValuesIn(LanguageLibraries()),
                         [](const auto& Case) {
                             // "cbg@2x.de.rk8" gives "de_2x".
                             const std::string& f = Case.param.file;
                             const size_t dot = f.rfind(".rk8");
                             const size_t code = f.rfind('.', dot - 1) + 1;
                             return f.substr(code, dot - code) + "_" +
                                    std::to_string(Case.param.density) + "x";
                         });

} // namespace
