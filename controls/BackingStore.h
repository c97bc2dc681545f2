#pragma once
// The drawing target of a control: a 32-bit image of the control's own size
// at the drawing density (Density.h) with a device context on it. Transfers
// outside a paint ask the control to repaint what they wrote; Present copies
// the image to the screen.

#include <memory>

#include <QImage>
#include <QRect>

#include "platform/Density.h"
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

    // Copies Area (view pixels) of the image to the owner's screen area: 1:1
    // in device pixels on a screen of the drawing density. A denser screen
    // enlarges each pixel to a block without smoothing, so the pixel art
    // stays sharp (whole ratios give whole blocks); a screen between
    // densities gets the image scaled down smoothly.
    void Present(const QRect& Area);
    // One repaint of Area: Draw runs with the context's clip box on Area,
    // then Area is presented. Needs a canvas.
    template <class TDraw> void PaintAndPresent(const QRect& Area, TDraw&& Draw) {
        {
            TPaintScope paint(*FDC,
                              TRect{Area.left(), Area.top(), Area.right() + 1, Area.bottom() + 1});
            Draw();
        }
        Present(Area);
    }

private:
    QWidget& FOwner;
    QImage FImage;
    std::unique_ptr<TDeviceContext> FDC;
};
