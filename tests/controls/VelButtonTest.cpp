// The image button: frames for each state, the press-drag-release rules,
// loading from the class-wide library, and what it shows without one; the
// keyboard's clicks and focus mark.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/FocusMark.h"
#include "controls/VelButton.h"
#include "imagelib/RK8Lib.h"
#include "platform/MessageBox.h"
#include "surfaces/RK8ImageData.h"
#include "surfaces/VelStd.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/controls/MouseEvents.h"

namespace {

// Frame k of "framesN" is filled with index 10 x N + k, so the composed
// surface tells which frame of which picture it shows.
constexpr uint8_t FirstIndex(int FrameCount) {
    // Gives 40, 50 and 60 for one, two and three frames. Each ends in 0, so adding the frame
    // number leaves it readable as the last digit: 62 is frame 2 of "frames3".
    return static_cast<uint8_t>(30 + 10 * FrameCount);
}
const char* FramesName(int FrameCount) {
    // The count is the index, with an empty entry standing at 0. Counts above 3 would read past
    // the end, as nothing checks them here.
    static const char* names[] = {"", "frames1", "frames2", "frames3"};
    return names[FrameCount];
}

const uint32_t Fuchsia = 0xFFFF00FF;

// Each test gets a fresh library, builds buttons with MakeButton, drives them through sent events
// and reads the outcome from the composed surface with ShownFrame and from the list of recorded
// clicks. The events go straight to the widget, so most tests need no visible window.
class VelButtonTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        File = new TTestLibraryFile({
            StackedFrames("frames1", 30, 12, 1, FirstIndex(1)),
            StackedFrames("frames2", 40, 10, 2, FirstIndex(2)),
            StackedFrames("frames3", 156, 28, 3, FirstIndex(3)), // 156 x 84
        });
    }
    static void TearDownTestSuite() { delete File; }

    void SetUp() override { Library = File->Open(); }
    void TearDown() override {
        // The order counts: the class-wide pointer goes first, then the buttons while the library
        // is still there to take their pictures back, and the library last.
        TVelButton::SetGlobalImageLibrary(nullptr);
        Buttons.clear();
        Library.reset();
    }

    // An enabled button with its own library and picture.
    TVelButton& MakeButton(int FrameCount = 3, bool Toggles = false) {
        // Held by pointer so that the reference returned stays valid when the vector grows or an
        // earlier button is erased.
        Buttons.push_back(std::make_unique<TVelButton>());
        TVelButton& b = *Buttons.back();
        b.setObjectName("cmdTest");
        // The frame count comes before the picture, because the height is worked out at the load:
        // 84 lines in 3 frames give 28. The library is set after the name and so starts that load.
        b.SetFrameCount(FrameCount);
        b.SetToggles(Toggles);
        b.SetImageName(FramesName(FrameCount));
        b.SetImageLibrary(Library.get());
        b.SetEnabled(true);
        // Records the checked state as the handler finds it, so the list tells both how many
        // clicks came and what each one saw.
        b.OnClick = [this](TVelButton* Sender) { ClickedChecked.push_back(Sender->Checked()); };
        return b;
    }

    // The frame the composed surface shows, -1 without one.
    static int ShownFrame(TVelButton& Button) {
        TRK8ImageData* composed = Button.GetImageData();
        // The last digit of the corner pixel is the frame. This holds as long as nothing is
        // painted over the corner, so it cannot be used on a button with the focus mark or a
        // decoration there.
        return composed ? composed->GetPixel(TPoint{0, 0}) % 10 : -1;
    }

    static TTestLibraryFile* File;
    std::unique_ptr<TRK8Library> Library;
    std::vector<std::unique_ptr<TVelButton>> Buttons;
    std::vector<bool> ClickedChecked; // Checked as each OnClick saw it
};
TTestLibraryFile* VelButtonTest::File = nullptr;

