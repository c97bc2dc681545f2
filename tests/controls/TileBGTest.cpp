// The tiled background: the grid anchored at the control's (0, 0), clipping,
// the hatch without a picture, and its place under the other controls.
#include <memory>

#include <QImage>
#include <gtest/gtest.h>

#include "controls/RK8Tile.h"
#include "imagelib/RK8Lib.h"
#include "surfaces/VelStd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// The tests paint a tiled background into an image and compare the pixels with the source pictures
// the library file was built from. The suite makes two patterns and the file once, and each test
// opens its own library from that file. A scene puts a background on a parent of a chosen size and
// gives it a picture name and, if wanted, a library; without one the control turns to the
// class-wide library when it needs its picture. That class-wide pointer is shared by all the
// tests, so it is cleared after each of them.
class TileBGTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Tile = new TRK8SourceImage(PatternTile("tile", 32, 32));
        BigTile = new TRK8SourceImage(PatternTile("bigtile", 64, 48));
        File = new TTestLibraryFile({*Tile, *BigTile});
    }
    static void TearDownTestSuite() {
        delete File;
        delete Tile;
        delete BigTile;
    }

    void SetUp() override { Library = File->Open(); }
    void TearDown() override {
        TTileBG::SetGlobalImageLibrary(nullptr);
        Library.reset();
    }

    // A background filling a parent of the given size.
    struct TScene {
        QWidget Parent;
        TTileBG* BG;
        // The name is set first and the library second. A null Library leaves the control with a
        // name alone, which the tests of the class-wide library and of the hatch rely on. BG is
        // not deleted here, as its parent widget owns it.
        TScene(int Width, int Height, TRK8Library* Library, const char* Name) {
            Parent.resize(Width, Height);
            BG = new TTileBG(&Parent);
            BG->SetImageName(Name);
            if (Library)
                BG->SetImageLibrary(Library);
        }
    };

    static uint32_t TileColour(const TRK8SourceImage& Image, int X, int Y) {
        // Wraps the control's position into the tile and turns the index found there into a
        // colour. For (50, 70) and a 32 x 32 tile that is column 18, row 6, entry 6 x 32 + 18 =
        // 210. X and Y must not be negative, because the remainder would be negative too.
        return IndexColour(Image.Pixels[size_t(Y % Image.Height) * Image.Width + X % Image.Width]);
    }

    static TTestLibraryFile* File;
    static TRK8SourceImage* Tile;
    static TRK8SourceImage* BigTile;
    std::unique_ptr<TRK8Library> Library;
};
TTestLibraryFile* TileBGTest::File = nullptr;
TRK8SourceImage* TileBGTest::Tile = nullptr;
TRK8SourceImage* TileBGTest::BigTile = nullptr;

TEST_F(TileBGTest, TheGridIsAnchoredAtTheControlsOrigin) {
    TScene scene(200, 150, Library.get(), "tile");
    const QImage full = scene.BG->grab().toImage();
    ASSERT_EQ(full.size(), QSize(200, 150));
    // The points lie at both sides of a tile's edge, inside a later tile and in the last corner,
    // where (199, 149) falls on (7, 21) of a tile that is cut off.
    for (QPoint p : {QPoint(0, 0), QPoint(31, 31), QPoint(32, 0), QPoint(50, 70), QPoint(199, 149)})
        EXPECT_EQ(full.pixel(p), TileColour(*Tile, p.x(), p.y())) << p.x() << ", " << p.y();

    // Each repaint of a part, on a fresh control, gives the pixels of the full one.
    const QRect parts[] = {QRect(50, 70, 40, 30), QRect(0, 0, 1, 1),     QRect(31, 31, 2, 2),
                           QRect(33, 1, 100, 5),  QRect(199, 149, 1, 1), QRect(64, 64, 32, 32)};
    for (const QRect& part : parts) {
        TScene partial(200, 150, Library.get(), "tile");
        // The part at (50, 70) begins 18 columns and 6 rows into a tile. Tiling from the corner of
        // the exposed rectangle would start with the tile's (0, 0) there and differ from the full
        // picture.
        const QImage shown = partial.BG->grab(part).toImage();
        EXPECT_EQ(shown, full.copy(part)) << part.x() << ", " << part.y();
    }
}

TEST_F(TileBGTest, ATileLargerThanTheControlIsClipped) {
    TScene scene(20, 30, Library.get(), "bigtile");
    const QImage shown = scene.BG->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), TileColour(*BigTile, 0, 0));
    EXPECT_EQ(shown.pixel(19, 29), TileColour(*BigTile, 19, 29));
}

