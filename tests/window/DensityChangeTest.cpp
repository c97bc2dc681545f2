// The main window moved between screens of different device pixel ratios
// (the offscreen platform's screens from a configuration file, the primary
// one first): at another density it draws everything again from that
// density's pictures, exactly as a window opened there draws the same game;
// a screen of the same density changes nothing; a library that fails to open
// leaves the view as it was.

#include "controls/VelButton.h"
#include "imagelib/RK8Lib.h"
#include "pictures/LanguagePictures.h"
#include "pictures/ScreenDensity.h"
#include "platform/Density.h"
#include "play/BoardKeyboard.h"
#include "settings/Language.h"
#include "surfaces/RK8ImageData.h"
#include "tests/window/CellLooks.h"
#include "tests/window/GameWindow.h"
#include "tests/window/TwoThreats.h"
#include "ui_FormCBG.h"
#include "window/StatusLine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

namespace {

int DensityOf(const QScreen* Screen) {
    return DensityForRatio(Screen->devicePixelRatio());
}

QScreen* Primary() {
    return QGuiApplication::primaryScreen();
}

// The first screen drawn at another density than the primary one.
QScreen* OtherDensity() {
    for (QScreen* s : QGuiApplication::screens())
        if (DensityOf(s) != DensityOf(Primary()))
            return s;
    return nullptr;
}

// On the screen, active and with the board's focus (the cursor ring shows),
// the game timer stopped: every step below is the test's own.
void Show(TGameWindow& W) {
    W->tmrGame->stop();
    W->show();
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W.Form.get()));
    W->ui->pbxMain->setFocus(Qt::OtherFocusReason);
}

void MoveTo(TGameWindow& W, QScreen* Screen) {
    W->move(Screen->geometry().topLeft() + QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->windowHandle()->screen() == Screen; }))
        << Screen->name().toStdString();
}

// The stored pixels of a surface, row by row in device pixels.
std::vector<uint8_t> StoredPixels(TRK8ImageData& S) {
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t{S.FWidth} * S.FHeight);
    for (int32_t y = 0; y < S.FHeight; ++y) {
        const uint8_t* row = S.StartLine(0, y);
        pixels.insert(pixels.end(), row, row + S.FWidth);
        S.UnlockSegment(0, y);
    }
    return pixels;
}

// What a window shows and what its working surface holds.
struct TLook {
    QImage Window;
    std::vector<uint8_t> Work;
};

TLook LookOf(TGameWindow& W) {
    // The first paint of a button shown since the last one loads its
    // pictures and may resize it; the screen then shows the next paint.
    W->grab();
    return {W->grab().toImage().convertToFormat(QImage::Format_RGB32), StoredPixels(*W->FWork)};
}

// On a mismatch both pictures go to the test's folder, named in the failure.
void ExpectSameLook(const TLook& Seen, const TLook& Fresh, const std::string& What) {
    EXPECT_TRUE(Seen.Work == Fresh.Work) << What << ": the working surface";
    if (Seen.Window == Fresh.Window)
        return;
    const QString base = QDir::current().filePath(QString::fromStdString("density-" + What));
    Seen.Window.save(base + "-moved.png");
    Fresh.Window.save(base + "-fresh.png");
    ADD_FAILURE() << What << ": the window differs from a fresh one's; see " << base.toStdString()
                  << "-{moved,fresh}.png";
}

// Timer steps until the flashing cells were last drawn highlighted.
void StepToHighlight(TFormCBG& F) {
    for (int i = 0; i < 2 && !(F.Game().FFlashing && F.Game().FFlashPhase); ++i)
        F.Game().tmrGameTimer();
    ASSERT_TRUE(F.Game().FFlashing && F.Game().FFlashPhase) << "the flash shows its highlight";
}

struct TScene {
    const char* What;
    std::function<void(TFormCBG&)> Play;
};

