#pragma once
// TVelButton: a push or toggle button whose every look is a frame of one
// library picture, the frames stacked vertically (0 normal, 1 pressed or
// checked, 2 disabled). The frame for the current state is composed into a
// surface of the button's own size (GetImageData), the owner may draw on it
// in OnDecorate, and the result is shown through the device context.
//
// Pictures load as TLibraryPictures says: a form sets ImageName before any
// library exists, and the first Redraw or paint attaches the class-wide
// library and loads. Without a library or picture the button paints a
// fuchsia placeholder with its object name.
//
// The keyboard reaches a button by Tab; while it has the focus the button
// shows the focus mark over its frame, and Space or Return clicks it.
//
// Events are plain function members, OnClick and OnDecorate, called with the
// button as sender; an empty one is not assigned. Setting Checked or Enabled
// from code never fires OnClick.

#include <cstdint>
#include <functional>

#include <QAccessible>
#include <QString>
#include <QWidget>

#include "controls/BackingStore.h"
#include "controls/FocusMark.h"
#include "controls/LibraryPictures.h"
#include "platform/Rect.h"

class TImageNode;
class TRK8ImageData;
class TRK8Library;

class TVelButton : public QWidget, public TClassWidePictures<TVelButton> {
    Q_OBJECT
    Q_PROPERTY(QString ImageName READ ImageName WRITE SetImageName)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Toggles READ Toggles WRITE SetToggles)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(int FrameCount READ FrameCount WRITE SetFrameCount)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    using TNotifyEvent = std::function<void(TVelButton* Sender)>;

    // 75 x 25 and disabled until Enabled is set; reached by Tab only, so a
    // mouse click leaves the keyboard focus where it was.
    explicit TVelButton(QWidget* Parent = nullptr);
    ~TVelButton() override;

    // The composed surface. The owner may draw on it and show the change
    // with PaintArea.
    TRK8ImageData* GetImageData() const override;
    // Recomposes the current frame, calls OnDecorate and repaints.
    void Redraw();
    // Shows rectangle R of the composed surface at the same place now.
    void PaintArea(const TRect& R);
    // The rectangle of the frames picture that shows the current state.
    TRect FrameRect() const;
    // Whether (X, Y), in control coordinates, lies on the button.
    bool HitTest(int32_t X, int32_t Y) const;
    // What a complete mouse click does (a toggle button flips first);
    // nothing while disabled or hidden.
    void Click();
    // Gives the composed and the frames picture back to the library.
    void ReleaseImages() override;

    bool Enabled() const { return FEnabled; }
    // Also sets the widget's own enabled state.
    void SetEnabled(bool Value);
    bool Toggles() const { return FToggles; }
    void SetToggles(bool Value) { FToggles = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    int FrameCount() const { return FFrameCount; }
    // 1..3; other values and the current one are ignored. The size follows
    // at the next load of the images.
    void SetFrameCount(int Value);
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    bool Pressed() const { return FPressed; }
    // What the button last drew, as the screen shows it at scale 1.
    const QImage& CanvasImage() const { return FBacking.Image(); }
    bool Inside() const { return FInside; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDecorate;
    // Texts for assistive technology that change with the game (a null
    // string leaves the widget's own accessible name or description).
    std::function<QString(QAccessible::Text Text)> AccessibleText;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // Sizes the button to one frame and builds its composed surface.
    void LoadImages(TRK8Library& Library, const std::string& Name) override;
    void ShowImages() override;
    void PaintPlaceholder();
    // Tells assistive technology which flags of the state changed.
    void TellStateChange(void (*Changed)(QAccessible::State&));
    // What a click does once it counts: a toggle button flips first.
    void PerformClick();
    void MouseDown(int32_t X, int32_t Y);
    void MouseMove(int32_t X, int32_t Y);
    void MouseUp(int32_t X, int32_t Y);

    TImageNode* FFramesNode = nullptr;
    TRK8ImageData* FFrames = nullptr;
    TImageNode* FComposedNode = nullptr;
    TRK8ImageData* FComposed = nullptr;
    TBackingStore FBacking{*this};
    TFocusMarkColourCache FFocusColours;

    bool FEnabled = false;
    bool FToggles = false;
    bool FChecked = false;
    uint8_t FFrameCount = 3;
    int FTag = 0;
    bool FPressed = false;
    bool FInside = false;
};