TEST_F(TileBGTest, LoadsLazilyFromItsOwnClassWideLibrary) {
    TScene scene(64, 64, nullptr, "tile");
    EXPECT_EQ(scene.BG->GetImageData(), nullptr);
    TTileBG::SetGlobalImageLibrary(Library.get());
    // Painting alone must fetch the picture, since nothing asked for it after the library was set.
    // (40, 40) lies in the second tile each way, at its (8, 8).
    EXPECT_EQ(scene.BG->grab().toImage().pixel(40, 40), TileColour(*Tile, 40, 40));
    EXPECT_EQ(scene.BG->GetImageLibrary(), Library.get());
}

// Black diagonal crosses on white, nothing else.
void ExpectHatch(TTileBG& BG) {
    const QImage shown = BG.grab().toImage();
    int black = 0, white = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            black += p == 0xFF000000;
            white += p == 0xFFFFFFFF;
        }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    // With both colours present, a sum equal to the number of pixels leaves no room for a third
    // colour. The shape of the crosses is not checked.
    EXPECT_EQ(black + white, shown.width() * shown.height());
}

TEST_F(TileBGTest, WithoutPictureItShowsTheHatch) {
    TScene unknown(40, 40, Library.get(), "nosuch");
    ExpectHatch(*unknown.BG);
    TScene none(40, 40, nullptr, "tile");
    ExpectHatch(*none.BG);
}

TEST_F(TileBGTest, DestroyingTheLibraryFirstLeavesItSafe) {
    TScene own(40, 40, Library.get(), "tile");
    TScene global(40, 40, nullptr, "tile");
    TTileBG::SetGlobalImageLibrary(Library.get());
    // These two checks also make the control take up the class-wide library and its picture, so it
    // really holds something when the library goes.
    ASSERT_NE(global.BG->GetImageLibrary(), nullptr);
    ASSERT_NE(global.BG->GetImageData(), nullptr);
    Library.reset();
    EXPECT_EQ(TTileBG::GlobalImageLibrary(), nullptr);
    for (TScene* s : {&own, &global}) {
        EXPECT_EQ(s->BG->GetImageLibrary(), nullptr);
        EXPECT_EQ(s->BG->GetImageData(), nullptr);
        // Painting once more proves that the control has let go of the destroyed library and falls
        // back to the hatch.
        ExpectHatch(*s->BG);
    }
}

TEST_F(TileBGTest, ItFillsItsParentAndLetsTheMouseThrough) {
    TScene scene(100, 80, Library.get(), "tile");
    EXPECT_EQ(scene.BG->geometry(), QRect(0, 0, 100, 80));
    // Qt holds back the resize event of a hidden widget, so the parent is shown before its size
    // changes.
    scene.Parent.show();
    scene.Parent.resize(300, 200);
    EXPECT_EQ(scene.BG->geometry(), QRect(0, 0, 300, 200));
    // childAt passes over children that are transparent for the mouse, so null here means the
    // parent itself gets the events.
    EXPECT_EQ(scene.Parent.childAt(10, 10), nullptr);
    EXPECT_FALSE(scene.BG->isEnabled());
}

TEST_F(TileBGTest, ALoadFailurePassesOnAndHoldsNothing) {
    TTestLibraryFile file({PatternTile("broken", 8, 8)});
    auto library = file.Open();
    // The library is opened before the record is spoiled, so the failure comes from loading the
    // picture and not from opening the file.
    file.SpoilFirstRecord();
    // An empty name lets the scene be built without a load. The library is then already in place,
    // and the next SetImageName loads at once and throws.
    TScene scene(40, 40, library.get(), "");
    EXPECT_THROW(scene.BG->SetImageName("broken"), RK8Exception);
    EXPECT_EQ(library->Images().FFirst, nullptr);
    ExpectHatch(*scene.BG);
}

TEST_F(TileBGTest, ItGivesItsPictureBack) {
    {
        TScene scene(40, 40, Library.get(), "tile");
        ASSERT_NE(scene.BG->GetImageData(), nullptr);
        EXPECT_EQ(Library->Images().FindImage("tile")->FUseCount, 1);
        // The new name makes the control release "tile", and as its one user is gone the library
        // drops that picture.
        scene.BG->SetImageName("bigtile");
        EXPECT_EQ(Library->Images().FindImage("tile"), nullptr);
    }
    EXPECT_EQ(Library->Images().FindImage("bigtile"), nullptr);
}

} // namespace
