/*
 * Runs a button whose current look is composed in an off-screen surface and copied to the screen
 * through a backing store. State setters and mouse handlers change the flags and then call Redraw,
 * which picks the frame with FrameRect, lets the owner decorate it and asks for a repaint; the
 * paint event only shows the finished surface. Mouse, keyboard and code clicks end in OnClick by
 * slightly different paths. The pictures load on demand, and loading also sets the widget's size,
 * so it has to come before anything that relies on that size.
 */
#include "controls/VelButton.h"

#include <exception>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "controls/EventErrors.h"
#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"
#include "surfaces/RK8ImageData.h"

namespace {
// Bright lines of the focus mark: buttons are small, so one.
constexpr int32_t FocusMarkWidth = 1;
} // namespace

TVelButton::TVelButton(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(75, 25);
    setFocusPolicy(Qt::TabFocus);
    QWidget::setEnabled(false);
}

TVelButton::~TVelButton() {
    ReleaseImages();
}

TRK8ImageData* TVelButton::GetImageData() const {
    return Library() ? FComposed : nullptr;
}

void TVelButton::ReleaseImages() {
    // Both nodes are the library's, so they are freed only while it is attached. The pointers are
    // cleared in either case, leaving nothing that refers to a released surface.
    if (Library() && FFramesNode) {
        if (FComposedNode)
            Library()->FreeImage(FComposedNode);
        Library()->FreeImage(FFramesNode);
    }
    FComposedNode = nullptr;
    FComposed = nullptr;
    FFramesNode = nullptr;
    FFrames = nullptr;
}

void TVelButton::LoadImages(TRK8Library& Library, const std::string& Name) {
    FFramesNode = Library.LoadImage(Name);
    FFrames = Library.GetImageData(FFramesNode);
    if (FFrames) {
        // One frame's height is the picture's height divided by the frame count: a 75 x 75 picture
        // with 3 frames gives a 75 x 25 button. The position is kept. The composed surface below
        // takes width() and height(), so the resize must come first.
        setGeometry(x(), y(), FFrames->GetBounds().Right,
                    FFrames->GetBounds().Bottom / FFrameCount);
        FComposedNode = Library.CreateImage(Name, static_cast<uint16_t>(width()),
                                            static_cast<uint16_t>(height()));
        FComposed = Library.GetImageData(FComposedNode);
    }
    // A surface that could not be built leaves the button without images;
    // redrawing would only come back here.
    if (!FComposed)
        ReleaseImages();
}

void TVelButton::ShowImages() {
    if (FComposed)
        Redraw();
}

TRect TVelButton::FrameRect() const {
    // Frame 0 is the fallback. A disabled button has its own look only with three frames; with two
    // it shows the normal one. A toggle button follows FChecked alone, while a push button looks
    // pressed only as long as the pointer is also inside.
    int frame = 0;
    if (FFrameCount == 3 && !FEnabled)
        frame = 2;
    else if (FFrameCount >= 2 && FEnabled &&
             ((FToggles && FChecked) || (!FToggles && FPressed && FInside)))
        frame = 1;
    // Frames lie below one another, each as high as the button: at height 25, frame 2 covers rows
    // 50 up to, but not including, 75.
    return TRect{0, frame * height(), width(), (frame + 1) * height()};
}

bool TVelButton::HitTest(int32_t X, int32_t Y) const {
    // The right and bottom edges are exclusive: on a button 75 wide, X = 74 hits and X = 75
    // misses.
    return X >= 0 && X < width() && Y >= 0 && Y < height();
}

void TVelButton::Redraw() {
    if (!LoadImagesIfNeeded())
        return;
    // The fresh frame goes down first and covers the previous decoration and focus mark. The owner
    // draws next, and the focus mark comes last so that decoration cannot hide it.
    FComposed->DrawImage(TPoint{0, 0}, *FFrames, FrameRect());
    if (OnDecorate)
        OnDecorate(this);
    if (hasFocus())
        if (const TPalette* palette = Library()->GetHPal())
            DrawFocusMark(*FComposed, TRect{0, 0, width(), height()}, FFocusColours.For(*palette),
                          FocusMarkWidth);
    update();
}

void TVelButton::PaintArea(const TRect& R) {
    // Loading can change the button's size, so the backing store is resized only after it.
    const bool loaded = LoadImagesIfNeeded();
    FBacking.Resize();
    if (!FBacking.HasCanvas())
        return;
    if (!loaded) {
        PaintPlaceholder();
        return;
    }
    // Display places the bands from R's height down, so R must not reach
    // past the surface; the part outside it has nothing to show anyway.
    TRect area;
    if (!IntersectRect(area, R, FComposed->GetBounds()))
        return;
    TDeviceContext& dc = FBacking.DC();
    const TPaletteScope palette(dc, Library()->GetHPal());
    FComposed->Display(dc, TPoint{area.Left, area.Top}, area);
}