TEST_F(VelButtonTest, FrameForEachState) {
    enum TPress { None, Inside, DraggedOut };
    struct Case {
        int FrameCount;
        bool Enabled, Toggles, Checked;
        TPress Press;
        int Frame;
    };
    // A disabled button takes frame 2 if there are three frames and frame 0 otherwise. An enabled
    // one takes frame 1 when it is held with the mouse inside, or when it is a checked toggle,
    // provided there are at least two frames.
    const Case cases[] = {
        {3, true, false, false, None, 0},
        {3, true, false, false, Inside, 1},
        {3, true, false, false, DraggedOut, 0},
        {3, true, false, true, None, 0}, // Checked means nothing to a push button
        {3, true, true, true, None, 1},
        {3, true, true, false, None, 0},
        {3, false, true, true, None, 2},
        {3, false, false, false, None, 2},
        {3, false, false, false, Inside, 2}, // disabled while held
        {2, true, true, true, None, 1},
        {2, true, false, false, Inside, 1},
        {2, false, true, true, None, 0}, // no disabled look
        {2, false, false, false, None, 0},
        {1, true, true, true, None, 0},
        {1, true, false, false, Inside, 0},
        {1, false, false, false, None, 0},
    };
    for (const Case& c : cases) {
        TVelButton& b = MakeButton(c.FrameCount, c.Toggles);
        b.SetChecked(c.Checked);
        if (c.Press != None)
            SendMouse(b, TMouse::Press, QPoint(2, 2));
        if (c.Press == DraggedOut)
            SendMouse(b, TMouse::Move, QPoint(-3, 2));
        // Disabling comes after the mouse events, since a disabled button ignores a press. This is
        // the way to reach the state of being held and disabled at once.
        b.SetEnabled(c.Enabled);
        const int h = b.height();
        EXPECT_EQ(b.FrameRect(), (TRect{0, c.Frame * h, b.width(), (c.Frame + 1) * h}))
            << "case " << (&c - cases);
        EXPECT_EQ(ShownFrame(b), c.Frame) << "case " << (&c - cases);
        // The last digit alone would not tell two pictures apart, so the full index is compared
        // too: frame 1 of "frames3" must be 61, not 51.
        EXPECT_EQ(b.GetImageData()->GetPixel(TPoint{0, 0}), FirstIndex(c.FrameCount) + c.Frame);
    }
}

