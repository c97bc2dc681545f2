/*
 * Builds the real main window on a temporary home through TGameWindow and checks it from outside
 * and inside: widget geometry, painted pixels, message boxes and files on disk. The tests call the
 * window's and the game's handlers directly, so a timer tick or a mouse press happens when the
 * test says so and not by the clock. What is seen is mostly read from FWork, the 592 x 413 working
 * surface of palette indexes, which paint events carry to the screen. The helpers play whole
 * positions, build picture libraries in memory and measure the text line under the board. Order
 * matters where start-up is tested: the files must be in place before the form is built, and the
 * roster is written when the form is destroyed.
 */
#include "controls/PaintBox.h"
#include "controls/RK8Font.h"
#include "controls/RK8FontMetrics.h"
#include "controls/VelButton.h"
#include "imagelib/RK8Lib.h"
#include "imagelib/RK8Writer.h"
#include "pictures/LibraryCheck.h"
#include "pictures/LibraryPalette.h"
#include "platform/DisplayInfo.h"
#include "platform/Palette.h"
#include "surfaces/RK8ImageData.h"
#include "surfaces/VelStd.h"
#include "tests/window/CellLooks.h"
#include "tests/window/GameWindow.h"
#include "ui_FormCBG.h"
#include "window/StatusLine.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// --- Helpers -------------------------------------------------------------------

// A board position as text rows: two rows per block row (quadrants 1 2,
// then 3 4), blocks separated by a space; "." empty, "1" and "2" owners.
std::vector<std::pair<TCellPos, uint8_t>> ParseBoard(const std::vector<std::string>& Rows) {
    // Rows must hold eight strings of at least 11 characters, because the indexing is not checked.
    // The result follows the text from top to bottom and left to right, which is also the order in
    // which PlayPosition plays each player's cells.
    std::vector<std::pair<TCellPos, uint8_t>> cells;
    for (int row = 0; row < 8; ++row) {
        const std::string& r = Rows[row];
        for (int x = 1; x <= 4; ++x)
            for (int half = 0; half < 2; ++half) {
                const char c = r[(x - 1) * 3 + half];
                if (c == '.')
                    continue;
                // Text row 3, block 2, second half: the character is at (2 - 1) * 3 + 1 = 4, the
                // quadrant is 1 * 2 + 1 + 1 = 4 and the block row is 3 / 2 + 1 = 2, which gives
                // cell {2, 2, 4}.
                const auto q = static_cast<uint8_t>((row % 2) * 2 + half + 1);
                cells.push_back(
                    {TCellPos{static_cast<uint8_t>(x), static_cast<uint8_t>(row / 2 + 1), q},
                     static_cast<uint8_t>(c - '0')});
            }
    }
    return cells;
}

// Plays the cells of Rows in turn, player 1's and player 2's alternately,
// with both slots held by people.
void PlayPosition(TFormCBG& F, const std::vector<std::string>& Rows) {
    // Slot 2 starts out as "Computer*2", so a person's name has to be entered before the game
    // starts.
    F.Game().SetPlayerEntry(2, "Bob");
    F.Game().StartButtonClick();
    // Indexed by owner, 1 or 2. Index 0 stays empty because ParseBoard leaves out the empty cells.
    std::vector<TCellPos> mine[3];
    for (const auto& [cell, owner] : ParseBoard(Rows))
        mine[owner].push_back(cell);
    // A player whose list has run out is skipped, so player 1 may have one cell more than player
    // 2. A bigger difference breaks the alternation and is caught by the check of the current
    // player.
    for (size_t i = 0; i < mine[1].size() || i < mine[2].size(); ++i)
        for (int p = 1; p <= 2; ++p)
            if (i < mine[p].size()) {
                // A failed ASSERT leaves this helper but not the test that called it, so later
                // failures in the same test may only be consequences of this one.
                ASSERT_EQ(F.Game().FCurrentPlayer, PlayerOfSlot(uint8_t(p)));
                F.Game().HumanMove(mine[p][i]);
            }
}

// The screen colour of a working-surface pixel.
QRgb ScreenColour(TFormCBG& F, int X, int Y) {
    // The surface holds palette indexes, so the colour comes from the library's palette. The alpha
    // byte is set to opaque because QImage::pixel gives it that way for images without
    // transparency, and the tests compare whole values.
    return F.GameLibrary()->GetHPal()->Pixels()[F.FWork->GetPixel(TPoint{X, Y})] | 0xFF000000u;
}

// --- Set-up and layout -----------------------------------------------------------

