#pragma once
// A device context: a 32-bit image (a widget's backing image, or a plain
// image in tests) plus the palette selected into it. The band transfer
// (BandTransfer.h) writes pixels into the image in the colours of the
// selected palette and reports every rectangle it wrote to the invalidate
// hook.
//
// In a widget:
//
//   QImage FBacking{size(), QImage::Format_RGB32};
//   TDeviceContext FDC{FBacking, [this](const TRect& r) {
//       update(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }};
//
//   void paintEvent(QPaintEvent* e) override {
//       {
//           const QRect r = e->rect();             // clip box = the area repainted
//           TPaintScope paint(FDC, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
//           PaintHandler(FDC);                   // draws through transfers
//       }
//       QPainter(this).drawImage(e->rect(), FBacking, e->rect());
//   }
//
// Inside a TPaintScope transfers are clipped to the clip box and do not call
// the hook: the area is being copied to the screen anyway, and asking for a
// repaint from inside paintEvent would repaint for ever. What the clip box
// cut off is asked for when the outermost paint ends, so that it comes in a
// paint of its own rather than never. Outside one the clip
// box is the whole image. The context refers to the image variable, so a
// widget may assign it a new image of another size when it is resized.
//
// A context of density k (see Density.h) takes view pixels: its image holds
// k x k device pixels for each, the clip box and the hook's rectangles are in
// view pixels, and only the band transfer works in device pixels.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Rect.h"

class QImage;
class TPalette;

class TDeviceContext {
public:
    using TInvalidate = std::function<void(const TRect&)>;

    // Target must be QImage::Format_RGB32, Format_ARGB32 or
    // Format_ARGB32_Premultiplied (all hold opaque pixels as 0xFFRRGGBB);
    // any other format throws std::invalid_argument.
    explicit TDeviceContext(QImage& Target, TInvalidate Invalidate = {}, int32_t Density = 1);
    TDeviceContext(const TDeviceContext&) = delete;
    TDeviceContext& operator=(const TDeviceContext&) = delete;

    QImage& Target() const { return FTarget; }
    int32_t Density() const { return FDensity; }
    // The image's device pixels.
    TRect Bounds() const;

    // Selects Palette (nullptr: the default palette, the standard system
    // colours) and returns the one selected before, nullptr at first.
    // ForceBackground marks the palette as a background palette, which
    // RealizePalette does not write into the system palette. Pixels always
    // get the exact colours of the selected palette's entries, foreground or
    // background: the image holds true colour.
    TPalette* SelectPalette(TPalette* Palette, bool ForceBackground);
    TPalette* SelectedPalette() const { return FPalette; }
    bool BackgroundPalette() const { return FBackground; }

    // Maps the selected palette onto the display and returns how many
    // entries of the system palette changed. On a true-colour display, and
    // for the default or a background palette, nothing changes: 0. On a
    // palette display a foreground palette takes the entries between the
    // static colours.
    uint32_t RealizePalette();
    // Remaps pixels already on the device to the current system palette.
    // Pixels are stored as true colour when they are written, so there is
    // nothing to remap; kept for the callers' sequence of calls.
    void UpdateColors() {}

    // The rectangle being repainted (the whole image outside a paint), in
    // view pixels; DeviceClipBox is the same in the image's device pixels.
    TRect GetClipBox() const;
    TRect DeviceClipBox() const { return FPaintDepth ? FClipBox : Bounds(); }

    // Reports the view pixels R as written: calls the hook unless a paint is
    // in progress.
    void Invalidate(const TRect& R) const;
    // Reports the view pixels R, which a paint's clip box kept from being
    // written, for the hook to get when the paint ends.
    void CutByPaint(const TRect& R);

    // The 256 pixels the indices of the selected palette show as.
    const uint32_t* PalettePixels() const;

private:
    friend class TPaintScope;

    QImage& FTarget;
    TInvalidate FInvalidate;
    int32_t FDensity;
    TPalette* FPalette = nullptr;
    bool FBackground = false;
    TRect FClipBox;
    int FPaintDepth = 0;
    std::vector<TRect> FCutByPaint;
};

// A paint in progress on a context: the clip box is the repainted rectangle
// (view pixels, intersected with the image) and the invalidate hook rests
// until it ends.
class TPaintScope {
public:
    TPaintScope(TDeviceContext& DC, const TRect& Repaint);
    ~TPaintScope();
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;

private:
    TDeviceContext& FDC;
    TRect FPreviousClip;
};

// A palette selected into a context for a scope; the one before comes back
// when the scope ends, also when a transfer throws.
class TPaletteScope {
public:
    TPaletteScope(TDeviceContext& DC, TPalette* Palette, bool ForceBackground = false)
        : FDC(DC), FPrevious(DC.SelectPalette(Palette, ForceBackground)),
          FForceBackground(ForceBackground) {}
    ~TPaletteScope() { FDC.SelectPalette(FPrevious, FForceBackground); }
    TPaletteScope(const TPaletteScope&) = delete;
    TPaletteScope& operator=(const TPaletteScope&) = delete;

private:
    TDeviceContext& FDC;
    TPalette* FPrevious;
    bool FForceBackground;
};