TEST_F(VelButtonTest, MouseSequences) {
    struct Step {
        TMouse Kind;
        QPoint At;
        int Frame;  // shown afterwards
        int Clicks; // in all so far
        Qt::MouseButton Button = Qt::LeftButton;
    };
    struct Sequence {
        const char* Name;
        bool Toggles;
        bool Enabled;
        std::vector<Step> Steps;
    };
    // The buttons are 156 x 28, so x = 200 is well outside, while (155, 27) is the last pixel
    // inside and 156 and 28 are the first ones out.
    const QPoint in(5, 5), out(200, 5);
    // A push button clicks when the left button is released inside after a press; a toggle clicks
    // at the press, and what happens before the release changes nothing. A double click counts as
    // one more press, so fast clicking loses none.
    const Sequence sequences[] = {
        {"released outside",
         false,
         true,
         {{TMouse::Press, in, 1, 0}, {TMouse::Move, out, 0, 0}, {TMouse::Release, out, 0, 0}}},
        {"dragged back in",
         false,
         true,
         {{TMouse::Press, in, 1, 0},
          {TMouse::Move, QPoint(-1, 5), 0, 0},
          {TMouse::Move, QPoint(155, 27), 1, 0},
          {TMouse::Release, QPoint(155, 27), 0, 1}}},
        {"edges",
         false,
         true,
         {{TMouse::Press, in, 1, 0},
          {TMouse::Move, QPoint(156, 5), 0, 0},
          {TMouse::Move, QPoint(5, 28), 0, 0},
          {TMouse::Release, QPoint(5, 28), 0, 0}}},
        {"moves without a press",
         false,
         true,
         {{TMouse::Move, in, 0, 0}, {TMouse::Release, in, 0, 0}}},
        {"right button",
         false,
         true,
         {{TMouse::Press, in, 0, 0, Qt::RightButton},
          {TMouse::Release, in, 0, 0, Qt::RightButton}}},
        {"right release while the left is held",
         false,
         true,
         {{TMouse::Press, in, 1, 0},
          {TMouse::Release, in, 1, 0, Qt::RightButton},
          {TMouse::Release, in, 0, 1}}},
        {"double click",
         false,
         true,
         {{TMouse::Press, in, 1, 0},
          {TMouse::Release, in, 0, 1},
          {TMouse::DoubleClick, in, 1, 1},
          {TMouse::Release, in, 0, 2}}},
        {"toggle clicks at the press",
         true,
         true,
         {{TMouse::Press, in, 1, 1},
          {TMouse::Move, out, 1, 1},
          {TMouse::Release, out, 1, 1},
          {TMouse::Press, in, 0, 2},
          {TMouse::Release, in, 0, 2}}},
        {"toggle double click",
         true,
         true,
         {{TMouse::Press, in, 1, 1}, {TMouse::Release, in, 1, 1}, {TMouse::DoubleClick, in, 0, 2}}},
        {"toggle right button", true, true, {{TMouse::Press, in, 0, 0, Qt::RightButton}}},
        {"disabled push", false, false, {{TMouse::Press, in, 2, 0}, {TMouse::Release, in, 2, 0}}},
        {"disabled toggle", true, false, {{TMouse::Press, in, 2, 0}}},
    };
    for (const Sequence& s : sequences) {
        ClickedChecked.clear();
        // Each sequence starts with a button of its own, so no press or checked state carries over
        // from the one before.
        TVelButton& b = MakeButton(3, s.Toggles);
        b.SetEnabled(s.Enabled);
        for (const Step& step : s.Steps) {
            // SendMouse reports the left button as held in each Move, even when no press came
            // first. "moves without a press" therefore shows that the button goes by the press it
            // has seen itself and not by the buttons named in the event.
            SendMouse(b, step.Kind, step.At, step.Button);
            const int n = int(&step - s.Steps.data());
            EXPECT_EQ(ShownFrame(b), step.Frame) << s.Name << ", step " << n;
            EXPECT_EQ(int(ClickedChecked.size()), step.Clicks) << s.Name << ", step " << n;
        }
        // Some toggle sequences end without a release, so this also shows that a toggle does not
        // stay pressed after its click.
        EXPECT_FALSE(b.Pressed()) << s.Name;
    }
}

TEST_F(VelButtonTest, AToggleClickSeesTheNewCheckedState) {
    TVelButton& b = MakeButton(3, true);
    SendMouse(b, TMouse::Press, QPoint(1, 1));
    // A second press without a release between is enough to flip the toggle back, as it acts on
    // the press alone.
    SendMouse(b, TMouse::Press, QPoint(1, 1));
    EXPECT_EQ(ClickedChecked, (std::vector<bool>{true, false}));
    // Setting Checked from code never clicks.
    b.SetChecked(true);
    EXPECT_EQ(ClickedChecked.size(), 2u);
}

// --- The keyboard ---------------------------------------------------------------

void SendKey(TVelButton& Button, int Key, bool AutoRepeat = false) {
    // Just the press of the key is sent. The button clicks on it and does not wait for the key to
    // come up.
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, QString(), AutoRepeat);
    QCoreApplication::sendEvent(&Button, &press);
}