TEST(MainWindow, OpensIdleAtTheViewsSizeWithEveryButtonInPlace) {
    TGameWindow w;
    ASSERT_FALSE(w.Context.StartupFailed);
    EXPECT_TRUE(w.Boxes.Texts.empty());
    EXPECT_EQ(w->objectName(), "FormCBG");
    EXPECT_EQ(w->windowTitle(), "Cubango");
    EXPECT_EQ(w->size(), QSize(592, 413));
    // It may grow, never shrink below the view.
    EXPECT_EQ(w->minimumSize(), QSize(592, 413));
    EXPECT_EQ(w->tmrGame->interval(), 400);
    EXPECT_EQ(w->ui->lblVersion->text(), "V1.5.1 (1999-10-16)");
    EXPECT_FALSE(w->ui->lblVersion->isVisibleTo(w.Form.get())); // no Caps Lock here
    EXPECT_EQ(w->FWork->FWidth, 592);
    EXPECT_EQ(w->FWork->FHeight, 413);

    // Positions are relative to the form. Exit starts out disabled because no game is running, and
    // the three cmdEx buttons start out hidden.
    const struct {
        const char* Name;
        int X, Y;
        bool Visible, Enabled;
    } controls[] = {
        {"cmdStart", 15, 316, true, true},   {"cmdExit", 15, 346, true, false},
        {"cmdRules", 15, 376, true, true},   {"cmdPlayer1", 19, 157, true, true},
        {"cmdPlayer2", 19, 229, true, true}, {"cmdExchange", 86, 218, true, true},
        {"cmdEx1", 13, 190, false, true},    {"cmdEx2", 13, 299, false, true},
        {"cmdEx3", 13, 280, false, true},    {"cmdT0", 6, 6, true, true},
        {"cmdT1", 146, 6, true, true},       {"cmdT2", 6, 91, true, true},
        {"cmdT3", 146, 91, true, true},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.Name);
        auto* b = w->findChild<TVelButton*>(c.Name);
        // ASSERT and not EXPECT, because the lines below use the pointer.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->pos(), QPoint(c.X, c.Y));
        // The form has not been shown here, so isVisible would be false for every control.
        // isVisibleTo tells whether the control would appear once the form does.
        EXPECT_EQ(b->isVisibleTo(w.Form.get()), c.Visible);
        EXPECT_EQ(b->Enabled(), c.Enabled);
        EXPECT_EQ(b->cursor().shape(), Qt::BitmapCursor);
    }
    EXPECT_EQ(w->ui->cmdPlayer1->size(), QSize(150, 60));
    EXPECT_EQ(w->ui->cmdT3->size(), QSize(39, 39));
    EXPECT_TRUE(w->ui->cmdT0->Checked());
    EXPECT_EQ(w->ui->pbxMain->geometry(), QRect(0, 0, 592, 413));
    // The frame reaches two pixels beyond the view on all four sides: 592 + 4 = 596 and 413 + 4 =
    // 417.
    EXPECT_EQ(w->ui->Frame->geometry(), QRect(-2, -2, 596, 417));
    // The label's lower edge lies on the lower edge of the view, whatever height the font gives
    // it.
    EXPECT_EQ(w->ui->lblVersion->pos(), QPoint(194, 413 - w->ui->lblVersion->height()));
    EXPECT_EQ(w->Game().FGameState, TGameState::gsIdle);
    EXPECT_EQ(w->Game().FPlayerEntry[1], "Human");
    EXPECT_EQ(w->Game().FPlayerEntry[2], "Computer*2");
}

