// Display and DisplayDamage: showing a surface on a device context.

#include "imagelib/RK8Segment.h"
#include "platform/BandTransfer.h"
#include "platform/Density.h"
#include "platform/DeviceContext.h"
#include "surfaces/RK8ImageData.h"
#include "surfaces/VelStd.h"

void TRK8ImageData::DisplayDamage(TDeviceContext& DC, const TPoint& Offset) {
    for (TDamageNode* e = FDamage.First(); e; e = TDamageList::NextDamage(e))
        Display(DC, TPoint{Offset.X + e->FRect.Left, Offset.Y + e->FRect.Top}, e->FRect);
    ClearDamage();
}

int32_t TRK8ImageData::Display(TDeviceContext& DC, const TPoint& ViewP, const TRect& ViewR) {
    if (!FBitmapInfo)
        throw RK8Exception("PBMInfo not initialized for Display");
    if (DC.Density() != FDensity)
        throw RK8Exception("Display: device context of another density");
    // The bands and the transfer work in stored pixels, one for each device pixel.
    const TPoint P = DevicePoint(ViewP, FDensity);
    const TRect R = DeviceRect(ViewR, FDensity);
    TBitmapInfoHeader& header = FBitmapInfo->Header;
    header.Width = FWidth;

    // Bands go from the bottom one up, each part right above the last.
    int32_t y = P.Y + (R.Bottom - R.Top);
    int32_t lines = 0;
    for (int32_t i = 0; i < FSegmentCount; ++i) {
        const TRect band = SegmentRect(i);
        TRect part;
        if (!IntersectRect(part, R, band))
            continue;
        const int32_t w = part.Right - part.Left;
        const int32_t h = part.Bottom - part.Top;
        y -= h;
        TRK8ImageSegment* segment = FSegments ? FSegments[i].get() : nullptr;
        if (!segment)
            throw RK8Exception("Segment Lock: segment buffer not allocated");
        const TSegmentLock lock(*segment);
        uint8_t* bits = lock.Bits();
        const int32_t bandLines = band.Bottom - band.Top;
        const uint32_t bandBytes = uint32_t(FLineWidth) * uint32_t(bandLines);
        if (!bits)
            throw RK8Exception("Segment Lock: segment buffer not allocated");
        // The transfer reads whole band lines; a short block would be overread.
        if (segment->FSize < bandBytes)
            throw RK8Exception("Display: segment shorter than its lines");
        header.Height = bandLines;
        header.ImageSize = bandBytes;
        lines += TransferBand(DC, P.X, y, w, h, part.Left, band.Bottom - part.Top - h, bits,
                              *FBitmapInfo);
    }
    return lines;
}