TEST_F(VelButtonTest, SpaceAndReturnClickAsTheMouseDoes) {
    struct Case {
        const char* What;
        bool Toggles, Enabled, Hidden;
        std::vector<int> Keys;
        std::vector<bool> Clicks;
    };
    const Case cases[] = {
        {"push",
         false,
         true,
         false,
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
         {false, false, false}},
        {"toggle flips first", true, true, false, {Qt::Key_Space, Qt::Key_Space}, {true, false}},
        {"other keys", false, true, false, {Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape}, {}},
        {"disabled", false, false, false, {Qt::Key_Space}, {}},
        {"hidden", true, true, true, {Qt::Key_Return}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ClickedChecked.clear();
        TVelButton& b = MakeButton(3, c.Toggles);
        b.SetEnabled(c.Enabled);
        // A hidden button ignores keys, so the other rows have to show theirs. The mouse tests
        // need no such step: their buttons click without having been shown.
        b.setHidden(c.Hidden);
        for (int key : c.Keys)
            SendKey(b, key);
        // For a push button the recorded values are all false, so there the length of the list is
        // what matters.
        EXPECT_EQ(ClickedChecked, c.Clicks);
    }
    // A held key clicks once.
    ClickedChecked.clear();
    TVelButton& b = MakeButton();
    b.show();
    SendKey(b, Qt::Key_Space);
    // Marked as an automatic repeat, which the button must pass over; otherwise holding Space
    // would go on clicking.
    SendKey(b, Qt::Key_Space, true);
    EXPECT_EQ(ClickedChecked.size(), 1u);
}

TEST_F(VelButtonTest, TheFocusedButtonShowsTheFocusMarkOverItsFrame) {
    TVelButton& b = MakeButton(3, true);
    b.show();
    b.activateWindow();
    // Qt gives a widget the focus when its window is active, so the test waits for that before
    // calling setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    const TFocusMarkColours mark = FocusMarkColours(*Library->GetHPal());
    // The surface is fetched anew at each reading, so a value read after a change comes from the
    // surface as it is then.
    auto at = [&](int X, int Y) { return b.GetImageData()->GetPixel(TPoint{X, Y}); };
    const int w = b.width(), h = b.height();

    b.setFocus();
    // The mark is three rings, each one pixel wide: dark on the outer edge, bright at distance 1
    // and dark again at distance 2. Inside them the frame is left as it was.
    for (const TPoint p : {TPoint{0, 0}, TPoint{w - 1, h / 2}, TPoint{w / 2, h - 1}})
        EXPECT_EQ(at(p.X, p.Y), mark.Dark);
    EXPECT_EQ(at(1, 1), mark.Bright);
    EXPECT_EQ(at(w - 2, h - 2), mark.Bright);
    EXPECT_EQ(at(2, h / 2), mark.Dark);
    EXPECT_EQ(at(w / 2, h / 2), FirstIndex(3)) << "the frame shows inside the mark";
    // It stays over the checked frame and goes with the focus.
    SendKey(b, Qt::Key_Space);
    EXPECT_EQ(at(1, 1), mark.Bright);
    EXPECT_EQ(at(w / 2, h / 2), FirstIndex(3) + 1);
    b.clearFocus();
    // Losing the focus must compose the frame again, since the mark was painted into the surface
    // itself. Both rings read 61 afterwards.
    EXPECT_EQ(at(1, 1), FirstIndex(3) + 1);
    EXPECT_EQ(at(0, 0), FirstIndex(3) + 1);
}

// A library opened again may build its palette in the same place with other
// colours; the colours found before must not stay.
TEST(FocusMarkColourCache, FollowsThePalettesColoursNotItsAddress) {
    TPaletteEntries entries{};
    // Entry 3 is the one to be taken as bright, even with pure white present in entry 9.
    entries[3] = TPaletteEntry{255, 236, 24};
    entries[7] = TPaletteEntry{24, 16, 10};
    entries[9] = TPaletteEntry{255, 255, 255};
    TPalette palette(entries.data(), 16);
    TFocusMarkColourCache cache;
    EXPECT_EQ(cache.For(palette).Bright, 3);
    EXPECT_EQ(cache.For(palette).Dark, 7);

    std::swap(entries[3], entries[9]);
    // Assigning to the same object keeps its address and changes its contents. A cache keyed by
    // the address would still answer 3.
    palette = TPalette(entries.data(), 16);
    EXPECT_EQ(cache.For(palette).Bright, 9);
    EXPECT_EQ(cache.For(palette).Dark, 7);
    // Fewer entries leave the bright one out.
    palette = TPalette(entries.data(), 8);
    EXPECT_EQ(cache.For(palette).Bright, 3) << "white is the nearest left";
}

TEST_F(VelButtonTest, SizeComesFromThePictureAndFrameCount) {
    TVelButton& b = MakeButton(3);
    EXPECT_EQ(b.size(), QSize(156, 28));
    TVelButton& two = MakeButton(2);
    EXPECT_EQ(two.size(), QSize(40, 10));

    // The place stays where it was.
    TVelButton moved;
    moved.move(10, 20);
    // This button keeps the frame count it was created with, 3, which fits the picture and gives
    // the same 156 x 28.
    moved.SetImageName("frames3");
    moved.SetImageLibrary(Library.get());
    EXPECT_EQ(moved.geometry(), QRect(10, 20, 156, 28));
}

TEST_F(VelButtonTest, FrameCountKeepsToOneToThree) {
    TVelButton& b = MakeButton(3);
    for (int ignored : {0, 4, -1, 255})
        b.SetFrameCount(ignored);
    EXPECT_EQ(b.FrameCount(), 3);
    b.SetFrameCount(2);
    EXPECT_EQ(b.FrameCount(), 2);
    // The size follows only at the next load.
    EXPECT_EQ(b.height(), 28);
    // Setting the name it already has still loads again, now with two frames: 84 / 2 = 42.
    b.SetImageName("frames3");
    EXPECT_EQ(b.height(), 42);
}

TEST_F(VelButtonTest, FormPropertiesReachTheButton) {
    TVelButton b;
    EXPECT_FALSE(b.Enabled());
    EXPECT_FALSE(b.isEnabled());
    EXPECT_EQ(b.size(), QSize(75, 25));
    EXPECT_EQ(b.FrameCount(), 3);

    // As a form file sets them, before any library exists.
    EXPECT_TRUE(b.setProperty("ImageName", QString("frames2")));
    EXPECT_TRUE(b.setProperty("FrameCount", 2));
    EXPECT_TRUE(b.setProperty("Toggles", true));
    EXPECT_TRUE(b.setProperty("Checked", true));
    EXPECT_TRUE(b.setProperty("Enabled", true));
    EXPECT_TRUE(b.setProperty("Tag", 3));
    EXPECT_EQ(b.ImageName(), "frames2");
    EXPECT_EQ(b.FrameCount(), 2);
    EXPECT_TRUE(b.Toggles());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.isEnabled());
    EXPECT_EQ(b.Tag(), 3);
    EXPECT_EQ(b.GetImageData(), nullptr);
}

