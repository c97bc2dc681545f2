#pragma once
// The drawing target of a control: a 32-bit image of the control's own size
// with a device context on it. Transfers outside a paint ask the control to
// repaint what they wrote; Present copies the image to the screen.

#include <memory>

#include <QImage>

#include "platform/DeviceContext.h"

class QRect;
class QWidget;

class TBackingStore {
public:
    explicit TBackingStore(QWidget& Owner);
    ~TBackingStore();
    TBackingStore(const TBackingStore&) = delete;
    TBackingStore& operator=(const TBackingStore&) = delete;

    // Follows the owner's size; an empty size leaves no canvas.
    void Resize();
    bool HasCanvas() const { return FDC != nullptr; }
    TDeviceContext& DC() { return *FDC; }
    const QImage& Image() const { return FImage; }

    // Copies Area of the image to the owner's screen area. A high-DPI screen
    // enlarges each pixel to a block without smoothing, so the pixel art
    // stays sharp; whole ratios give whole blocks.
    void Present(const QRect& Area);

private:
    QWidget& FOwner;
    QImage FImage;
    std::unique_ptr<TDeviceContext> FDC;
};