const TScene Scenes[] = {
    {"game",
     [](TFormCBG& F) {
         F.SetThreatLens(true);
         PlayTwoThreats(F);
         F.BoardKeys->PlaceCursor(TCellPos{3, 3, 2});
         F.ShowHint();
         ASSERT_TRUE(F.Hint.Highlighted());
         StepToHighlight(F);
     }},
    {"result",
     [](TFormCBG& F) {
         F.Game().SetPlayerEntry(2, "Bob");
         F.Game().StartButtonClick();
         for (const TCellPos& C :
              {TCellPos{1, 1, 1}, {4, 4, 4}, {1, 1, 2}, {4, 4, 3}, {1, 1, 3}, {3, 3, 1}})
             F.Game().HumanMove(C);
         F.Game().HumanMove(TCellPos{1, 1, 4});
         ASSERT_EQ(F.Game().FGameState, TGameState::gsOver);
         StepToHighlight(F);
     }},
    {"rules",
     [](TFormCBG& F) {
         PlayTwoThreats(F);
         // The examples go on from the last one shown in the game.
         F.Game().FExampleCounter = -1;
         F.ui->cmdRules->Click();
         F.ui->cmdEx2->Click();
         StepToHighlight(F);
     }},
};

// There and back: what the window shows at the end is what a window opened
// on the primary screen shows for the same game. The runs with the other
// screen first check the way there.
void ExpectAwayAndBackDrawsAsFresh(const TScene& Scene) {
    SCOPED_TRACE(Scene.What);
    QScreen* other = OtherDensity();
    ASSERT_NE(other, nullptr) << "the screens differ in density";
    TLook fresh;
    {
        TGameWindow w;
        Show(w);
        Scene.Play(*w);
        fresh = LookOf(w);
    }
    TGameWindow w;
    Show(w);
    Scene.Play(*w);
    MoveTo(w, other);
    EXPECT_EQ(DrawingDensity(), DensityOf(other));
    EXPECT_EQ(w->GameLibrary()->Density(), DensityOf(other));
    EXPECT_EQ(w->FWork->FWidth, DensityOf(other) * 592);
    EXPECT_EQ(w->ui->cmdPlayer1->size(), QSize(150, 60)) << "the layout stays in view pixels";
    MoveTo(w, Primary());
    ASSERT_EQ(DrawingDensity(), DensityOf(Primary()));
    ExpectSameLook(LookOf(w), fresh, Scene.What);
}

TEST(DensityChange, AWindowMovedAwayAndBackDrawsAsAFreshOne) {
    for (const TScene& scene : Scenes)
        ExpectAwayAndBackDrawsAsFresh(scene);
}

// The pictures with words come from the language's library of the new
// density, the others from the game's.
TEST(DensityChange, ALanguagesWordsFollowTheDensity) {
    const TLanguage german(QLocale("de"), CBG_BIN_DIR "/translations");
    ASSERT_EQ(CurrentLanguage(), "de");
    ExpectAwayAndBackDrawsAsFresh(TScene{"de", Scenes[0].Play});
    TGameWindow w;
    Show(w);
    MoveTo(w, OtherDensity());
    const TRK8Library* words = w->ui->cmdExit->GetImageLibrary();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->Density(), DensityOf(OtherDensity()));
    EXPECT_EQ(QFileInfo(words->FileName()).fileName().toStdString(),
              LanguageLibraryName("de", DensityOf(OtherDensity())));
    EXPECT_EQ(w->ui->cmdT1->GetImageLibrary(), w->GameLibrary()) << "a picture without words";
}

