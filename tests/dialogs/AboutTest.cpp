// The About box: its promotional line and timer, the start-up check box,
// the link, and the library picture.

#include "dialogs/About.h"
#include "dialogs/AboutTexts.h"
#include "imagelib/RK8Lib.h"
#include "imagelib/RK8Writer.h"
#include "platform/DisplayInfo.h"
#include "platform/MemoryBlocks.h"
#include "settings/GameContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Finds a label by its object name anywhere below the dialog. The name must match one in the
// dialog, since findChild gives null otherwise and the callers use the result without a check.
QLabel* Label(const TDlgAbout& Dialog, const char* Name) {
    return Dialog.findChild<QLabel*>(Name);
}

// Reads the palette role a QLabel draws its text with, so the colour can be checked without
// painting anything.
QColor TextColor(const QLabel* Label) {
    return Label->palette().color(QPalette::WindowText);
}

TEST(AboutDialog, PromotionalLineMovesOnWithEachTimerTickShownOrNot) {
    TGameContext context;
    TDlgAbout dialog(context, nullptr);
    QLabel* line = Label(dialog, "lblHomeOf");
    EXPECT_EQ(line->text(), PromoLines[1]);
    ASSERT_TRUE(dialog.tmrFlash->isActive());
    EXPECT_EQ(dialog.tmrFlash->interval(), 4000);
    EXPECT_FALSE(dialog.isVisible());
    for (const int expected : {2, 0, 1, 2}) {
        dialog.tmrFlashTimer();
        EXPECT_EQ(line->text(), PromoLines[expected]);
        EXPECT_EQ(dialog.tmrFlashTag, expected);
        // Which colour a tick picks is left open; it just has to be one from the table.
        EXPECT_NE(std::find(PromoColors.begin(), PromoColors.end(), TextColor(line)),
                  PromoColors.end());
    }
}

TEST(AboutDialog, CheckBoxShowsAndChangesTheStartUpSettingAtOnce) {
    TGameContext context;
    for (const bool setting : {true, false}) {
        // The setting is stored before the dialog is built, so the box has to pick it up from the
        // context. Two clicks then flip it and flip it back, checking both directions while the
        // dialog is still open.
        context.ShowSplashScreen = setting;
        TDlgAbout dialog(context, nullptr);
        dialog.show();
        auto* box = dialog.findChild<QCheckBox*>("chkShowScreen");
        EXPECT_EQ(box->text(), "Show this screen on start-up");
        EXPECT_EQ(box->isChecked(), setting);
        box->click();
        EXPECT_EQ(context.ShowSplashScreen, !setting);
        box->click();
        EXPECT_EQ(context.ShowSplashScreen, setting);
    }
}

TEST(AboutDialog, CaptionAndTexts) {
    TGameContext context;
    // The display name belongs to the whole process, so it is put back as soon as the dialog
    // exists. The caption is read after that, which means it must have been composed during
    // construction.
    const QString saved = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Cubango");
    TDlgAbout dialog(context, nullptr);
    QGuiApplication::setApplicationDisplayName(saved);
    EXPECT_EQ(dialog.windowTitle(), "Cubango: About");
    EXPECT_EQ(Label(dialog, "lblVersion")->text(), "1.5.1");
    EXPECT_EQ(Label(dialog, "lblURL")->text(), HomePage);
    EXPECT_TRUE(
        Label(dialog, "Label5")->text().contains("Copyright (c) 2026 the Cubango developers"));
}