// The first frame is the last until something changes: every control is
// painted once, at its final size, and nothing is left to paint after it.
TEST(MainWindow, PaintsItsFirstFrameOnceAndThenNothing) {
    TGameWindow w;
    // Counts paint events by object name while letting them through. It is declared after the
    // window and so destroyed before it; Qt drops an event filter whose object is gone.
    struct TPaintCounter : QObject {
        std::map<QString, int> Paints;
        std::map<QString, QSize> Sizes;
        bool eventFilter(QObject* O, QEvent* E) override {
            // Widgets without a name are left out, since they would share one entry in the maps.
            if (E->type() == QEvent::Paint && O->isWidgetType() && !O->objectName().isEmpty()) {
                ++Paints[O->objectName()];
                // The last paint wins. The size is that of the area to be painted, so a partial
                // repaint shows up as smaller than the button.
                Sizes[O->objectName()] = static_cast<QPaintEvent*>(E)->rect().size();
            }
            // False passes the event on to the widget. True would swallow it, and nothing would be
            // painted.
            return false;
        }
    } counter;
    // The filters go in before show(), otherwise the first paints would be missed.
    const QList<QWidget*> controls = w->findChildren<QWidget*>();
    for (QWidget* c : controls)
        c->installEventFilter(&counter);
    bool shown = false;
    w->OnFirstFrame = [&shown] { shown = true; };
    w->show();
    QElapsedTimer clock;
    clock.start();
    // The loop stops after ten seconds, so a window that does not report its first frame fails the
    // ASSERT below rather than keeping the loop going.
    while (!shown && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(shown);
    // Whatever the first frame left to do.
    for (int i = 0; i < 3; ++i) {
        // Handling one posted event may post another, such as a further update request, hence
        // several rounds. A second paint caused this way raises the counts checked below.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(counter.Paints["pbxMain"], 1);
    for (TVelButton* b : w->findChildren<TVelButton*>()) {
        // Hidden buttons get no paint event, so a count of 1 cannot be asked of them.
        if (!b->isVisible())
            continue;
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(counter.Paints[b->objectName()], 1);
        EXPECT_EQ(counter.Sizes[b->objectName()], b->size());
    }
}

// An opaque picture of W by H pixels of colour 0.
TRK8SourceImage Blank(const std::string& Name, int W, int H) {
    // The sides are narrowed to 16 bits for the picture's stated size but not for its pixel data,
    // so both must stay below 65536 for the two to agree.
    return {Name, uint16_t(W), uint16_t(H), std::vector<uint8_t>(size_t(W) * size_t(H)), false, 0};
}

// A library with every picture the game needs at its size, blank; Change
// may remove or alter pictures before it is encoded.
std::vector<uint8_t>
GameShapedLibrary(const std::function<void(std::vector<TRK8SourceImage>&)>& Change = {}) {
    std::vector<TRK8SourceImage> images;
    auto add = [&](const std::string& Name, int W, int H) { images.push_back(Blank(Name, W, H)); };
    // A side listed as 0 becomes 8, so that the picture is not empty.
    for (const TNeededPicture& p : NeededGamePictures())
        add(p.Name, p.Width ? p.Width : 8, p.Height ? p.Height : 8);
    int fontW, fontH;
    // The size comes from the font's own metrics, so the library still fits if the metrics change.
    FontPictureSize(GameFontMetrics(), fontW, fontH);
    add(GameFontPicture, fontW, fontH);
    if (Change)
        Change(images);
    return EncodeLibrary(TRK8Palette{}, images);
}

// Replaces the picture with a blank one of another size and keeps its place in the list. A name
// that is not in the list changes nothing, and the library then stays a good one.
void Resize(std::vector<TRK8SourceImage>& Images, const std::string& Name, int W, int H) {
    for (TRK8SourceImage& i : Images)
        if (i.Name == Name)
            i = Blank(Name, W, H);
}

// A game-shaped library whose first picture, the panel, is stored line by
// line with a line code no picture has: it opens, but the panel cannot be
// decoded.
std::vector<uint8_t> DamagedPictureLibrary() {
    // Starts from a library without pictures and appends the records one by one, because the panel
    // needs a storage form of its own.
    std::vector<uint8_t> bytes = EncodeLibrary(TRK8Palette{}, {});
    // Called only for the picture list it hands to the callback; the library it returns is not
    // used.
    GameShapedLibrary([&](std::vector<TRK8SourceImage>& images) {
        for (const TRK8SourceImage& i : images) {
            const TRK8WriteOptions form{i.Name == "panel" ? TRK8Form::efLines : TRK8Form::efAuto,
                                        false};
            const std::vector<uint8_t> record = EncodeImageRecord(i, form);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
    });
    // The offset is fixed, 1055 in all, so it meets the panel's line code only while the panel's
    // record comes first and the layout in front of that byte stays the same. Reordering the
    // needed pictures would make this damage something else.
    bytes[1030 + 18 + 4 + 3] = 7;
    return bytes;
}

// Whatever is wrong with the library, the start stops with exactly one
// error box that names the file and says in words what is wrong with it.
TEST(MainWindow, ABadLibraryStopsTheStartUpWithOneMessage) {
    TTempHome files;
    // The same good library as in the first case, less its last 100 bytes.
    std::vector<uint8_t> cutShort = GameShapedLibrary();
    cutShort.resize(cutShort.size() - 100);
    const struct {
        const char* Name;
        std::vector<uint8_t> Bytes;
        const char* Problem; // nullptr: the window starts
    } cases[] = {
        {"every picture at its size", GameShapedLibrary(), nullptr},
        {"no picture \"panel\"", GameShapedLibrary([](auto& images) {
             std::erase_if(images, [](const TRK8SourceImage& i) { return i.Name == "panel"; });
         }),
         "picture \"panel\" is missing"},
        {"a button one frame short",
         GameShapedLibrary([](auto& images) { Resize(images, "exit_btn", 160, 52); }),
         "picture \"exit_btn\" is 160 x 52 pixels; the game needs 160 x 78 (3 frames of 26)"},
        {"tiles too narrow",
         GameShapedLibrary([](auto& images) { Resize(images, "tileset2", 96, 544); }),
         "picture \"tileset2\" is 96 x 544 pixels; the game needs 128 x 544"},
        {"font cut short",
         GameShapedLibrary([](auto& images) { Resize(images, "07ma16bt", 439, 100); }),
         "picture \"07ma16bt\" is 439 x 100 pixels, too small for the glyphs of its font (at "
         "least 439 x 150)"},
        {"not a library", {'n', 'o', 'p', 'e', '!', '!', '!'}, "it is not a picture library"},
        {"too short", {'R', 'K'}, "the file is cut short or its records are damaged"},
        {"last record cut short", cutShort, "the file is cut short or its records are damaged"},
        {"a picture that cannot be decoded", DamagedPictureLibrary(),
         "the data of a picture in it is damaged"},
    };
    QCoreApplication::setApplicationName("Cubango");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The file is rewritten in each round and must be there before the window is built, since
        // the outcome of the start-up is checked right after construction.
        WriteLibraryFile(files.Path("cbg.rk8").toStdString(), c.Bytes);
        TGameWindow w({}, files.Path().toStdString());
        // The unaltered library has to pass. This shows that blank pictures are accepted, so the
        // failures in the altered cases come from the alteration.
        if (!c.Problem) {
            EXPECT_FALSE(w.Context.StartupFailed);
            EXPECT_EQ(w.Boxes.Texts, std::vector<std::string>{});
            continue;
        }
        EXPECT_TRUE(w.Context.StartupFailed);
        ASSERT_EQ(w.Boxes.Texts.size(), 1u) << w.Boxes.Texts.back();
        // The whole text is compared, so the full path and the closing advice are part of what
        // must not change.
        EXPECT_EQ(w.Boxes.Texts[0], "The picture library \"" + files.Path("cbg.rk8").toStdString() +
                                        "\" cannot be used: " + c.Problem +
                                        ". Please re-install the game.");
        EXPECT_EQ(w.Boxes.Kinds[0], TMessageKind::mkError);
        // With the timer stopped no tick can reach a game that has no pictures to draw.
        EXPECT_FALSE(w->tmrGame->isActive());
        // Showing the failed window draws nothing and asks for nothing more.
        w->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Boxes.Texts.size(), 1u) << w.Boxes.Texts.back();
    }
    // A failed start-up leaves the roster file alone.
    EXPECT_FALSE(QFileInfo::exists(files.Path("players.dat")));
}

// --- Board view ------------------------------------------------------------------

TEST(BoardView, CellAtPointMapsViewPixelsToCells) {
    TGameWindow w;
    // The board starts at (238, 54) and blocks repeat every 80 pixels: two cells of 34 and then a
    // gap of 12 that belongs to no cell. So 271 is the last column of quadrant 1, 272 the first of
    // quadrant 2, 238 + 67 the last of the block, 238 + 68 to 238 + 79 miss, and 238 + 80 begins
    // block 2.
    const struct {
        int X, Y;
        bool Hit;
        TCellPos Cell;
    } points[] = {
        {158, 60, false, {}},
        {237, 54, false, {}},
        {238, 53, false, {}},
        {238, 54, true, {1, 1, 1}},
        {272, 54, true, {1, 1, 2}},
        {271, 87, true, {1, 1, 1}},
        {238, 88, true, {1, 1, 3}},
        {238 + 67, 54 + 67, true, {1, 1, 4}},
        {238 + 68, 54, false, {}},
        {238 + 79, 54, false, {}},
        {238 + 80, 54, true, {2, 1, 1}},
        {238 + 240 + 67, 54 + 240 + 67, true, {4, 4, 4}},
        {238 + 320, 54, false, {}},
        {238, 54 + 320, false, {}},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
        // 9 is no valid coordinate, so a hit that left the cell unwritten would fail the
        // comparison. After a miss only the return value is checked.
        TCellPos cell{9, 9, 9};
        EXPECT_EQ(w->CellAtPoint(p.X, p.Y, cell), p.Hit);
        if (p.Hit) {
            EXPECT_EQ(cell, p.Cell);
        }
    }
}

// Runs through the 16 combinations of the four sets, bit s of the mask standing for set s. Sets
// are switched one at a time, so combinations in between, including none at all, also occur on the
// way.
TEST(BoardView, TileSetsDealFourDifferentTilesFromTheSetsSwitchedOn) {
    TGameWindow w;
    for (int mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE(testing::Message() << "sets " << mask);
        for (uint8_t set = 0; set < 4; ++set)
            w->SetTileSet(set, (mask >> set) & 1);
        std::set<int> rows;
        std::multiset<int> sets;
        for (int p = 1; p <= 4; ++p) {
            const TPictureTile t = w->FPictureTiles[p];
            ASSERT_LT(t.TileSet, 4);
            ASSERT_LT(t.TileIndex, 4);
            // Numbers the tile by set and place, so that set 2 with index 3 becomes 11. The last
            // part of this test finds the same numbers as tile rows.
            rows.insert(4 * t.TileSet + t.TileIndex);
            sets.insert(t.TileSet);
            // With no set switched on there is nothing to match against, but the four tiles must
            // still be valid and different.
            if (mask != 0) {
                EXPECT_TRUE((mask >> t.TileSet) & 1) << "picture " << p;
            }
        }
        std::set<int> indices;
        for (int p = 1; p <= 4; ++p)
            indices.insert(w->FPictureTiles[p].TileIndex);
        // The four pictures take four different places even when they come from different sets,
        // which is stricter than four different tiles.
        EXPECT_EQ(indices.size(), 4u);
        EXPECT_EQ(rows.size(), 4u);
        // Every set switched on shows, and two sets show twice each.
        const int n = __builtin_popcount(mask);
        // Four pictures spread over n sets: with three sets one of them shows twice, with four
        // each shows once.
        if (n >= 1) {
            EXPECT_EQ(std::set<int>(sets.begin(), sets.end()).size(), size_t(n));
        }
        if (n == 2) {
            for (int s : sets)
                EXPECT_EQ(sets.count(s), 2u);
        }
        // The board shows the tiles dealt; a cell without a picture shows row 16.
        for (const TCellPos c : {TCellPos{1, 1, 1}, TCellPos{2, 2, 3}, TCellPos{4, 4, 1}})
            ExpectCellShows(*w, c, 0);
        TRect r;
        // Tiles are 32 pixels square. Without a picture the row is 16, so the top is 16 * 32 =
        // 512; player 2 has column 2, so the left edge is 64. The bottom, 544, is the height the
        // game requires of the tile set picture.
        w->TileRect(TBoardCell{TOwner::owPlayer2, 0}, false, r);
        EXPECT_EQ(r, (TRect{64, 512, 96, 544}));
    }
    // Only tile set 2: rows 8..11, each once.
    for (uint8_t set = 0; set < 4; ++set)
        w->SetTileSet(set, set == 2);
    std::set<int> rows;
    for (int p = 1; p <= 4; ++p) {
        TRect r;
        w->TileRect(TBoardCell{TOwner::owEmpty, static_cast<uint8_t>(p)}, false, r);
        // The top edge divided by the tile height gives the row. The owner decides the column,
        // which does not matter here.
        rows.insert(r.Top / 32);
    }
    EXPECT_EQ(rows, (std::set<int>{8, 9, 10, 11}));
}

TEST(BoardView, MoveShowsTheTileAndFlashesIt) {
    TGameWindow w;
    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    const TCellPos cell{2, 3, 4};
    w->Game().HumanMove(cell);
    // The last argument is the look expected: 0 an empty cell, 1 or 2 the owner's tile, 3 the
    // highlight of the flash.
    ExpectCellShows(*w, cell, 1);
    ASSERT_TRUE(w->Game().FFlashing);
    // Each call stands for one tick of the 400 ms timer, so the test steps through the flash
    // without waiting.
    w->Game().tmrGameTimer(); // highlight
    ExpectCellShows(*w, cell, 3);
    w->Game().tmrGameTimer(); // normal look
    ExpectCellShows(*w, cell, 1);
    EXPECT_EQ(w->Game().FCurrentPlayer, TOwner::owPlayer2);
    // A click in the view lands on the cell under it.
    w->pbxMainMouseDown(238 + 80 * 2 + 5, 54 + 80 * 1 + 40);
    // The click is 165 pixels right of the board's corner and 120 below it. 165 = 2 * 80 + 5 is
    // block 3, left half; 120 = 80 + 40 is block row 2, and 40 lies past the first 34 pixels, so
    // the lower half. That is quadrant 3. FBoard is indexed by column, row and quadrant.
    EXPECT_EQ(w->Game().FBoard[3][2][3].Owner, TOwner::owPlayer2);
    ExpectCellShows(*w, TCellPos{3, 2, 3}, 2);
}

TEST(BoardView, PaintShowsTheWorkingSurface) {
    TGameWindow w;
    w->show();
    // The part begins left of and above the board, so it takes in background as well as cells.
    // Points in the shot count from its corner: (10, 16) is (240, 56) on the surface, inside the
    // first cell.
    const QRect part(230, 40, 100, 90);
    const QImage shot = w->ui->pbxMain->grab(part).toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(10, 16), QPoint(50, 50), QPoint(99, 89)})
        EXPECT_EQ(shot.pixel(p), ScreenColour(*w, part.x() + p.x(), part.y() + p.y()));
    // Painting must use up the recorded damage. An entry left over would mean that an area is
    // still waiting to be drawn.
    EXPECT_EQ(w->FWork->FDamage.Next(nullptr), nullptr);
}

