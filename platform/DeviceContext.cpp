/*
 * Binds a 32-bit image to a selected palette, a clip box and an invalidate hook. TPaintScope
 * raises the paint depth and sets the clip box; while it lives, Invalidate drops rectangles and
 * CutByPaint collects them, and when the outermost scope ends the collected ones go to the hook.
 * RealizePalette works apart from the image, on the system palette of the current display.
 */
#include "platform/DeviceContext.h"

#include <stdexcept>

#include <QImage>

#include "platform/Density.h"
#include "platform/DisplayInfo.h"
#include "platform/Palette.h"

namespace {

const TPalette& DefaultPalette() {
    static const TPalette palette(StandardSystemPalette().data(), 256);
    return palette;
}

} // namespace

TDeviceContext::TDeviceContext(QImage& Target, TInvalidate Invalidate, int32_t Density)
    : FTarget(Target), FInvalidate(std::move(Invalidate)), FDensity(Density) {
    if (!IsDrawingDensity(Density))
        throw std::invalid_argument("TDeviceContext: no pictures at that density");
    switch (Target.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        throw std::invalid_argument("TDeviceContext: the target must be a 32-bit image");
    }
}

TRect TDeviceContext::Bounds() const {
    return TRect{0, 0, FTarget.width(), FTarget.height()};
}

TPalette* TDeviceContext::SelectPalette(TPalette* Palette, bool ForceBackground) {
    TPalette* previous = FPalette;
    FPalette = Palette;
    FBackground = ForceBackground;
    return previous;
}

uint32_t TDeviceContext::RealizePalette() {
    TDisplayInfo& display = CurrentDisplay();
    if (!FPalette || FBackground || !display.HasPalette() || display.ColourDepth() < 8)
        return 0;
    // The system keeps its static colours at both ends; without static
    // colours it still keeps black and white.
    const int half =
        display.StaticColours ? (display.NumColors > 0 ? display.NumColors / 2 : 0) : 1;
    uint32_t changed = 0;
    // With 20 static colours half is 10, so entries 10 to 245 are compared; without static colours
    // half is 1, leaving 1 to 254.
    for (int i = half; i <= 255 - half; ++i) {
        TPaletteEntry wanted = FPalette->Entries()[i];
        // Flags stay out of the system palette, so realizing an unchanged palette again counts 0.
        wanted.Flags = 0;
        if (!(display.SystemPalette[i] == wanted)) {
            display.SystemPalette[i] = wanted;
            ++changed;
        }
    }
    return changed;
}

TRect TDeviceContext::GetClipBox() const {
    return ViewRectCovering(DeviceClipBox(), FDensity);
}

void TDeviceContext::Invalidate(const TRect& R) const {
    if (FPaintDepth == 0 && FInvalidate && !IsRectEmpty(R))
        FInvalidate(R);
}

void TDeviceContext::CutByPaint(const TRect& R) {
    if (FPaintDepth > 0 && FInvalidate && !IsRectEmpty(R))
        FCutByPaint.push_back(R);
}

const uint32_t* TDeviceContext::PalettePixels() const {
    return (FPalette ? *FPalette : DefaultPalette()).Pixels().data();
}

TPaintScope::TPaintScope(TDeviceContext& DC, const TRect& Repaint)
    : FDC(DC), FPreviousClip(DC.FClipBox) {
    // A nested scope replaces the outer clip box rather than intersecting with it; FPreviousClip
    // brings the outer one back.
    IntersectRect(FDC.FClipBox, DeviceRect(Repaint, FDC.FDensity), FDC.Bounds());
    ++FDC.FPaintDepth;
}

TPaintScope::~TPaintScope() {
    // The depth drops first, since Invalidate passes nothing to the hook while it is above 0.
    --FDC.FPaintDepth;
    FDC.FClipBox = FPreviousClip;
    if (FDC.FPaintDepth > 0)
        return;
    // The hook may paint again, and that paint may cut off more.
    std::vector<TRect> cut;
    // The swap leaves the member empty, so rectangles added during the loop go to a list other
    // than the one being walked.
    cut.swap(FDC.FCutByPaint);
    for (const TRect& r : cut)
        FDC.Invalidate(r);
}
