// The bitmap font: measures from the compiled-in metrics, drawing from the
// font picture, and the failures of construction.
#include <memory>
#include <string>

#include <QObject>
#include <gtest/gtest.h>

#include "controls/RK8Font.h"
#include "imagelib/RK8Lib.h"
#include "surfaces/RK8ImageData.h"
#include "surfaces/VelStd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// The tests measure and draw text with a font whose glyph metrics sit in a class-wide table of
// numbered slots and whose pixels come from a picture in a library. The number at the front of the
// font's name picks the slot, so a record must be registered before a font is built. Measuring
// works with a null owner, while drawing needs the library as owner and the picture under the
// font's full name. The slots outlive a single test, so the fixtures put them back around each
// one. Drawn rows are turned into text and compared with rows built from the same metrics.
const char* GameFontName = "07ma16bt";

// Every test starts with only the game font registered.
class FontTest : public testing::Test {
protected:
    // Clears the whole table first, so a slot that an earlier test filled and did not empty cannot
    // make a "Font not loaded" case succeed.
    void SetUp() override {
        for (int i = 0; i < FontMetricsSlots; ++i)
            TRK8Font::RegisterMetrics(i, nullptr);
        TRK8Font::RegisterMetrics(7, &GameFontMetrics());
    }
    // Empties slot 7 alone. A test that fills another slot empties it itself, as the one using
    // slot 8 does.
    void TearDown() override { TRK8Font::RegisterMetrics(7, nullptr); }
};

// A library holding the coded font picture, with a blank target surface.
class FontDrawTest : public FontTest {
protected:
    // The file is built once for the suite; each test then opens a library of its own from it, so
    // pictures loaded or freed in one test do not show in the next.
    static void SetUpTestSuite() { File = new TTestLibraryFile({CodedFontPicture(GameFontName)}); }
    static void TearDownTestSuite() { delete File; }

    void SetUp() override {
        // The override hides the base version, so it has to be called by hand. Without it slot 7
        // would be empty and building the game font would fail.
        FontTest::SetUp();
        Library = File->Open();
        TargetNode = Library->CreateImage("target", 200, 40);
        Target = Library->GetImageData(TargetNode);
        // Index 0 is what InkRow prints as a dot, so the surface must hold nothing else before
        // drawing.
        Target->FillRect(Target->GetBounds(), 0);
    }

    static TTestLibraryFile* File;
    std::unique_ptr<TRK8Library> Library;
    TImageNode* TargetNode = nullptr;
    TRK8ImageData* Target = nullptr;
};
TTestLibraryFile* FontDrawTest::File = nullptr;

// Builds a string from numeric codes, so codes above 127 and control codes can be written as plain
// numbers. A value has to fit in one byte.
std::string Codes(std::initializer_list<int> Values) {
    std::string s;
    for (int v : Values)
        s.push_back(static_cast<char>(v));
    return s;
}