// Built before it is shown, the window first learns its screen when it
// opens there.
TEST(DensityChange, AWindowOpenedOnAnotherScreenDrawsAtItsDensity) {
    QScreen* other = OtherDensity();
    ASSERT_NE(other, nullptr);
    TGameWindow w;
    ASSERT_EQ(DrawingDensity(), DensityOf(Primary()));
    w->setScreen(other);
    w->move(other->geometry().topLeft() + QPoint(20, 20));
    Show(w);
    ASSERT_EQ(w->windowHandle()->screen(), other);
    EXPECT_EQ(DrawingDensity(), DensityOf(other));
    EXPECT_EQ(w->GameLibrary()->Density(), DensityOf(other));
}

// The game goes on at the new density: moves land, the turn passes.
TEST(DensityChange, TheGameGoesOnAfterTheMove) {
    TGameWindow w;
    Show(w);
    PlayTwoThreats(*w);
    MoveTo(w, OtherDensity());
    w->Game().HumanMove(TCellPos{2, 2, 2});
    ExpectCellShows(*w, TCellPos{2, 2, 2}, 2);
    ExpectCellShows(*w, TCellPos{3, 1, 1}, 1);
    EXPECT_EQ(w->Game().FCurrentPlayer, TOwner::owPlayer1);
    EXPECT_EQ(w->Status->Drawn(), "Ann to move");
}

// From one screen to another of another ratio but the same density: the
// same library and surfaces stay.
TEST(DensityChange, TheSameDensityElsewhereKeepsEverything) {
    QScreen* from = nullptr;
    QScreen* to = nullptr;
    for (QScreen* a : QGuiApplication::screens())
        for (QScreen* b : QGuiApplication::screens())
            if (!to && a != b && DensityOf(a) == DensityOf(b) &&
                a->devicePixelRatio() != b->devicePixelRatio()) {
                from = a;
                to = b;
            }
    ASSERT_NE(to, nullptr) << "two screens of one density and two ratios";
    TGameWindow w;
    Show(w);
    MoveTo(w, from);
    const TRK8Library* library = w->GameLibrary();
    const TRK8ImageData* work = w->FWork;
    const TRK8ImageData* panel = w->ui->cmdPlayer1->GetImageData();
    MoveTo(w, to);
    EXPECT_EQ(w->GameLibrary(), library);
    EXPECT_EQ(w->FWork, work);
    EXPECT_EQ(w->ui->cmdPlayer1->GetImageData(), panel);
    EXPECT_EQ(DrawingDensity(), DensityOf(to));
}

// The other density's library is not a library: the note names it, and the
// view stays as it was, drawn from the library in use.
TEST(DensityChange, ALibraryThatFailsToOpenKeepsTheView) {
    QScreen* other = OtherDensity();
    ASSERT_NE(other, nullptr);
    QTemporaryDir folder;
    const std::string bin = std::string(CBG_BIN_DIR) + "/";
    const std::string kept = LibraryFileName(DensityOf(Primary()));
    const std::string broken = LibraryFileName(DensityOf(other));
    ASSERT_TRUE(QFile::link(QString::fromStdString(bin + kept), folder.filePath(kept.c_str())));
    QFile bad(folder.filePath(broken.c_str()));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture library");
    bad.close();

    TGameWindow w({}, folder.path().toStdString());
    ASSERT_FALSE(w.Context.StartupFailed);
    Show(w);
    PlayTwoThreats(*w);
    const TRK8Library* library = w->GameLibrary();
    const std::vector<uint8_t> before = StoredPixels(*w->FWork);
    testing::internal::CaptureStderr();
    MoveTo(w, other);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cubango: " + folder.filePath(broken.c_str()).toStdString() + ": "),
              std::string::npos)
        << err;
    EXPECT_TRUE(w.Boxes.Texts.empty()) << "no message box for it";
    EXPECT_EQ(w->GameLibrary(), library);
    EXPECT_EQ(DrawingDensity(), DensityOf(Primary()));
    EXPECT_TRUE(StoredPixels(*w->FWork) == before);
    w->Game().HumanMove(TCellPos{2, 2, 2});
    ExpectCellShows(*w, TCellPos{2, 2, 2}, 2);
}

} // namespace