void TVelButton::PaintPlaceholder() {
    TDeviceContext& dc = FBacking.DC();
    const TRect clip = dc.GetClipBox();
    {
        // The inner block ends the painter before the device context is used again.
        QPainter painter(&dc.Target());
        painter.setClipRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top);
        painter.fillRect(0, 0, width(), height(), QColor(255, 0, 255));
        painter.setPen(Qt::white);
        painter.setFont(font());
        painter.drawText(QRect(2, 2, width(), height()), Qt::AlignLeft | Qt::AlignTop,
                         objectName());
    }
    dc.Invalidate(TRect{0, 0, width(), height()});
}

void TVelButton::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    // The flag must change before Redraw, because FrameRect reads it to choose the frame.
    FEnabled = Value;
    Redraw();
    QWidget::setEnabled(Value);
    // In a state change event a set flag means that this state changed, not that it is now on, so
    // the same call serves enabling and disabling.
    TellStateChange([](QAccessible::State& S) { S.disabled = true; });
}

void TVelButton::TellStateChange(void (*Changed)(QAccessible::State&)) {
    // Without active assistive technology no event is built.
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    Changed(changed);
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TVelButton::SetChecked(bool Value) {
    if (Value == FChecked)
        return;
    FChecked = Value;
    Redraw();
    TellStateChange([](QAccessible::State& S) { S.checked = true; });
}

void TVelButton::SetFrameCount(int Value) {
    // LoadImages divides by the count, so zero must never get in, and FrameRect knows no frame
    // beyond the third.
    if (Value == FFrameCount || Value <= 0 || Value > 3)
        return;
    FFrameCount = static_cast<uint8_t>(Value);
    Redraw();
}

void TVelButton::Click() {
    // isHidden looks at the button's own state, so a button whose parent was hidden after being
    // shown still passes.
    if (!FEnabled || isHidden())
        return;
    PerformClick();
}

void TVelButton::PerformClick() {
    // The flip comes before OnClick, so the handler already reads the new Checked value.
    if (FToggles)
        SetChecked(!FChecked);
    if (OnClick)
        OnClick(this);
}

void TVelButton::MouseDown(int32_t X, int32_t Y) {
    // A toggle button flips at the press.
    if (FToggles) {
        PerformClick();
        return;
    }
    FPressed = true;
    // A push button only remembers the press here; the click waits for MouseUp.
    FInside = HitTest(X, Y);
    Redraw();
}

void TVelButton::MouseMove(int32_t X, int32_t Y) {
    if (FToggles || !FPressed)
        return;
    const bool inside = HitTest(X, Y);
    // Redraws only when the pointer crosses the edge. Dragging off the button shows it released
    // and dragging back shows it pressed again, with FPressed set throughout.
    if (inside != FInside) {
        FInside = inside;
        Redraw();
    }
}

void TVelButton::MouseUp(int32_t X, int32_t Y) {
    // Only the release of a press taken here clicks.
    if (FToggles || !FPressed)
        return;
    // The button is back in its normal look before OnClick runs, so a handler that opens a dialog
    // does not leave it drawn as pressed. The release point is tested afresh, so letting go
    // outside cancels the click.
    FPressed = false;
    Redraw();
    if (HitTest(X, Y) && OnClick)
        OnClick(this);
}

void TVelButton::paintEvent(QPaintEvent* Event) {
    // Loading may resize the button, so it happens before the paint starts;
    // a picture that fails to load shows as missing.
    bool loaded = false;
    RunPaintHandler([&] { loaded = LoadImagesIfNeeded(); });
    FBacking.Resize();
    if (!FBacking.HasCanvas())
        return;
    FBacking.PaintAndPresent(Event->rect(), [&] {
        RunPaintHandler([&] {
            // The whole button is copied into the backing store, whatever part the event asked
            // for.
            if (loaded)
                PaintArea(TRect{0, 0, width(), height()});
            else
                PaintPlaceholder();
        });
    });
}

void TVelButton::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FBacking.Resize();
}

void TVelButton::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton || !FEnabled)
        return;
    const QPoint p = Event->position().toPoint();
    RunEventHandler([&] { MouseDown(p.x(), p.y()); });
}

// The second press of a double click is an ordinary press.
void TVelButton::mouseDoubleClickEvent(QMouseEvent* Event) {
    mousePressEvent(Event);
}

void TVelButton::mouseMoveEvent(QMouseEvent* Event) {
    if (!FEnabled)
        return;
    const QPoint p = Event->position().toPoint();
    RunEventHandler([&] { MouseMove(p.x(), p.y()); });
}

void TVelButton::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton || !FEnabled)
        return;
    const QPoint p = Event->position().toPoint();
    RunEventHandler([&] { MouseUp(p.x(), p.y()); });
}

void TVelButton::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding the key down clicks once; the repeats are swallowed without reaching the base
        // class.
        if (!Event->isAutoRepeat())
            RunEventHandler([this] { Click(); });
        return;
    default:
        // The base class ignores keys it does not use, which lets them travel on to the parent,
        // such as Escape to a dialog.
        QWidget::keyPressEvent(Event);
    }
}

void TVelButton::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    // The focus mark is part of the composed surface, so a plain repaint would not bring it up;
    // the surface has to be composed again.
    RunEventHandler([this] { Redraw(); });
}

void TVelButton::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    // Composing again without the focus lays the bare frame over the old mark.
    RunEventHandler([this] { Redraw(); });
}
