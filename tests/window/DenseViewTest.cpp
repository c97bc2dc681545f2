// The main window on a screen of a whole device pixel ratio K of 2 or 3 (run
// with QT_SCALE_FACTOR=K): it opens cbg@Kx.rk8, keeps its layout in view
// pixels, and its working surface holds the Kx pictures at K times the view
// positions, shown 1:1 in device pixels.

#include "imagelib/RK8Lib.h"
#include "platform/Density.h"
#include "platform/Palette.h"
#include "settings/Language.h"
#include "tests/support/Picture.h"
#include "tests/window/CellLooks.h"
#include "tests/window/GameWindow.h"
#include "ui_FormCBG.h"
#include "window/BoardGeometry.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

namespace {

// The run's ratio.
const int K = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");

uint8_t Stored(TRK8ImageData& S, int X, int Y) {
    const uint8_t v = *S.StartLine(X, Y);
    S.UnlockSegment(X, Y);
    return v;
}

// Stored pixels of Area (view pixels of the working surface) that differ from
// Source's stored pixels from view point From on; Source's transparent pixels
// show what lies below and are not compared.
int Mismatches(TRK8ImageData& Work, const QRect& Area, TRK8ImageData& Source, QPoint From) {
    const int32_t key = Source.TransparentKey();
    int mismatches = 0;
    for (int y = 0; y < K * Area.height(); ++y)
        for (int x = 0; x < K * Area.width(); ++x) {
            const uint8_t s = Stored(Source, K * From.x() + x, K * From.y() + y);
            if (s != key && Stored(Work, K * Area.x() + x, K * Area.y() + y) != s)
                ++mismatches;
        }
    return mismatches;
}

TEST(DenseView, OpensTheDenseLibraryWithTheLayoutInViewPixels) {
    TGameWindow w;
    ASSERT_FALSE(w.Context.StartupFailed);
    EXPECT_EQ(w->devicePixelRatioF(), K);
    EXPECT_EQ(DrawingDensity(), K);
    EXPECT_EQ(w->GameLibrary()->Density(), K);
    EXPECT_EQ(w->size(), QSize(592, 413));
    EXPECT_EQ(w->FWork->GetBounds(), (TRect{0, 0, 592, 413}));
    EXPECT_EQ(w->FWork->FWidth, K * 592) << "the working surface holds device pixels";
    EXPECT_EQ(w->ui->cmdPlayer1->size(), QSize(150, 60)) << "buttons keep their view size";
    EXPECT_EQ(w->ui->cmdT3->size(), QSize(39, 39));
}

// The background, the title over it, and the tiles of a move sit at K times
// their view positions in the Kx pictures' own pixels.
TEST(DenseView, WorkingSurfaceHoldsTheDensePicturesAtKTimesTheViewPositions) {
    TGameWindow w;
    Picture panel(*w->GameLibrary(), "panel"), title(*w->GameLibrary(), "title");
    struct Case {
        const char* what;
        QRect area;
        TRK8ImageData* source;
        QPoint from;
    };
    const Case cases[] = {
        {"board's rim", QRect(224, 40, 336, 10), &*panel, QPoint(224, 40)},
        {"felt beside the panels", QRect(172, 150, 48, 200), &*panel, QPoint(172, 150)},
        {"title", QRect(55, 7, 82, 121), &*title, QPoint(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mismatches(*w->FWork, c.area, *c.source, c.from), 0) << c.what;

    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    const TCellPos cell{2, 3, 4};
    w->Game().HumanMove(cell);
    const TRect cellBox = CellRect(TCellPos{cell.X, cell.Y, cell.Q});
    const TPoint pos{cellBox.Left, cellBox.Top};
    TRect tile;
    w->TileRect(TBoardCell{TOwner::owPlayer1, w->Game().FBoard[cell.X][cell.Y][cell.Q].Picture},
                false, tile);
    EXPECT_EQ(Mismatches(*w->FWork, QRect(pos.X + 1, pos.Y + 1, 32, 32), *w->FTiles,
                         QPoint(tile.Left, tile.Top)),
              0);
    ExpectCellShows(*w, cell, 1);
}

// What the widget shows is the working surface, one device pixel for each stored
// pixel: neither enlarged nor smoothed.
TEST(DenseView, PaintShowsTheSurfaceOneToOneInDevicePixels) {
    TGameWindow w;
    w->show();
    const QImage shot = w->ui->pbxMain->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(K * 592, K * 413));
    const uint32_t* colours = w->GameLibrary()->GetHPal()->Pixels().data();
    // Whether the K x K block of device pixels holding (X, Y) is one colour.
    const auto inBlock = [&](int X, int Y) {
        const int left = X - X % K, top = Y - Y % K;
        for (int dy = 0; dy < K; ++dy)
            for (int dx = 0; dx < K; ++dx)
                if (shot.pixel(left + dx, top + dy) != shot.pixel(left, top))
                    return false;
        return true;
    };
    int mismatches = 0, blocks = 0, compared = 0;
    for (int y = K * 40; y < K * 140; y += 3)
        for (int x = K * 224; x < K * 560; x += 3) {
            mismatches += shot.pixel(x, y) != (colours[Stored(*w->FWork, x, y)] | 0xFF000000u);
            blocks += inBlock(x, y);
            ++compared;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_LT(blocks, compared * 9 / 10) << "the board is made of K x K blocks";
}

// Mouse positions stay in view pixels: a click lands on the cell under it.
TEST(DenseView, ClicksLandOnTheCellUnderThem) {
    TGameWindow w;
    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    w->pbxMainMouseDown(238 + 80 * 2 + 5, 54 + 80 * 1 + 40);
    ExpectCellShows(*w, TCellPos{3, 2, 3}, 1);
}

// In another language the pictures with words come from that language's Kx
// library: the buttons draw from it and the title in the background is its own,
// pixel for pixel, not the English one.
TEST(DenseView, ALanguagesWordsComeFromItsDenseLibrary) {
    const TLanguage german(QLocale("de"), CBG_BIN_DIR "/translations");
    ASSERT_EQ(CurrentLanguage(), "de");
    TGameWindow w;
    ASSERT_FALSE(w.Context.StartupFailed);
    TRK8Library* words = w->ui->cmdExit->GetImageLibrary();
    ASSERT_NE(words, nullptr);
    ASSERT_NE(words, w->GameLibrary());
    EXPECT_EQ(QFileInfo(words->FileName()).fileName(), QString("cbg@%1x.de.rk8").arg(K));
    EXPECT_EQ(words->Density(), K);
    EXPECT_EQ(w->ui->cmdT1->GetImageLibrary(), w->GameLibrary()) << "a picture without words";

    Picture germanTitle(*words, "title"), englishTitle(*w->GameLibrary(), "title");
    const QRect title(55, 7, 82, 121);
    EXPECT_EQ(Mismatches(*w->FWork, title, *germanTitle, QPoint(0, 0)), 0);
    EXPECT_GT(Mismatches(*w->FWork, title, *englishTitle, QPoint(0, 0)), 0);
}

} // namespace