TEST(GlyphIndexTest, MapsCodesToGlyphsAndSkipsTheRest) {
    struct Case {
        int Code;
        int Glyph;
    };
    // Codes 32 to 127 map to code - 32 and codes 160 to 255 to code - 64, so 65 gives 33 and 255
    // gives 191. The table holds both ends of each run and their neighbours outside, where a wrong
    // comparison would show.
    const Case cases[] = {
        {32, 0},   {65, 33},  {127, 95}, {160, 96}, {255, 191}, // the two runs of glyphs
        {138, 95}, {154, 96},                                   // drawn from the slots of 127, 160
        {0, -1},   {1, -1},   {31, -1},  {128, -1}, {130, -1},  {137, -1}, {139, -1}, {159, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphIndex(static_cast<uint8_t>(c.Code)), c.Glyph) << "code " << c.Code;
}

TEST(GameFontMetricsTest, CellsArePackedFromColumnZeroOfEveryRow) {
    const TRK8FontMetrics& m = GameFontMetrics();
    EXPECT_EQ(m.CellHeight, 25);
    // A pitch equal to the cell height means the rows of glyphs touch, with no spare line between
    // them.
    EXPECT_EQ(m.RowPitch, 25);
    for (int i = 0; i < GlyphCount; ++i) {
        const TRK8GlyphEntry& g = m.Glyphs[i];
        // GlyphLeft is the first ink column, one past the cell's background column. The next ink
        // starts after this ink, its closing background column and the next cell's opening one,
        // hence the 2. The space at 1 with width 4 puts the next glyph at 1 + 4 + 2 = 7.
        const int expected =
            i % GlyphsPerRow == 0 ? 1 : m.Glyphs[i - 1].GlyphLeft + m.Glyphs[i - 1].GlyphWidth + 2;
        EXPECT_EQ(g.GlyphLeft, expected) << "glyph " << i;
        EXPECT_EQ(g.Spare, 0);
    }
    // Spot checks against the widths table: "!" follows the 4-pixel space,
    // and the last glyph of the last row.
    EXPECT_EQ(m.Glyphs[1].GlyphLeft, 7);
    EXPECT_EQ(m.Glyphs[1].GlyphWidth, 3);
    EXPECT_EQ(m.Glyphs[191].GlyphWidth, 9);
}

TEST_F(FontTest, WidthsOfTheGameFont) {
    TRK8Font font(nullptr, GameFontName);
    struct Case {
        std::string Text;
        int32_t Width;
    };
    // Each glyph counts its ink width plus its two background columns, so "A" is 13 + 2 = 15. The
    // last row adds up to 2 + 15 + 2 = 19.
    const Case cases[] = {
        {"", 0},
        {"A", 15},
        {"Human", 68},
        {"It's a draw!", 104},
        {Codes({138}), 8 + 2},     // as code 127
        {Codes({154}), 5 + 2},     // as code 160
        {Codes({1, 65, 130}), 19}, // 2 for each code without a glyph
    };
    for (const Case& c : cases)
        EXPECT_EQ(font.TextWidth(c.Text), c.Width) << '"' << c.Text << '"';
}

TEST_F(FontTest, BoundsStartAtThePenAndAreOneCellHigh) {
    TRK8Font font(nullptr, GameFontName);
    // The right edge is 5 + 68 = 73 and the bottom is 7 + 25 = 32, both exclusive. The empty text
    // further down gives a rectangle without height as well as without width.
    EXPECT_EQ(font.TextBounds(TPoint{5, 7}, "Human"), (TRect{5, 7, 73, 32}));
    EXPECT_EQ(font.TextBounds(TPoint{5, 7}, "."), (TRect{5, 7, 11, 32}));
    EXPECT_EQ(font.TextBounds(TPoint{5, 7}, Codes({1})), (TRect{5, 7, 7, 32}));
    EXPECT_EQ(font.TextBounds(TPoint{5, 7}, ""), (TRect{5, 7, 5, 7}));
}

TEST_F(FontTest, ConstructionFailures) {
    QObject notALibrary;
    struct Case {
        QObject* Owner;
        std::string Name;
        std::string Message;
    };
    // The first two characters are converted as the slot number, which is why "ma16bt" complains
    // about 'ma' and "7a" about the whole pair. A number that converts but lies outside 0 to 40 is
    // an invalid name; one inside the range with an empty slot is a font not loaded.
    const Case cases[] = {
        {&notALibrary, GameFontName, "Invalid font owner"},
        {nullptr, "41font", "Invalid font name"},
        {nullptr, "-1", "Invalid font name"},
        {nullptr, "08font", "Font not loaded"},
        {nullptr, "40", "Font not loaded"},
        {nullptr, "ma16bt", "'ma' is not a valid integer value"},
        {nullptr, "7a", "'7a' is not a valid integer value"},
        {nullptr, "", "'' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        try {
            TRK8Font font(c.Owner, c.Name);
            ADD_FAILURE() << "no failure for \"" << c.Name << '"';
        } catch (const EConvertError& e) {
            // The message is compared in both handlers, so a row passes whichever of the two
            // exception types carries its text.
            EXPECT_EQ(e.what(), c.Message) << c.Name;
        } catch (const EFontError& e) {
            EXPECT_EQ(e.what(), c.Message) << c.Name;
        }
    }
    // The owner check comes before the name is looked at.
    EXPECT_THROW(TRK8Font(&notALibrary, "xx"), EFontError);
}

TEST_F(FontTest, SlotNumbersNeedNotBePadded) {
    // Registering null empties the slot, and the next line proves that the name's number really
    // leads to slot 7 before the record is put back.
    TRK8Font::RegisterMetrics(7, nullptr);
    EXPECT_THROW(TRK8Font(nullptr, GameFontName), EFontError);
    TRK8Font::RegisterMetrics(7, &GameFontMetrics());
    EXPECT_EQ(TRK8Font(nullptr, "7").TextWidth("A"), 15);
}

TEST_F(FontTest, RegisteringOutsideTheSlotsIsRefused) {
    // 41 is the first number past the end: slot 40 is still accepted as a name in
    // ConstructionFailures. Here the error is std::out_of_range, not the font's own exception
    // type.
    EXPECT_THROW(TRK8Font::RegisterMetrics(41, &GameFontMetrics()), std::out_of_range);
    EXPECT_THROW(TRK8Font::RegisterMetrics(-1, &GameFontMetrics()), std::out_of_range);
}

TEST_F(FontTest, AFontKeepsTheRecordItWasMadeWith) {
    TRK8FontMetrics wide = GameFontMetrics();
    // Glyph 33 is "A". Its new cell is 40 + 2 = 42 wide, which tells the two records apart.
    wide.Glyphs[33].GlyphWidth = 40;
    TRK8Font before(nullptr, GameFontName);
    // The slot changes after the first font was built and before the second. The first must go on
    // measuring 15, since a font looks up its record at construction and not at each call.
    TRK8Font::RegisterMetrics(7, &wide);
    TRK8Font after(nullptr, GameFontName);
    EXPECT_EQ(before.TextWidth("A"), 15);
    EXPECT_EQ(after.TextWidth("A"), 42);
}

TEST_F(FontTest, AFontWithoutOwnerCannotDraw) {
    TRK8Font font(nullptr, GameFontName);
    // The background index belongs to the picture, and without an owner there is no library to
    // load one from.
    EXPECT_THROW(font.BackgroundIndex(), EFontError);
}

TEST_F(FontDrawTest, AMissingPictureFailsWithTheLibrarysError) {
    // Slot 8 is filled so that construction gets past the metrics check and reaches the picture.
    // With the slot empty it would stop at "Font not loaded".
    TRK8Font::RegisterMetrics(8, &GameFontMetrics());
    try {
        TRK8Font font(Library.get(), "08none");
        ADD_FAILURE() << "no failure";
    } catch (const RK8Exception& e) {
        EXPECT_STREQ(e.what(), "Image \"08none\" does not exist");
    }
    TRK8Font::RegisterMetrics(8, nullptr);
}

// Each drawn glyph is its whole cell: one background column, the ink, one
// background column. Row 0 of the target is compared as text.
std::string InkRow(TRK8ImageData& Surface, int Y, int Width) {
    std::string row;
    for (int x = 0; x < Width; ++x) {
        const uint8_t v = Surface.GetPixel(TPoint{x, Y});
        // Inks are folded into 26 letters, so index 30 prints as 'e' and so does 56. Zero and the
        // background are tested first and keep their own signs.
        row += v == 0 ? '.' : v == FontBackground ? '_' : static_cast<char>('a' + v % 26);
    }
    return row;
}

// The row of a drawn glyph's cell: background column, ink, background column.
std::string Cell(int Glyph) {
    // The same folding as in InkRow; the two must change together or no drawn row would match.
    const char ink = static_cast<char>('a' + GlyphInk(Glyph) % 26);
    return "_" + std::string(GameFontMetrics().Glyphs[Glyph].GlyphWidth, ink) + "_";
}

std::string Padded(const std::string& Row) {
    // Row may be at most 20 characters, since the unsigned subtraction would wrap for a longer
    // one. The widest row used, "A!", is 15 + 5 = 20 and just fits.
    return Row + std::string(20 - Row.size(), '.');
}

TEST_F(FontDrawTest, DrawsCellsAndAdvancesThePen) {
    TRK8Font* font = new TRK8Font(Library.get(), GameFontName);
    struct Case {
        std::string Text;
        std::string Row; // x = 0 .. 19 of the pen's line
        int32_t PenX;
    };
    // "A" is glyph 33, "!" glyph 1; 138 and 154 show the glyphs of 127 and 160.
    const Case cases[] = {
        {"", Padded(""), 0},
        {"A", Padded(Cell(33)), 15},
        {"A!", Padded(Cell(33) + Cell(1)), 20},
        {Codes({1, 130}) + "!", Padded(Cell(1)), 5}, // skipped, the pen stays
        {Codes({138}), Padded(Cell(95)), 10},
        {Codes({154}), Padded(Cell(96)), 7},
    };
    for (const Case& c : cases) {
        // Wipes the previous row's ink, which would otherwise show through where a shorter text
        // follows a longer one.
        Target->FillRect(Target->GetBounds(), 0);
        TPoint pen{0, 3};
        font->DrawText(pen, *Target, c.Text);
        EXPECT_EQ(pen, (TPoint{c.PenX, 3})) << '"' << c.Text << '"';
        EXPECT_EQ(InkRow(*Target, 3, 20), c.Row) << '"' << c.Text << '"';
        EXPECT_EQ(InkRow(*Target, 3 + 24, 20), c.Row) << "last line of the cell";
        EXPECT_EQ(InkRow(*Target, 3 + 25, 20), Padded("")) << "below the cell";
        EXPECT_EQ(InkRow(*Target, 2, 20), Padded("")) << "above the cell";
    }
    EXPECT_EQ(font->BackgroundIndex(), FontBackground);
    delete font;
}

TEST_F(FontDrawTest, GlyphsOfLowerRowsComeFromTheirRow) {
    TRK8Font font(Library.get(), GameFontName);
    TPoint pen{0, 0};
    // Code 255 is glyph 191, 9 wide, so its cell takes columns 0 to 10. The cell of 'a', glyph 65,
    // starts at 11 and its ink at 12, the column read below.
    font.DrawText(pen, *Target, Codes({255, 'a'}));
    EXPECT_EQ(Target->GetPixel(TPoint{1, 0}), GlyphInk(191));
    EXPECT_EQ(Target->GetPixel(TPoint{12, 24}), GlyphInk(65));
}

TEST_F(FontDrawTest, DrawingIsClippedToTheTarget) {
    TRK8Font font(Library.get(), GameFontName);
    TPoint pen{195, 30};
    font.DrawText(pen, *Target, "AA");
    // The pen moves by both cells, 195 + 15 + 15, although the second starts at 210, past the
    // 200-pixel target. Clipping cuts the pixels and not the advance.
    EXPECT_EQ(pen.X, 225);
    EXPECT_EQ(Target->GetPixel(TPoint{199, 39}), GlyphInk(33));
}

TEST_F(FontDrawTest, TheLibraryFreesItsFontAndThePicture) {
    auto* font = new TRK8Font(Library.get(), GameFontName);
    // The signal clears the local pointer when the font is destroyed, so a null after the library
    // is reset shows that the library took its font with it.
    QObject::connect(font, &QObject::destroyed, [&] { font = nullptr; });
    ASSERT_NE(Library->Images().FindImage(GameFontName), nullptr);
    Library.reset();
    EXPECT_EQ(font, nullptr);
}

TEST_F(FontDrawTest, DestroyingTheFontGivesThePictureBack) {
    // Construction loads the picture and destruction releases it. As nobody else uses it, the
    // library drops it from its list.
    delete new TRK8Font(Library.get(), GameFontName);
    EXPECT_EQ(Library->Images().FindImage(GameFontName), nullptr);
}

} // namespace