TEST(BoardView, HighDpiScreensShowEveryPixelAsAWholeBlock) {
    TGameWindow w;
    w->show();
    QImage big(592 * 2, 413 * 2, QImage::Format_RGB32);
    // Must be set before rendering: it makes the painter treat the 1184 x 826 image as 592 x 413
    // units, as on a screen with a scale of 2.
    big.setDevicePixelRatio(2);
    // A block the view leaves unpainted keeps this colour and fails the comparison.
    big.fill(Qt::magenta);
    w->ui->pbxMain->render(&big);
    for (const QPoint p : {QPoint(240, 56), QPoint(100, 30), QPoint(300, 200), QPoint(591, 412)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        // One surface pixel must fill a block of 2 x 2 without blending. The point (591, 412)
        // covers 1182 to 1183 and 824 to 825, the last corner of the image.
        const QRgb c = ScreenColour(*w, p.x(), p.y());
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(big.pixel(2 * p.x() + dx, 2 * p.y() + dy), c);
    }
}

TEST(BoardView, PointerIsAHandOverClickablePlaces) {
    TGameWindow w;
    const QPoint cell(250, 60);
    const QPoint title(60, 10);
    const QPoint elsewhere(400, 390);
    // Runs the move handler directly and then reads the cursor it left on the view, so no real
    // pointer is needed.
    auto shape = [&](QPoint p) {
        w->pbxMainMouseMove(p.x(), p.y());
        return w->ui->pbxMain->cursor().shape();
    };
    EXPECT_EQ(shape(title), Qt::BitmapCursor);
    EXPECT_EQ(shape(cell), Qt::ArrowCursor); // no game yet
    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    EXPECT_EQ(shape(cell), Qt::BitmapCursor);
    EXPECT_EQ(shape(elsewhere), Qt::ArrowCursor);
    w->pbxMainMouseDown(cell.x(), cell.y());
    // The turn has passed to Bob, who is also a person, so the arrow is due to the cell being
    // taken and not to a computer's turn.
    EXPECT_EQ(shape(cell), Qt::ArrowCursor); // taken
}

// --- Results and panels ----------------------------------------------------------

// Whether the result line shows Text at the place the window computed.
void ExpectResultLine(TFormCBG& F, const std::string& Text) {
    // With an empty Text this is the whole check; whether the line under the board is clear is
    // left to ExpectOnlyStatus.
    EXPECT_EQ(F.Game().FStatusText, Text);
    if (Text.empty())
        return;
    const int32_t width = F.FFont->TextWidth(Text);
    // The text is centred in a strip 398 wide that starts at 192. A text 100 wide would start at
    // (398 - 100) / 2 + 192 = 341.
    EXPECT_EQ(F.FStatusPos, (TPoint{(398 - width) / 2 + 192, 380}));
    const uint8_t background = F.FFont->BackgroundIndex();
    int ink = 0;
    for (int y = 380; y < 380 + 25; ++y)
        for (int x = F.FStatusPos.X; x < F.FStatusPos.X + width; ++x)
            ink += F.FWork->GetPixel(TPoint{x, y}) != background;
    // A low bar that shows something was written at that place. It does not check the shapes of
    // the letters.
    EXPECT_GT(ink, 20);
}

// Counts the pixels in the strip under the board that differ from the font's background, leaving
// out those inside Except, whose right and bottom edges are exclusive. The default Except leaves
// out nothing.
int InkUnderTheBoard(TFormCBG& F, const TRect& Except = {}) {
    const uint8_t background = F.FFont->BackgroundIndex();
    int ink = 0;
    for (int y = 380; y < 405; ++y)
        for (int x = 192; x < 590; ++x)
            if (x < Except.Left || x >= Except.Right || y < Except.Top || y >= Except.Bottom)
                ink += F.FWork->GetPixel(TPoint{x, y}) != background;
    return ink;
}

// The line under the board holds the status Text and nothing else.
void ExpectOnlyStatus(TFormCBG& F, const std::string& Text) {
    EXPECT_EQ(F.Status->Drawn(), Text);
    // Needed beside the next check, which would also pass if nothing had been drawn at all.
    EXPECT_GT(InkUnderTheBoard(F), 20);
    EXPECT_EQ(InkUnderTheBoard(F, F.Status->DrawnBounds()), 0);
}

TEST(Results, WinShowsTheLineFlashingAndTheWinnersName) {
    TGameWindow w;
    // Player 1 completes the row of quadrant 1 in block row 1.
    PlayPosition(*w, {"1. 1. 1. ..", ".. .. .. ..", "2. 2. 2. ..", ".. .. .. ..", ".. .. .. ..",
                      ".. .. .. ..", ".. .. .. ..", ".. .. .. .."});
    // Both players have three cells by now, so it is player 1's turn and this fourth cell closes
    // the line.
    w->Game().HumanMove(TCellPos{4, 1, 1});
    ASSERT_EQ(w->Game().FGameState, TGameState::gsOver);
    EXPECT_EQ(w->Game().FWinner, TWinner::wnPlayer1);
    ExpectResultLine(*w, "Human wins");
    EXPECT_TRUE(w->ui->cmdStart->Enabled());
    EXPECT_FALSE(w->ui->cmdExit->Enabled());
    // The first tick after the win highlights the four cells of the line together, the second
    // gives them back their normal look.
    w->Game().tmrGameTimer();
    for (uint8_t x = 1; x <= 4; ++x)
        ExpectCellShows(*w, TCellPos{x, 1, 1}, 3);
    w->Game().tmrGameTimer();
    for (uint8_t x = 1; x <= 4; ++x)
        ExpectCellShows(*w, TCellPos{x, 1, 1}, 1);
    // A new game clears the result; the status line takes the place.
    w->Game().StartButtonClick();
    ExpectOnlyStatus(*w, "Human to move");
}

TEST(Results, FullBoardWithoutALineIsADraw) {
    TGameWindow w;
    // The 64 cells are split 32 to 32, so strict alternation fills the board. As the final
    // position has no line, no earlier one can have had one, and the order of play cannot end the
    // game too soon.
    PlayPosition(*w, {"22 11 11 12", "21 21 12 11", "22 12 12 21", "21 22 21 12", "11 21 21 12",
                      "22 12 22 21", "11 22 11 21", "12 11 22 12"});
    ASSERT_EQ(w->Game().FGameState, TGameState::gsOver);
    EXPECT_EQ(w->Game().FWinner, TWinner::wnNone);
    ExpectResultLine(*w, "It's a draw!");
}

TEST(Results, ExitLeavesTheTilesAndNoResult) {
    TGameWindow w;
    w->Game().SetPlayerEntry(2, "Bob");
    w->Game().StartButtonClick();
    w->Game().HumanMove(TCellPos{1, 1, 2});
    w->Game().ExitButtonClick();
    // Leaving a game ends it in the same state as a win or a draw, but with an empty result text,
    // so the status line may use the strip.
    EXPECT_EQ(w->Game().FGameState, TGameState::gsOver);
    ExpectResultLine(*w, "");
    ExpectOnlyStatus(*w, "Press Start to play");
    ExpectCellShows(*w, TCellPos{1, 1, 2}, 1);
}

TEST(Results, ComputerWinShowsItsDisplayName) {
    TGameWindow w;
    w->Game().SetPlayerEntry(1, "Computer*0");
    w->Game().SetPlayerEntry(2, "Computer*2");
    w->Game().StartButtonClick();
    // Two computers play each other, one tick at a time. The limit keeps a game that does not end
    // from looping forever; the ASSERT below then reports it.
    for (int tick = 0; tick < 2000 && w->Game().FGameState == TGameState::gsPlaying; ++tick)
        w->Game().tmrGameTimer();
    ASSERT_EQ(w->Game().FGameState, TGameState::gsOver);
    // The test does not fix who wins. Either computer gives the same line, because the level after
    // the star is not part of the name shown.
    if (w->Game().FWinner == TWinner::wnNone)
        ExpectResultLine(*w, "It's a draw!");
    else
        ExpectResultLine(*w, "Computer wins");
}

TEST(Panels, NamesAreCutToThePanelAndTheEntryKept) {
    TGameWindow w;
    const std::string longName(40, 'W');
    w->Game().SetPlayerEntry(1, longName);
    EXPECT_EQ(w->Game().FPlayerEntry[1], longName);
    std::string cut = longName;
    // The panel is 150 wide and 8 of that is kept free, which leaves 142. FitText shortens the
    // string in place and returns the width of what is left.
    const int32_t width = w->FFont->FitText(cut, 150 - 8);
    EXPECT_LE(width, 142);
    // One more letter would not fit, so the cut is no shorter than it has to be.
    EXPECT_GT(w->FFont->TextWidth(cut + "W"), 142);
    EXPECT_EQ(w->FFont->TextWidth(cut), width);
    std::string empty;
    EXPECT_EQ(w->FFont->FitText(empty, 142), 0);
    std::string human = "Human";
    // A name that fits comes back unchanged with its full width.
    EXPECT_EQ(w->FFont->FitText(human, 142), 68);
    EXPECT_EQ(human, "Human");
}

// Names of mixed widths, up to one of 100 KB that must not take the start
// hostage: the cut keeps the longest prefix that fits, to the character.
TEST(Panels, NamesOfAnyLengthAreCutToTheLongestPrefixThatFits) {
    TGameWindow w;
    std::string mixed;
    // Repeats six characters of different widths up to 102400 bytes, so that a cut worked out from
    // one average width would miss the right place.
    for (int i = 0; mixed.size() < 100 * 1024; ++i)
        mixed += "iW m.Q"[i % 6];
    for (const size_t length : {size_t(1), size_t(7), size_t(23), size_t(500), mixed.size()}) {
        SCOPED_TRACE(length);
        const std::string name = mixed.substr(0, length);
        std::string cut = name;
        const int32_t width = w->FFont->FitText(cut, 142);
        EXPECT_EQ(name.compare(0, cut.size(), cut), 0);
        EXPECT_LE(width, 142);
        // When the whole name fits there is no next character to test. Otherwise the prefix one
        // character longer must be too wide.
        if (cut.size() < name.size()) {
            EXPECT_GT(w->FFont->TextWidth(name.substr(0, cut.size() + 1)), 142);
        }
    }
    w->Game().SetPlayerEntry(1, mixed);
    EXPECT_EQ(w->Game().FPlayerEntry[1], mixed);
}

TEST(Panels, TurnIndicatorBlinksOnThePlayerToMove) {
    TGameWindow w;
    w->RedrawPlayerButtons(); // buttons load their pictures when first drawn
    w->Game().SetPlayerEntry(2, "Bob");
    TRect r;
    // The indicator's rectangle comes back in r, in coordinates of the panel's picture.
    w->DrawTurnIndicator(1, true, r);
    EXPECT_EQ(r.Left, 29);
    EXPECT_EQ(r.Top, 7);
    EXPECT_FALSE(IsRectEmpty(r));
    TRK8ImageData* panel = w->ui->cmdPlayer1->GetImageData();
    // Copies the indicator's pixels. It captures r by reference, so it reads the rectangle of the
    // latest DrawTurnIndicator call.
    auto look = [&] {
        std::vector<uint8_t> px;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                px.push_back(panel->GetPixel(TPoint{x, y}));
        return px;
    };
    const auto on = look();
    w->DrawTurnIndicator(1, false, r);
    const auto off = look();
    // Without this difference the blinking test below could not tell the two phases apart.
    EXPECT_NE(on, off);
    w->Game().StartButtonClick();
    std::vector<std::vector<uint8_t>> seen;
    for (int tick = 0; tick < 2; ++tick) {
        w->Game().tmrGameTimer();
        seen.push_back(look());
    }
    // Which phase comes first is left open; two ticks in a row must show one of each.
    EXPECT_TRUE((seen[0] == on && seen[1] == off) || (seen[0] == off && seen[1] == on));
    // Not drawn on the rules page.
    w->Game().RulesButtonClick(true);
    w->DrawTurnIndicator(1, true, r);
    // An empty rectangle is how the method reports that it drew nothing.
    EXPECT_TRUE(IsRectEmpty(r));
}

TEST(Panels, TimerStandsStillWhileTheWindowIsNotActive) {
    TGameWindow w;
    w->Game().SetPlayerEntry(1, "Computer*0");
    w->Game().StartButtonClick();
    w->SetActiveForTests(false);
    // These ticks go through the window's GameTimerTick and not straight to the game as in other
    // tests, because it is the window that knows whether it is active.
    for (int i = 0; i < 20; ++i)
        w->GameTimerTick();
    // Twenty ticks would have used up a delay of 5 several times over, so the count must not have
    // moved at all.
    EXPECT_EQ(w->Game().FThinkDelay, 5);
    w->SetActiveForTests(true);
    // Once the window is active again, five ticks use up the delay, the computer moves and the
    // turn passes on.
    for (int i = 0; i < 5; ++i)
        w->GameTimerTick();
    EXPECT_EQ(w->Game().FCurrentPlayer, TOwner::owPlayer2);
}

// --- Roster on disk ---------------------------------------------------------------

TEST(RosterOnDisk, IsReadAtStartAndWrittenWhenTheWindowGoes) {
    TTempHome outer;
    QByteArray written;
    {
        TGameWindow w("Robo*3\r\ncomputer*4\r\nZoe\r\n");
        // Robo*3 comes first in the file and has a level too, but slot 2 takes the entry named
        // Computer, in whatever case it is written.
        EXPECT_EQ(w->Game().FPlayerEntry[2], "computer*4");
        EXPECT_TRUE(w->Game().FIsComputer[2]);
        EXPECT_EQ(w->Game().FLevel[2], 4);
        w->Roster.Add("Ann");
        // Destroying the form writes the roster. The file has to be read before the block ends,
        // while the window's home is still there.
        w.Form.reset();
        written = w.Home.Read("players.dat");
        EXPECT_TRUE(w.Boxes.Texts.empty());
    }
    EXPECT_EQ(written, "Ann\r\ncomputer*4\r\nRobo*3\r\nZoe\r\n");
}

TEST(RosterOnDisk, AFileThatCannotBeReadIsToldOnceAndKeptAsItIs) {
    TGameWindow w;
    // The first form goes before the file is replaced, so that its own save cannot interfere. The
    // second form is then built on the same context.
    w.Form.reset();
    QFile::remove(w.Home.Path("players.dat"));
    // A folder under the file's name cannot be read as a file, whatever rights the user running
    // the test has.
    ASSERT_TRUE(QDir().mkpath(w.Home.Path("players.dat")));
    w.Form = std::make_unique<TFormCBG>(w.Context);
    EXPECT_EQ(w->Game().FPlayerEntry[2], "Computer*2");
    // The save at the end must stay silent as well: the single message counted below covers both
    // the start and the end of this form.
    w.Form.reset();
    ASSERT_EQ(w.Boxes.Texts.size(), 1u);
    EXPECT_EQ(w.Boxes.Kinds[0], TMessageKind::mkError);
    EXPECT_EQ(w.Boxes.Texts[0],
              "The player list \"" + w.Home.Path("players.dat").toStdString() +
                  "\" cannot be read: it is a folder. This game starts with the built-in "
                  "players and leaves the file as it is; check the file and start the game again.");
    EXPECT_TRUE(QFileInfo(w.Home.Path("players.dat")).isDir());
}

TEST(RosterOnDisk, AFailedSaveIsToldAndKeepsTheOldFile) {
    TGameWindow w("Zoe\r\n");
    w->Roster.Add("Ann");
    // The folder goes away under the running game.
    w.Context.InstallFolder = w.Home.Path("gone/").toStdString();
    // The form takes the folder from the context when it saves, so the change made after
    // construction counts and the save fails.
    w.Form.reset();
    ASSERT_EQ(w.Boxes.Texts.size(), 1u);
    EXPECT_EQ(w.Boxes.Kinds[0], TMessageKind::mkError);
    EXPECT_NE(w.Boxes.Texts[0].find("players.dat"), std::string::npos);
    EXPECT_EQ(w.Home.Read("players.dat"), "Zoe\r\n");
}

} // namespace

