// Stored images as surfaces, and drawn straight onto a device context.

#include "imagelib/RK8Image.h"
#include "platform/BandTransfer.h"
#include "surfaces/RK8ImageData.h"

#include <memory>

// The surface gets a bare pointer to the array inside FSegments, so the segments must not be
// freed, redefined or reloaded from a stream while it exists.
TRK8ImageData* TRK8Image::CreateImageData(TBitmapInfo* BitmapInfo) {
    try {
        DecodeSegments();
        if (FHeader.State != isReady)
            return nullptr;
        // Owned here until Setup returns, so a throw there deletes the unfinished surface before
        // the catch answers nullptr.
        auto data = std::make_unique<TRK8ImageData>();
        data->Setup(FHeader.Width, FHeader.Height, FHeader.SegmentCount, FSegments.data(),
                    FHeader.TransparentIndex, FHeader.Transparent != 0, BitmapInfo);
        return data.release();
    } catch (...) {
        return nullptr;
    }
}

void TRK8Image::FreeImageData(TRK8ImageData* Data) {
    for (const auto& segment : FSegments)
        segment->Unlock();
    delete Data;
}

namespace {

// Band i lands Y lines above the band below it; the lowest band lowest.
void PaintBands(TRK8Image& Image, TDeviceContext& DC, const TPoint& Point,
                TBitmapInfo& BitmapInfo) {
    const uint16_t width = Image.Width();
    const uint16_t height = Image.Height();
    BitmapInfo.Header.Width = width;
    // Bands are stored from the bottom up while y counts downward, so y starts at the full height:
    // with height 100 and bands of 40, 40 and 20 lines, the tops are 60, 20 and 0.
    int32_t y = height;
    for (uint32_t i = 0; i < Image.SegmentCount(); ++i) {
        const uint16_t lines = TRK8ImageSegment::SegmentLines(width, height, i);
        BitmapInfo.Header.Height = lines;
        BitmapInfo.Header.ImageSize = static_cast<uint32_t>(TRK8Image::LineWidth(width)) * lines;
        y -= lines;
        TRK8ImageSegment& segment = *Image.FSegments[i];
        // Held to the end of the pass, so the bits stay locked through the transfer.
        const TSegmentLock lock(segment);
        TransferBand(DC, Point.X, Point.Y + y, width, lines, 0, 0, lock.Bits(), BitmapInfo);
    }
}

} // namespace

void TRK8Image::Paint(TDeviceContext& DC, TBitmapInfo& BitmapInfo) {
    // A failed decode throws to the caller with the segments already freed.
    if (FHeader.State == isEncoded)
        DecodeSegments();
    if (FHeader.State == isReady)
        PaintBands(*this, DC, TPoint{0, 0}, BitmapInfo);
}

void TRK8Image::PaintAt(TDeviceContext& DC, const TPoint& Point, TBitmapInfo& BitmapInfo) {
    if (FHeader.State == isReady)
        PaintBands(*this, DC, Point, BitmapInfo);
}