TEST_F(VelButtonTest, LoadsLazilyFromTheClassWideLibrary) {
    TVelButton b;
    b.SetImageName("frames3");
    b.SetEnabled(true);
    EXPECT_EQ(b.GetImageData(), nullptr);
    EXPECT_EQ(b.size(), QSize(75, 25));

    TVelButton::SetGlobalImageLibrary(Library.get());
    // Asking for the library is enough to make the button take up the class-wide one and load its
    // picture, which is why the size has already changed on the next line.
    EXPECT_EQ(b.GetImageLibrary(), Library.get());
    EXPECT_EQ(b.size(), QSize(156, 28));
    EXPECT_EQ(ShownFrame(b), 0);

    // A paint alone is enough as well.
    TVelButton painted;
    painted.SetImageName("frames3");
    const QImage shown = painted.grab().toImage();
    EXPECT_EQ(painted.size(), QSize(156, 28));
    // A button starts disabled, so the paint shows the third frame, index 62.
    EXPECT_EQ(shown.pixel(5, 5), IndexColour(FirstIndex(3) + 2)); // still disabled
}

// As when the screen's density changes: the pictures go before the file and
// come back from the new one, at its size.
TEST_F(VelButtonTest, ReloadImagesTakesThePicturesOfTheLibrarysNewFile) {
    TTestLibraryFile other({StackedFrames("frames3", 60, 20, 3, FirstIndex(2))});
    TVelButton& b = MakeButton(3);
    // The button lets go of its pictures before the library closes, and takes them again once the
    // new file is open. Name and library stay set in between, so ReloadImages needs no arguments.
    b.ReleaseImages();
    Library->Close();
    Library->Open(QString::fromStdString(other.Path()));
    b.ReloadImages();
    EXPECT_EQ(b.size(), QSize(60, 20));
    ASSERT_NE(b.GetImageData(), nullptr);
    // The new file's frames start at 50 and the old one's at 60, so a picture kept from the old
    // file would be noticed even if the size were right.
    EXPECT_EQ(b.GetImageData()->GetPixel(TPoint{0, 0}), FirstIndex(2));
    EXPECT_EQ(b.grab().toImage().pixel(30, 10), IndexColour(FirstIndex(2)));
}