namespace {

TEST(LibraryPalette, IsRealisedOnlyWhereTheDisplayHasAPalette) {
    TGameWindow w;
    EXPECT_EQ(RealizeLibraryPalette(w.Form.get(), nullptr), 0);
    EXPECT_EQ(RealizeLibraryPalette(w.Form.get(), w->GameLibrary()), 0); // true colour
    {
        TDisplayOverride display(StaticColourDisplay());
        // A second library of its own, so that its palette has not been realised before the first
        // call below.
        TRK8Library library;
        library.Open(QString::fromStdString(w.Context.ProgramFolder + "cbg.rk8"));
        EXPECT_GT(RealizeLibraryPalette(w.Form.get(), &library), 0);
        // The return value counts what changed, so repeating the call gives 0.
        EXPECT_EQ(RealizeLibraryPalette(w.Form.get(), &library), 0); // already in place
    }
    TRK8Library closed;
    try {
        RealizeLibraryPalette(w.Form.get(), &closed);
        // Reached only if nothing was thrown; without it a missing exception would go unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const RK8Exception& e) {
        EXPECT_STREQ(e.what(), "GetHPal: global palette unavailable");
    }
    EXPECT_EQ(w->WMPaletteChanged(w.Form.get()), 0);
}

} // namespace

namespace {

TEST(MainWindow, ALargerClientAreaKeepsTheViewCentredOverTheBackground) {
    TGameWindow w;
    w->setFixedSize(700, 500);
    w->FormResize(); // as the resize event does
    // (700 - 596) / 2 + 2 and (500 - 417) / 2 + 2
    EXPECT_EQ(w->ui->pbxMain->pos(), QPoint(54, 43));
    EXPECT_EQ(w->ui->Frame->pos(), QPoint(52, 41));
    // The buttons are placed on the form and not inside the view, so they have to be moved by the
    // same offset as the view.
    EXPECT_EQ(w->ui->cmdStart->pos(), QPoint(54 + 15, 43 + 316));
    EXPECT_EQ(w->ui->cmdEx2->pos(), QPoint(54 + 13, 43 + 299));
    EXPECT_EQ(w->ui->cmdT3->pos(), QPoint(146 + 54, 91 + 43));
}

} // namespace