// Where the pointer goes: over the link it lights up, anywhere else on the
// form (captions and the frame let it through) it goes back to black.
TEST(AboutDialog, LinkLightsUpUnderThePointer) {
    TGameContext context;
    TDlgAbout dialog(context, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLabel* link = Label(dialog, "lblURL");
    const QPoint onLink = link->geometry().center();
    const QPoint onCaption = Label(dialog, "Label2")->geometry().center();
    const QPoint onForm(200, 245);

    // Each pass goes back onto the link first, so that leaving it is tested from the lit state for
    // the caption and for the bare form alike. Colour and underline change; bold stays on
    // throughout.
    for (const QPoint away : {onCaption, onForm}) {
        QTest::mouseMove(&dialog, onLink);
        EXPECT_TRUE(dialog.LinkHot());
        EXPECT_EQ(TextColor(link), QColor(Qt::blue));
        EXPECT_TRUE(link->font().underline());
        EXPECT_TRUE(link->font().bold());
        QTest::mouseMove(&dialog, away);
        EXPECT_FALSE(dialog.LinkHot());
        EXPECT_EQ(TextColor(link), QColor(Qt::black));
        EXPECT_FALSE(link->font().underline());
        EXPECT_TRUE(link->font().bold());
    }
}

TEST(AboutDialog, LinkClickOpensTheSiteUnderTheBusyCursor) {
    TGameContext context;
    TDlgAbout dialog(context, nullptr);
    dialog.show();
    std::vector<QUrl> opened;
    bool busy = false;
    // Stands in for the real opener, so no browser starts. The cursor has to be looked at inside
    // this call, because it is back to normal by the time the click returns.
    dialog.OpenUrl = [&](const QUrl& Url) {
        opened.push_back(Url);
        // overrideCursor gives null when no override is set, so it is tested before its shape is
        // read.
        busy = QApplication::overrideCursor() &&
               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        return false; // a failure changes nothing
    };
    QTest::mouseClick(Label(dialog, "lblURL"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    // A packager may give the address without its scheme.
    EXPECT_EQ(opened[0], QUrl::fromUserInput(HomePage));
    // fromUserInput supplies a scheme where the address has none, so this holds for either way of
    // writing HomePage.
    EXPECT_FALSE(opened[0].scheme().isEmpty());
    EXPECT_TRUE(busy);
    // The busy cursor must go even though the opener returned false.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A library file with the given pictures, each filled with one index.
class TLibraryFile {
public:
    explicit TLibraryFile(const std::vector<std::pair<std::string, uint8_t>>& Pictures) {
        // Entry i is the colour (i, 255 - i, 40), so a pixel tells which index it was drawn from:
        // index 100 shows as (100, 155, 40) and index 5 as (5, 250, 40).
        TRK8Palette palette{};
        for (int i = 0; i < 256; ++i)
            palette[i] = TRK8Colour{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 40};
        std::vector<TRK8SourceImage> images;
        for (const auto& [name, index] : Pictures)
            images.push_back(TRK8SourceImage{name, 68, 68, std::vector<uint8_t>(68 * 68, index)});
        FPath = FDir.filePath("test.rk8");
        WriteLibraryFile(FPath.toStdString(), EncodeLibrary(palette, images));
    }
    // The library is handed out on the heap so that a test can end it with reset() while a dialog
    // still uses it.
    std::unique_ptr<TRK8Library> Open() const {
        auto library = std::make_unique<TRK8Library>();
        library->Open(FPath);
        return library;
    }

private:
    // Removes the directory and the library file with this object, so the tests declare it ahead
    // of the library they open from it.
    QTemporaryDir FDir;
    QString FPath;
};

TEST(AboutDialog, PictureComesFromTheLibrary) {
    TGameContext context;
    const TLibraryFile file({{"about", 100}});
    auto library = file.Open();
    TDlgAbout dialog(context, library.get());
    dialog.show();
    auto* box = dialog.findChild<QWidget*>("pbxAbout");
    ASSERT_EQ(box->size(), QSize(68, 68));
    const QImage shot = box->grab().toImage();
    // The box is exactly as large as the picture, so (0, 0) and (67, 67) are the picture's own
    // corners and would show a shifted or cropped drawing.
    for (const QPoint p : {QPoint(0, 0), QPoint(67, 67), QPoint(30, 40)})
        EXPECT_EQ(shot.pixelColor(p), QColor(100, 155, 40)) << p.x() << "," << p.y();
    // The dialog gives its picture back when it goes; the library survives it.
}

TEST(AboutDialog, OnAPaletteDisplayShowingTheBoxRealisesTheLibraryPalette) {
    TGameContext context;
    // Declared before the dialog, so the palette display is still in force while the dialog is
    // destroyed.
    const TDisplayOverride display(StaticColourDisplay());
    const TLibraryFile file({{"about", 100}});
    auto library = file.Open();
    TDlgAbout dialog(context, library.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The file's colours between the 10 static ones at each end.
    for (const int i : {10, 100, 245}) {
        // With 10 static colours at each end of 256, the library's own run from 10 to 245; the
        // loop takes the first, one between and the last.
        const TPaletteEntry& entry = CurrentDisplay().SystemPalette[i];
        EXPECT_EQ(QColor(entry.Red, entry.Green, entry.Blue), QColor(i, 255 - i, 40)) << i;
    }
    EXPECT_EQ(dialog.findChild<QWidget*>("pbxAbout")->grab().toImage().pixelColor(5, 5),
              QColor(100, 155, 40));
    // A change the box made itself needs no answer.
    EXPECT_EQ(dialog.WMPaletteChanged(&dialog), 0);
}

TEST(AboutDialog, EveryPaintWithoutThePictureReportsTheLibraryError) {
    TGameContext context;
    // The file holds no "about", so the lookup fails at each paint.
    const TLibraryFile file({{"other", 7}});
    auto library = file.Open();
    TDlgAbout dialog(context, library.get());
    dialog.show();
    // The message handler is a plain function pointer and its lambda can capture nothing, so the
    // list has to be static. It is cleared because it keeps its texts if the test is run again in
    // the same process.
    static QStringList warnings;
    warnings.clear();
    // Installed after the show, so that just the two grabs below are counted: two paints, two
    // reports.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& Text) { warnings << Text; });
    auto* box = dialog.findChild<QWidget*>("pbxAbout");
    box->grab();
    box->grab();
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings.count(QStringLiteral("Image \"about\" does not exist")), 2)
        << warnings.join("\n").toStdString();
}

// The main window's pictures changed: the box gives its picture back to the
// old library, which may go, and draws the new one's.
TEST(AboutDialog, DrawsFromTheLibraryItIsGivenNext) {
    TGameContext context;
    const TLibraryFile oldFile({{"about", 5}});
    const TLibraryFile newFile({{"about", 100}});
    auto oldLibrary = oldFile.Open();
    auto newLibrary = newFile.Open();
    // Counted with both libraries open and no picture taken yet, so that any rise from here is a
    // picture the dialog holds.
    const std::size_t blocks = MemBlocksInUse();
    TDlgAbout dialog(context, oldLibrary.get());
    dialog.show();
    auto* box = dialog.findChild<QWidget*>("pbxAbout");
    EXPECT_EQ(box->grab().toImage().pixelColor(5, 5), QColor(5, 250, 40));
    const std::size_t withPicture = MemBlocksInUse();
    dialog.SetImageLibrary(newLibrary.get());
    // The old library ends before the next paint, so SetImageLibrary itself must have returned the
    // picture and dropped the pointer.
    oldLibrary.reset();
    EXPECT_EQ(box->grab().toImage().pixelColor(5, 5), QColor(100, 155, 40));
    EXPECT_EQ(MemBlocksInUse(), withPicture) << "one picture held, the new library's";
    dialog.SetImageLibrary(nullptr);
    EXPECT_EQ(MemBlocksInUse(), blocks) << "given back";
}

TEST(AboutDialog, OutlivesItsLibrary) {
    TGameContext context;
    const TLibraryFile file({{"about", 5}});
    // Taken before the library is opened, unlike in the test above, because here the library is
    // gone when the count is compared.
    const std::size_t blocks = MemBlocksInUse();
    auto library = file.Open();
    TDlgAbout dialog(context, library.get());
    dialog.show();
    auto* box = dialog.findChild<QWidget*>("pbxAbout");
    EXPECT_EQ(box->grab().toImage().pixelColor(5, 5), QColor(5, 250, 40));
    // The library goes first, with its picture still held by a visible dialog.
    library.reset();
    EXPECT_EQ(MemBlocksInUse(), blocks) << "the library left its picture behind";
    // No picture any more, and nothing asked of or given back to a library
    // that is gone: a paint and the dialog's end pass quietly.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& Text) { warnings << Text; });
    // With no library there is nothing to report, whereas a library lacking the picture is
    // reported at each paint.
    box->grab();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    EXPECT_EQ(MemBlocksInUse(), blocks);
}

} // namespace
