#include "platform/BandTransfer.h"

#include <algorithm>
#include <cstring>

#include <QImage>

#include "platform/Density.h"
#include "platform/DeviceContext.h"

namespace {

// One line through the lookup table, eight pixels per step: the table load
// per pixel is the whole cost, so keep the loop free of anything else.
void ConvertLine(uint32_t* __restrict Dest, const uint8_t* __restrict Source, int32_t Count,
                 const uint32_t* __restrict Table) {
    int32_t i = 0;
    for (; i + 8 <= Count; i += 8) {
        uint64_t v;
        std::memcpy(&v, Source + i, 8);
        Dest[i + 0] = Table[v & 0xFF];
        Dest[i + 1] = Table[(v >> 8) & 0xFF];
        Dest[i + 2] = Table[(v >> 16) & 0xFF];
        Dest[i + 3] = Table[(v >> 24) & 0xFF];
        Dest[i + 4] = Table[(v >> 32) & 0xFF];
        Dest[i + 5] = Table[(v >> 40) & 0xFF];
        Dest[i + 6] = Table[(v >> 48) & 0xFF];
        Dest[i + 7] = Table[v >> 56];
    }
    for (; i < Count; ++i)
        Dest[i] = Table[Source[i]];
}

bool Is32Bit(QImage::Format Format) {
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32 ||
           Format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

int32_t TransferBand(TDeviceContext& DC, int32_t DestX, int32_t DestY, int32_t Width,
                     int32_t Height, int32_t SrcX, int32_t SrcY, const uint8_t* Bits,
                     const TBitmapInfo& Info) {
    const TBitmapInfoHeader& h = Info.Header;
    QImage& target = DC.Target();
    if (!Bits || h.BitCount != 8 || h.Compression != 0 || h.Planes != 1 || h.Width <= 0 ||
        h.Height <= 0 || Width <= 0 || Height <= 0 || !Is32Bit(target.format()))
        return 0;

    // Destination pixel (DestX + i, DestY + j) shows band column SrcX + i of
    // band line SrcY + Height - 1 - j (lines counted from the bottom). Clip
    // in 64 bits: the arguments are outside input for this function.
    const int64_t bandTop =
        int64_t(DestY) + SrcY + Height - h.Height; // where band line Height-1 lands
    int64_t left = std::max<int64_t>(DestX, int64_t(DestX) - SrcX);
    int64_t right = std::min<int64_t>(int64_t(DestX) + Width, int64_t(DestX) - SrcX + h.Width);
    int64_t top = std::max<int64_t>(DestY, bandTop);
    int64_t bottom = std::min<int64_t>(int64_t(DestY) + Height, bandTop + h.Height);
    // A paint's clip box may keep part of the band from the image: that part
    // is asked for again once the paint is over.
    const TRect bounds = DC.Bounds();
    const int64_t wholeLeft = std::max<int64_t>(left, bounds.Left);
    const int64_t wholeTop = std::max<int64_t>(top, bounds.Top);
    const int64_t wholeRight = std::min<int64_t>(right, bounds.Right);
    const int64_t wholeBottom = std::min<int64_t>(bottom, bounds.Bottom);
    if (wholeLeft < wholeRight && wholeTop < wholeBottom) {
        const TRect whole{int32_t(wholeLeft), int32_t(wholeTop), int32_t(wholeRight),
                          int32_t(wholeBottom)};
        TRect shown;
        if (!IntersectRect(shown, whole, DC.DeviceClipBox()) || shown != whole)
            DC.CutByPaint(ViewRectCovering(whole, DC.Density()));
    }
    const TRect clip = DC.DeviceClipBox();
    TRect area;
    if (!IntersectRect(area, clip, DC.Bounds()))
        return 0;
    left = std::max<int64_t>(left, area.Left);
    right = std::min<int64_t>(right, area.Right);
    top = std::max<int64_t>(top, area.Top);
    bottom = std::min<int64_t>(bottom, area.Bottom);
    if (left >= right || top >= bottom)
        return 0;

    uint32_t table[256];
    const uint32_t* pixels = DC.PalettePixels();
    for (int i = 0; i < 256; ++i)
        table[i] = pixels[Info.Colours[i] < 256 ? Info.Colours[i] : 0];

    const int64_t stride = BitmapStride(h.Width);
    const int32_t count = int32_t(right - left);
    const int64_t column = left - (int64_t(DestX) - SrcX);
    uchar* base = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    for (int64_t y = top; y < bottom; ++y) {
        // Band line of this destination line, counted from the bottom.
        const int64_t line = h.Height - 1 - (y - bandTop);
        ConvertLine(reinterpret_cast<uint32_t*>(base + y * targetStride) + left,
                    Bits + line * stride + column, count, table);
    }
    const TRect written{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
    DC.Invalidate(ViewRectCovering(written, DC.Density()));
    return int32_t(bottom - top);
}