TEST_F(VelButtonTest, AButtonKeepsItsOwnLibrary) {
    auto other = File->Open();
    TVelButton& b = MakeButton(3);
    // The class-wide library is a fallback for buttons without one of their own and must not
    // displace what SetImageLibrary gave.
    TVelButton::SetGlobalImageLibrary(other.get());
    EXPECT_EQ(b.GetImageLibrary(), Library.get());
    TVelButton::SetGlobalImageLibrary(nullptr);
    other.reset();
    // The other library is destroyed by now. Still showing frame 0 proves that the button took
    // nothing from it.
    EXPECT_EQ(ShownFrame(b), 0);
}

TEST_F(VelButtonTest, ButtonsShareTheirFramesPicture) {
    TVelButton& first = MakeButton(3);
    TVelButton& second = MakeButton(3);
    // Each composed picture carries the picture's name, yet both draw from
    // the loaded one.
    SendMouse(second, TMouse::Press, QPoint(1, 1));
    EXPECT_EQ(ShownFrame(first), 0);
    EXPECT_EQ(ShownFrame(second), 1);
    // One use for each button. The composed surfaces do not count, and looking up the name must
    // lead to the loaded picture and not to one of them.
    EXPECT_EQ(Library->Images().FindImage("frames3")->FUseCount, 2);

    // Destroys the first button, so its reference must not be used from here on. The second moves
    // up in the vector but stays where it is in memory.
    Buttons.erase(Buttons.begin());
    EXPECT_EQ(Library->Images().FindImage("frames3")->FUseCount, 1);
    SendMouse(second, TMouse::Release, QPoint(1, 1));
    EXPECT_EQ(ShownFrame(second), 0);
    Buttons.clear();
    EXPECT_EQ(Library->Images().FindImage("frames3"), nullptr);
}

TEST_F(VelButtonTest, DecorateRunsAfterEachRecomposition) {
    TVelButton& b = MakeButton(3);
    int decorations = 0;
    b.OnDecorate = [&](TVelButton* Sender) {
        ++decorations;
        // Painted straight onto the composed surface. The next recomposition copies the frame over
        // it, so the handler has to run each time to keep its mark.
        Sender->GetImageData()->FillRect(TRect{0, 0, 4, 4}, 99);
    };
    b.Redraw();
    EXPECT_EQ(decorations, 1);
    SendMouse(b, TMouse::Press, QPoint(10, 10));
    EXPECT_EQ(decorations, 2);
    EXPECT_EQ(b.GetImageData()->GetPixel(TPoint{0, 0}), 99);
    // The rectangle ends before (4, 4), so that pixel shows the frame beneath, 61 for a pressed
    // button.
    EXPECT_EQ(b.GetImageData()->GetPixel(TPoint{4, 4}), FirstIndex(3) + 1);
}

TEST_F(VelButtonTest, PaintShowsTheComposedSurfaceInThePaletteColours) {
    TVelButton& b = MakeButton(3);
    EXPECT_EQ(b.grab().toImage().pixel(100, 20), IndexColour(FirstIndex(3)));
    SendMouse(b, TMouse::Press, QPoint(10, 10));
    EXPECT_EQ(b.grab().toImage().pixel(100, 20), IndexColour(FirstIndex(3) + 1));
}

