#include "controls/PaintBox.h"

#include "controls/EventErrors.h"

#include <QMouseEvent>
#include <QPaintEvent>

TPaintBox::TPaintBox(QWidget* Parent) : QWidget(Parent) {
    // Every pixel comes from the backing image: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TDeviceContext* TPaintBox::DC() {
    FBacking.Resize();
    return FBacking.HasCanvas() ? &FBacking.DC() : nullptr;
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    FBacking.Resize();
}

void TPaintBox::paintEvent(QPaintEvent* Event) {
    TDeviceContext* dc = DC();
    if (!dc)
        return;
    // Part by part: the cells of a flashing line lie far apart, and their
    // bounding rectangle would repaint most of the board.
    for (const QRect& r : Event->region())
        FBacking.PaintAndPresent(r, [this] {
            if (OnPaint)
                RunPaintHandler(OnPaint);
        });
}

void TPaintBox::mousePressEvent(QMouseEvent* Event) {
    // View pixels: on a scaled screen Qt reports positions in them already.
    const QPoint p = Event->position().toPoint();
    if (OnMouseDown)
        RunEventHandler([&] { OnMouseDown(Event->button(), p.x(), p.y()); });
}

// The second press of a double click is an ordinary press.
void TPaintBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    mousePressEvent(Event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    if (OnMouseMove)
        RunEventHandler([&] {
            OnMouseMove(Event->buttons() & Qt::LeftButton ? Qt::LeftButton : Qt::NoButton, p.x(),
                        p.y());
        });
}
