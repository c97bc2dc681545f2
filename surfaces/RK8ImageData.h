#pragma once
// TRK8ImageData, the 8-bit drawing surface. One byte per pixel, an index into
// the library palette. Lines are stored bottom-up, each LineWidth bytes (the
// width rounded up to 4), cut into the bands of the picture's segments with
// segment 0 holding the lowest band, so every band is a bottom-up 8-bit
// bitmap that the band transfer can show unchanged.
//
// A surface does not own its pixels: they are the segments of the image it
// was made from (TRK8Image::CreateImageData), and drawing into it changes
// that image for every user. It owns its damage list, in which every change
// is recorded until DisplayDamage shows it.
//
// Pixel work goes through the line access: StartLine locks the segment of a
// line and gives a pixel's address; NextStartLine/PrevStartLine step one line
// down/up, relocking only across a band boundary; UnlockSegment releases the
// segment of a line. Locking is not counted, so one unlock releases a segment
// however often it was locked. FillRect and GetPixel leave the segments they
// touched locked; DrawImage and Display unlock what they locked.
//
// A surface of density k (see platform/Density.h) holds k x k stored pixels
// for each view pixel: its bounds, clip rectangle, damage and every drawing
// call are in view pixels, while the line access, FWidth and FHeight are in
// stored pixels. Surfaces drawn onto each other have the same density.
//
// Failures raise RK8Exception with the messages below; nothing here catches
// them.

#include <cstdint>
#include <memory>

#include "platform/BitmapInfo.h"
#include "platform/Rect.h"
#include "surfaces/RK8Damage.h"

class TDeviceContext;
class TRK8ImageSegment;

class TRK8ImageData {
public:
    // An empty damage list; every other field zero, false or null.
    TRK8ImageData();
    virtual ~TRK8ImageData();
    TRK8ImageData(const TRK8ImageData&) = delete;
    TRK8ImageData& operator=(const TRK8ImageData&) = delete;

    // Segments is the image's table of SegmentCount segment pointers, index 0
    // the lowest band; it is used, not owned, and must outlive the surface.
    // BitmapInfo is the shared header written by Display (may be null: then
    // Display fails). Ends with ResetClipRect.
    void Setup(uint16_t Width, uint16_t Height, uint8_t SegmentCount,
               const std::unique_ptr<TRK8ImageSegment>* Segments, uint8_t TransparentIndex,
               bool Transparent, TBitmapInfo* BitmapInfo);

    // Stored pixels per view pixel; 1 unless set. Setup keeps it.
    void SetDensity(uint8_t Density);
    // (0, 0, FWidth, FHeight) in view pixels.
    TRect GetBounds() const;
    // Orders R's edges, then raises Left/Top to 0 and lowers Right/Bottom to
    // the size. A rectangle wholly outside comes out empty, maybe inverted.
    void ClampRect(TRect& R) const;
    // ClampRect, then intersected with FClipRect ((0, 0, 0, 0) when empty).
    void ClipToDrawArea(TRect& R) const;
    void ResetClipRect();
    // FTransparentIndex when FTransparent is set, else -1.
    int32_t TransparentKey() const;
    // The surface lines held by segment Index; (0, 0, 0, 0) past the last.
    TRect SegmentRect(int32_t Index) const;

    // Address of pixel (X, Y) with its segment locked.
    // "StartLine: co-ordinates outside drawing area", "StartLine: Lock failed".
    uint8_t* StartLine(int32_t X, int32_t Y);
    // Y := Y + 1 (even when the call fails), and the address of pixel (X, Y).
    // Address must point at pixel (X, old Y); within a segment only Address
    // is moved, across a boundary the old segment is unlocked and the new one
    // locked. "NextStartLine: co-ordinates outside drawing area".
    uint8_t* NextStartLine(uint8_t* Address, int32_t X, int32_t& Y);
    // The same upwards: Y := Y - 1.
    // "PrevStartLine: co-ordinates outside drawing area".
    uint8_t* PrevStartLine(uint8_t* Address, int32_t X, int32_t& Y);
    // Unlocks the segment holding line Y.
    // "UnlockSegment: co-ordinates outside drawing area",
    // "UnlockSegment: Unlock failed".
    void UnlockSegment(int32_t X, int32_t Y);

    // The palette index at P; the StartLine messages outside the surface.
    uint8_t GetPixel(const TPoint& P);
    // Sets R, clipped to the draw area, to Index and reports the clipped
    // rectangle as changed (also when it is empty).
    void FillRect(const TRect& R, uint8_t Index);
    // R (destination coordinates) was drawn into: AddDamage(R).
    void Changed(const TRect& R);
    // Records R, clamped to the surface (not to FClipRect), as damaged.
    void AddDamage(const TRect& R);
    // Forgets all damage.
    void ClearDamage();

    // Copies rectangle R of Source so that its top-left pixel lands at P,
    // clipped to Source, to this surface and to FClipRect. Source pixels
    // equal to Source's transparent index are skipped. Reports the changed
    // rectangle; a copy that changes nothing reports nothing. Copying a
    // surface onto itself with overlapping rectangles is not supported.
    // "DrawImage: surfaces of different densities".
    void DrawImage(const TPoint& P, TRK8ImageData& Source, const TRect& R);

    // Shows every damaged rectangle on DC with the surface's (0, 0) at Offset,
    // then empties the damage list. The caller selects the palette first.
    void DisplayDamage(TDeviceContext& DC, const TPoint& Offset);
    // Transfers rectangle R (within the surface) to DC with its top-left
    // corner at P, band by band from the bottom one; returns the sum of the
    // lines the transfers report. "PBMInfo not initialized for Display",
    // "Display: device context of another density".
    int32_t Display(TDeviceContext& DC, const TPoint& P, const TRect& R);

    const std::unique_ptr<TRK8ImageSegment>* FSegments = nullptr;
    uint8_t FSegmentCount = 0;
    uint16_t FWidth = 0;
    uint16_t FHeight = 0;
    uint16_t FLineWidth = 0;
    uint8_t FTransparentIndex = 0;
    bool FTransparent = false;
    TDamageList FDamage;
    TBitmapInfo* FBitmapInfo = nullptr;
    TRect FClipRect;
    uint8_t FDensity = 1;

private:
    // Lines of every segment but the last; 0 for an empty surface.
    uint16_t FBandLines = 0;

    TRK8ImageSegment* SegmentOfRow(int32_t Row) const;
    // How many lines from Y downwards lie in Y's segment (Y on the surface).
    int32_t LinesLeftInSegment(int32_t Y) const;
};
