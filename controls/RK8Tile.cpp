/*
 * Paints a wallpaper by repeating one library picture into a backing store, which is then
 * presented on the widget. A paint event first tries to load the picture and remembers the
 * outcome, which decides between the tiles and the hatch. The widget has no layout of its own: it
 * takes the parent's rectangle at construction and again from the parent's resize events, seen
 * through an event filter.
 */
#include "controls/RK8Tile.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "controls/EventErrors.h"
#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"
#include "surfaces/RK8ImageData.h"

TTileBG::TTileBG(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks belong to the controls and the form underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::setEnabled(false);
    if (Parent) {
        Parent->installEventFilter(this);
        setGeometry(Parent->rect());
    }
}

TTileBG::~TTileBG() {
    ReleaseImages();
}

TRK8ImageData* TTileBG::GetImageData() const {
    return Library() ? FTile : nullptr;
}

void TTileBG::ReleaseImages() {
    // The node belongs to the library, so it can be handed back only while one is attached;
    // otherwise the pointers are merely dropped.
    if (Library() && FNode)
        Library()->FreeImage(FNode);
    FNode = nullptr;
    FTile = nullptr;
}

void TTileBG::LoadImages(TRK8Library& Library, const std::string& Name) {
    FNode = Library.LoadImage(Name);
    FTile = Library.GetImageData(FNode);
}

void TTileBG::ShowImages() {
    update();
}

void TTileBG::Paint() {
    if (!LoadImagesIfNeeded()) {
        PaintPlaceholder();
        return;
    }
    TRK8Library* library = Library();
    TDeviceContext& dc = FBacking.DC();
    const TRect clip = dc.GetClipBox();
    const int32_t w = FTile->GetBounds().Right;
    const int32_t h = FTile->GetBounds().Bottom;
    // Rounds the clip's left edge down to a tile boundary: with clip.Left 130 and a tile 64 wide,
    // 130 % 64 is 2, so the first tile starts at 128 and overlaps the edge. Line y0 does the same
    // for rows.
    const int32_t x0 = clip.Left - clip.Left % w;
    const int32_t y0 = clip.Top - clip.Top % h;
    const TPaletteScope palette(dc, library->GetHPal());
    dc.RealizePalette();
    for (int32_t y = y0; y < clip.Bottom; y += h)
        for (int32_t x = x0; x < clip.Right; x += w)
            library->PaintImageAt(dc, TPoint{x, y}, FNode);
}

void TTileBG::PaintPlaceholder() {
    TDeviceContext& dc = FBacking.DC();
    const TRect clip = dc.GetClipBox();
    QPainter painter(&dc.Target());
    painter.setClipRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top);
    // The hatch's gaps show the background colour, white.
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
}

void TTileBG::paintEvent(QPaintEvent* Event) {
    FBacking.Resize();
    if (!FBacking.HasCanvas())
        return;
    // A picture that fails to load shows as missing.
    bool loaded = false;
    RunPaintHandler([&] { loaded = LoadImagesIfNeeded(); });
    FBacking.PaintAndPresent(Event->rect(), [&] {
        RunPaintHandler([&] {
            if (loaded)
                Paint();
            else
                PaintPlaceholder();
        });
    });
}

void TTileBG::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FBacking.Resize();
}

bool TTileBG::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parentWidget() && Event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The resize is only observed here and still goes on to the parent's own handling.
    return QWidget::eventFilter(Watched, Event);
}