TEST_F(VelButtonTest, PaintAreaShowsOnlyTheRectangleAtItsPlace) {
    TVelButton& b = MakeButton(3);
    // Fills the canvas with the plain frame, so that pixels outside the area painted later have a
    // known colour to be compared with.
    b.grab();
    TRK8ImageData* composed = b.GetImageData();
    // The surface is changed without a repaint. From here on 99 and 100 can reach the canvas
    // through PaintArea alone.
    composed->FillRect(TRect{0, 0, 156, 28}, 99);
    composed->FillRect(TRect{10, 5, 20, 15}, 100);
    b.PaintArea(TRect{10, 5, 20, 15});
    const QImage& canvas = b.CanvasImage();
    EXPECT_EQ(canvas.pixel(10, 5), IndexColour(100));
    EXPECT_EQ(canvas.pixel(19, 14), IndexColour(100));
    // Column 20 is the first one outside the rectangle and still has the frame's colour; neither
    // 99 nor 100 may have got there.
    EXPECT_EQ(canvas.pixel(20, 14), IndexColour(FirstIndex(3)));
    EXPECT_EQ(canvas.pixel(9, 5), IndexColour(FirstIndex(3)));

    // A rectangle reaching past the surface shows the part inside, in place.
    b.PaintArea(TRect{-5, -5, 500, 500});
    EXPECT_EQ(canvas.pixel(0, 0), IndexColour(99));
    EXPECT_EQ(canvas.pixel(10, 5), IndexColour(100));
    EXPECT_EQ(canvas.pixel(155, 27), IndexColour(99));
}

TEST_F(VelButtonTest, AHighDpiScreenEnlargesPixelsWithoutSmoothing) {
    TVelButton& b = MakeButton(3);
    // A single pixel of another colour. At double size it must become a block of 2 x 2 at (20,
    // 10).
    b.GetImageData()->FillRect(TRect{10, 5, 11, 6}, 100);
    QImage screen(b.width() * 2, b.height() * 2, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::black);
    b.render(&screen);
    const uint32_t frame = IndexColour(FirstIndex(3));
    // Covers the block and the source pixel around it on each side, where smoothing would leave
    // mixed colours.
    for (int y = 8; y < 14; ++y)
        for (int x = 18; x < 24; ++x) {
            const bool marker = x / 2 == 10 && y / 2 == 5;
            EXPECT_EQ(screen.pixel(x, y), marker ? IndexColour(100) : frame) << x << ", " << y;
        }
}

TEST_F(VelButtonTest, AnErrorInAClickHandlerIsReportedNotLost) {
    std::vector<std::string> shown;
    // Catches the message box, which would otherwise wait for a user. The hook writes to a local
    // list, so it has to be taken out again before the test ends.
    SetMessageBoxHook([&](TMessageKind, const std::string&, const std::string& Text) {
        shown.push_back(Text);
        return TMessageAnswer::maOK;
    });
    TVelButton& b = MakeButton(3, true);
    b.OnClick = [](TVelButton*) { throw std::runtime_error("handler failed"); };
    SendMouse(b, TMouse::Press, QPoint(1, 1));
    // The toggle flips before its handler runs and stays flipped when the handler throws. Getting
    // here at all shows that the exception did not leave the event.
    EXPECT_TRUE(b.Checked());
    // Gives a report that waits in the event queue its turn before the list is compared.
    QCoreApplication::processEvents();
    SetMessageBoxHook({});
    EXPECT_EQ(shown, (std::vector<std::string>{"handler failed"}));
}

// The placeholder: fuchsia with the object name in white at (2, 2).
void ExpectPlaceholder(TVelButton& Button) {
    const QImage shown = Button.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), Fuchsia);
    EXPECT_EQ(shown.pixel(1, 1), Fuchsia);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), Fuchsia);
    int white = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            white += p == 0xFFFFFFFF;
            // The name starts at (2, 2), so the two columns and two rows before it must be pure
            // fuchsia. The button needs an object name, or the count of white pixels at the end
            // stays at zero.
            if (x < 2 || y < 2) {
                ASSERT_EQ(p, Fuchsia) << x << ", " << y;
            }
        }
    EXPECT_GT(white, 0) << "no name written";
}

