/*
 * Both functions need a device context to select a palette into but have nothing to draw, so each
 * makes a canvas of one pixel that lives for the call.
 */
#include "pictures/LibraryPalette.h"

#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <QWidget>

uint16_t RealizeLibraryPalette(QWidget* Form, TRK8Library* Library) {
    if (!Library)
        return 0;
    TPalette* palette = Library->GetHPal();
    // A form draws nothing itself: its canvas only carries the palette.
    QImage canvasImage(1, 1, QImage::Format_RGB32);
    TDeviceContext canvas(canvasImage);
    // Declared after canvas and so destroyed before it: the selection ends while the canvas still
    // exists.
    const TPaletteScope selected(canvas, palette);
    const uint16_t count = static_cast<uint16_t>(canvas.RealizePalette() & 0xFFFF);
    if (count > 0 && Form)
        Form->update();
    return count;
}

void UpdateLibraryColors(TRK8Library* Library) {
    if (!Library)
        return;
    QImage canvasImage(1, 1, QImage::Format_RGB32);
    TDeviceContext canvas(canvasImage);
    const TPaletteScope selected(canvas, Library->GetHPal(), true);
    canvas.UpdateColors();
}
