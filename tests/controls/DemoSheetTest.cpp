// Renders the controls with the game's own pictures into a PNG next to the
// test program, for people to look at: a button in each of its frames, a
// stretch of wallpaper and a line of text. Checks only that each part shows
// the library's pictures rather than a placeholder.
#include <memory>
#include <string>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/RK8Font.h"
#include "controls/RK8Tile.h"
#include "controls/VelButton.h"
#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"
#include "surfaces/RK8ImageData.h"
#include "tests/controls/MouseEvents.h"

namespace {

#ifdef CBG_DATA_FILE
// Text shown through a device context in the library palette, as the main
// window shows its working surface.
QImage RenderText(TRK8Library& Library, TRK8Font& Font, const std::string& Text) {
    const TRect bounds = Font.TextBounds(TPoint{4, 2}, Text);
    TImageNode* node = Library.CreateImage("_TEXT_", static_cast<uint16_t>(bounds.Right + 4),
                                           static_cast<uint16_t>(bounds.Bottom + 2));
    TRK8ImageData* surface = Library.GetImageData(node);
    surface->FillRect(surface->GetBounds(), Font.BackgroundIndex());
    TPoint pen{4, 2};
    Font.DrawText(pen, *surface, Text);
    QImage image(surface->FWidth, surface->FHeight, QImage::Format_RGB32);
    TDeviceContext dc(image);
    dc.SelectPalette(Library.GetHPal(), false);
    surface->Display(dc, TPoint{0, 0}, surface->GetBounds());
    Library.FreeImage(node);
    return image;
}
#endif

TEST(DemoSheetTest, RendersButtonWallpaperAndText) {
#ifndef CBG_DATA_FILE
    GTEST_SKIP() << "the game's picture library is not built";
#else
    TRK8Library library;
    library.Open(CBG_DATA_FILE);
    TVelButton::SetGlobalImageLibrary(&library);
    TTileBG::SetGlobalImageLibrary(&library);
    TRK8Font::RegisterMetrics(7, &GameFontMetrics());

    // Normal, pressed and disabled.
    QImage frames[3];
    for (int frame = 0; frame < 3; ++frame) {
        TVelButton button;
        button.setObjectName("cmdStart");
        button.SetImageName("strt_btn");
        button.SetEnabled(frame != 2);
        button.Redraw();
        if (frame == 1)
            SendMouse(button, TMouse::Press, QPoint(3, 3));
        frames[frame] = button.grab().toImage();
        EXPECT_NE(frames[frame].pixel(0, 0), 0xFFFF00FFu) << "placeholder in frame " << frame;
    }
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_NE(frames[0], frames[2]);

    QWidget parent;
    parent.resize(420, 96);
    TTileBG* wallpaper = new TTileBG(&parent);
    wallpaper->SetImageName("tile");
    const QImage wall = wallpaper->grab().toImage();
    ASSERT_NE(wallpaper->GetImageData(), nullptr);

    TRK8Font* font = new TRK8Font(&library, "07ma16bt");
    const QImage text = RenderText(library, *font, "It's a draw! Human \x8A\x9A \xC4\xD6\xDC");

    // What a missing picture looks like.
    TVelButton missing;
    missing.setObjectName("cmdMissing");
    missing.resize(frames[0].size());
    missing.SetImageName("nosuch");
    const QImage placeholder = missing.grab().toImage();
    QWidget hatchParent;
    hatchParent.resize(frames[0].width(), frames[0].height());
    TTileBG* hatch = new TTileBG(&hatchParent);
    hatch->SetImageName("nosuch");
    const QImage hatched = hatch->grab().toImage();

    const int margin = 8;
    QImage sheet(margin * 2 + std::max(wall.width(), 3 * (frames[0].width() + margin)),
                 margin * 5 + 2 * frames[0].height() + wall.height() + text.height(),
                 QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    {
        QPainter painter(&sheet);
        int x = margin;
        for (const QImage& f : frames) {
            painter.drawImage(x, margin, f);
            x += f.width() + margin;
        }
        painter.drawImage(margin, margin * 2 + frames[0].height(), wall);
        painter.drawImage(margin, margin * 3 + frames[0].height() + wall.height(), text);
        const int y = margin * 4 + frames[0].height() + wall.height() + text.height();
        painter.drawImage(margin, y, placeholder);
        painter.drawImage(margin * 2 + placeholder.width(), y, hatched);
    }
    EXPECT_TRUE(sheet.save(CONTROLS_DEMO_PNG));

    TVelButton::SetGlobalImageLibrary(nullptr);
    TTileBG::SetGlobalImageLibrary(nullptr);
    TRK8Font::RegisterMetrics(7, nullptr);
#endif
}

} // namespace