TEST_F(VelButtonTest, ALoadFailurePassesOnAndHoldsNothing) {
    TTestLibraryFile file({StackedFrames("broken", 20, 10, 3, FirstIndex(3))});
    auto library = file.Open();
    // Spoiled after the opening, so the error arises in the load that SetImageName starts. The
    // library was set without a name before and had nothing to load.
    file.SpoilFirstRecord();
    TVelButton b;
    b.setObjectName("cmdBroken");
    b.SetImageLibrary(library.get());
    try {
        b.SetImageName("broken");
        ADD_FAILURE() << "no failure";
    } catch (const RK8Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid RK8 image header");
    }
    // The failed load must not leave a half-read picture in the library's list. The button keeps
    // its starting size and shows the placeholder.
    EXPECT_EQ(library->Images().FFirst, nullptr);
    EXPECT_EQ(b.size(), QSize(75, 25));
    ExpectPlaceholder(b);
}

TEST_F(VelButtonTest, APictureShorterThanItsFramesGivesAnEmptyButton) {
    // The picture is two lines high but the button expects three frames, so the height is 2 / 3 =
    // 0 in whole numbers.
    TTestLibraryFile file({StackedFrames("flat", 20, 1, 2, FirstIndex(3))});
    auto library = file.Open();
    TVelButton b;
    b.SetImageName("flat");
    b.SetImageLibrary(library.get());
    EXPECT_EQ(b.size(), QSize(20, 0));
    b.SetEnabled(true);
    // With no height there is no pixel to hit or to draw. The mouse, PaintArea and a full paint
    // are run just to show that they get through.
    SendMouse(b, TMouse::Press, QPoint(0, 0));
    SendMouse(b, TMouse::Release, QPoint(0, 0));
    b.PaintArea(TRect{0, 0, 20, 2});
    b.grab();
}

TEST_F(VelButtonTest, WithoutPictureItShowsThePlaceholder) {
    TVelButton& unknown = MakeButton(3);
    // The button had a picture until now. A name the library does not know raises no error, but
    // the old picture must go, or the button would still show it.
    unknown.SetImageName("nosuch");
    EXPECT_EQ(unknown.GetImageData(), nullptr);
    ExpectPlaceholder(unknown);

    TVelButton none;
    none.setObjectName("cmdNone");
    none.SetImageName("frames3");
    ExpectPlaceholder(none);
}

TEST_F(VelButtonTest, DestroyingTheLibraryFirstLeavesButtonsSafe) {
    TVelButton& own = MakeButton(3);
    TVelButton global;
    global.setObjectName("cmdGlobal");
    global.SetImageName("frames3");
    global.SetEnabled(true);
    TVelButton::SetGlobalImageLibrary(Library.get());
    // Makes the button take up the class-wide library and load from it, so both ways of holding a
    // library are in use when it is destroyed.
    global.Redraw();
    ASSERT_NE(global.GetImageData(), nullptr);

    Library.reset();
    EXPECT_EQ(TVelButton::GlobalImageLibrary(), nullptr);
    for (TVelButton* b : {&own, &global}) {
        EXPECT_EQ(b->GetImageLibrary(), nullptr);
        EXPECT_EQ(b->GetImageData(), nullptr);
        // Redrawing, clicking and painting each run once without the library, as each might still
        // reach for the lost picture.
        b->Redraw();
        SendMouse(*b, TMouse::Press, QPoint(1, 1));
        SendMouse(*b, TMouse::Release, QPoint(1, 1));
        b->PaintArea(TRect{0, 0, 10, 10});
        ExpectPlaceholder(*b);
    }
    // Both buttons were pressed and released, but the one using the class-wide library has no
    // handler, so a single click is recorded.
    EXPECT_EQ(ClickedChecked.size(), 1u); // the push button still clicks
}

} // namespace
