#pragma once
// The 1:1 transfer of a bottom-up 8-bit band onto a device context, the way
// every picture reaches a window: each pixel value goes through the colour
// table of Info (indices into the selected palette) and the palette selected
// in DC, and lands in DC's image as a 32-bit pixel.

#include <cstdint>

#include "platform/BitmapInfo.h"
#include "platform/Rect.h"

class TDeviceContext;

// Draws the Width x Height part of the band Bits whose lower-left pixel is
// at column SrcX of line SrcY (lines counted from the band's bottom line) so
// that its top-left pixel lands at (DestX, DestY). Info describes the band:
// Info.Header.Width pixels per line, lines BitmapStride(Width) bytes apart,
// Info.Header.Height lines with the bottom one first in memory. No scaling:
// every position here is in the device pixels of DC's image.
//
// Only what lies inside the band, the image and the clip box is written;
// nothing outside the band's Width x Height bytes of lines is read. Returns
// the number of lines written, 0 when nothing was (also for a header other
// than 8 bits, uncompressed, bottom-up, or for null Bits). The written
// rectangle goes to DC.Invalidate.
int32_t TransferBand(TDeviceContext& DC, int32_t DestX, int32_t DestY, int32_t Width,
                     int32_t Height, int32_t SrcX, int32_t SrcY, const uint8_t* Bits,
                     const TBitmapInfo& Info);
