/*
 * Maps drawing coordinates onto a surface of one byte a pixel, whose lines are stored bottom-up in
 * bands, one segment each. Setup supplies the geometry and the segment table, and the other
 * methods rely on it. Callers draw in units that the density scales to stored pixels; StartLine
 * and its stepping companions take stored pixels and lock the segment they point into. Drawing
 * ends in Changed, which adds to the damage list that DisplayDamage shows and empties.
 */
#include "surfaces/RK8ImageData.h"

#include <cstring>
#include <utility>

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "platform/Density.h"
#include "surfaces/VelStd.h"

TRK8ImageData::TRK8ImageData() = default;

TRK8ImageData::~TRK8ImageData() = default;

void TRK8ImageData::Setup(uint16_t Width, uint16_t Height, uint8_t SegmentCount,
                          const std::unique_ptr<TRK8ImageSegment>* Segments,
                          uint8_t TransparentIndex, bool Transparent, TBitmapInfo* BitmapInfo) {
    FWidth = Width;
    FHeight = Height;
    FSegmentCount = SegmentCount;
    // Only the pointer is kept, so the table and its segments must outlive their use here.
    FSegments = Segments;
    FTransparentIndex = TransparentIndex;
    FTransparent = Transparent;
    FBitmapInfo = BitmapInfo;
    FLineWidth = TRK8Image::LineWidth(Width);
    // The size of segment 0 serves as the band height for all row arithmetic. It is 0 for an empty
    // surface, which SegmentOfRow answers with null instead of dividing by it.
    FBandLines = Width && Height ? TRK8ImageSegment::SegmentLines(Width, Height, 0) : 0;
    ResetClipRect();
}

void TRK8ImageData::SetDensity(uint8_t Density) {
    if (!IsDrawingDensity(Density))
        throw RK8Exception("SetDensity: no pictures at that density");
    FDensity = Density;
    // The clip rectangle is in drawing units, whose extent has just changed; a narrower clip set
    // earlier is lost.
    ResetClipRect();
}

TRect TRK8ImageData::GetBounds() const {
    // 640 stored pixels at density 2 are 320 units wide. The division rounds down, so a leftover
    // pixel lies outside the bounds.
    return TRect{0, 0, FWidth / FDensity, FHeight / FDensity};
}

void TRK8ImageData::ClampRect(TRect& R) const {
    // Edges given in reverse are swapped before clamping, so that each limit is applied to the
    // proper side.
    if (R.Left > R.Right)
        std::swap(R.Left, R.Right);
    if (R.Top > R.Bottom)
        std::swap(R.Top, R.Bottom);
    if (R.Left < 0)
        R.Left = 0;
    if (R.Top < 0)
        R.Top = 0;
    const TRect bounds = GetBounds();
    if (R.Right > bounds.Right)
        R.Right = bounds.Right;
    if (R.Bottom > bounds.Bottom)
        R.Bottom = bounds.Bottom;
}

void TRK8ImageData::ClipToDrawArea(TRect& R) const {
    ClampRect(R);
    IntersectRect(R, R, FClipRect);
}

void TRK8ImageData::ResetClipRect() {
    FClipRect = GetBounds();
}

int32_t TRK8ImageData::TransparentKey() const {
    // -1 lies outside the byte range, so index 0 can still be a key; DrawImage takes a negative
    // key as a plain copy.
    return FTransparent ? FTransparentIndex : -1;
}

TRect TRK8ImageData::SegmentRect(int32_t Index) const {
    if (Index < 0 || Index >= FSegmentCount)
        return TRect{};
    const uint16_t a = static_cast<uint16_t>(Index * FBandLines);
    const uint16_t b = static_cast<uint16_t>(
        a + TRK8ImageSegment::SegmentLines(FWidth, FHeight, static_cast<uint32_t>(Index)));
    return TRect{0, FHeight - b, FWidth, FHeight - a};
}

// The segment of stored row Row, or null when the geometry gives a segment
// the surface does not have (a malformed record must not index past the
// table).
TRK8ImageSegment* TRK8ImageData::SegmentOfRow(int32_t Row) const {
    if (!FSegments || FBandLines == 0)
        return nullptr;
    const int32_t s = Row / FBandLines;
    return s < FSegmentCount ? FSegments[s].get() : nullptr;
}

uint8_t* TRK8ImageData::StartLine(int32_t X, int32_t Y) {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        throw RK8Exception("StartLine: co-ordinates outside drawing area");
    const int32_t r = FHeight - Y - 1;
    TRK8ImageSegment* segment = SegmentOfRow(r);
    if (!segment)
        throw RK8Exception("StartLine: Lock failed");
    uint8_t* base = nullptr;
    try {
        base = segment->Lock();
    } catch (...) {
        throw RK8Exception("StartLine: Lock failed");
    }
    // A block shorter than its band would put lines outside it. Every band
    // but the top one has FBandLines lines, the top one the rest.
    const int32_t bandStart = r - r % FBandLines;
    // For height 100, bands of 40 and row 85, the band starts at row 80 and has 20 lines.
    const int32_t bandLines = FHeight - bandStart < FBandLines ? FHeight - bandStart : FBandLines;
    const uint32_t bandBytes = uint32_t(bandLines) * FLineWidth;
    if (!base || segment->FSize < bandBytes)
        throw RK8Exception("StartLine: Lock failed");
    return base + (r % FBandLines) * FLineWidth + X;
}

int32_t TRK8ImageData::LinesLeftInSegment(int32_t Y) const {
    // Counts line Y itself: row 85 in bands of 40 leaves rows 85 down to 80, which is 6. It
    // divides by FBandLines, so the surface must not be empty.
    return (FHeight - Y - 1) % FBandLines + 1;
}

uint8_t* TRK8ImageData::NextStartLine(uint8_t* Address, int32_t X, int32_t& Y) {
    ++Y;
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        throw RK8Exception("NextStartLine: co-ordinates outside drawing area");
    const int32_t r = FHeight - Y - 1;
    // One line down the picture is one row lower in storage, hence the subtraction. From row 80 to
    // 79 with bands of 40 the quotient drops from 2 to 1, and the address must come from another
    // segment.
    if (FBandLines && r / FBandLines == (r + 1) / FBandLines)
        return Address - FLineWidth;
    // Y has already moved on, so Y - 1 names the line being left and thus the segment to release.
    UnlockSegment(X, Y - 1);
    return StartLine(X, Y);
}

uint8_t* TRK8ImageData::PrevStartLine(uint8_t* Address, int32_t X, int32_t& Y) {
    --Y;
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        throw RK8Exception("PrevStartLine: co-ordinates outside drawing area");
    const int32_t r = FHeight - Y - 1;
    // The mirror of NextStartLine: going up the picture raises the row, so the address grows by a
    // line until a band ends.
    if (FBandLines && r / FBandLines == (r - 1) / FBandLines)
        return Address + FLineWidth;
    UnlockSegment(X, Y + 1);
    return StartLine(X, Y);
}

void TRK8ImageData::UnlockSegment(int32_t X, int32_t Y) {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        throw RK8Exception("UnlockSegment: co-ordinates outside drawing area");
    // Only the row selects the segment; X is merely checked, so any valid column of the line will
    // do.
    TRK8ImageSegment* segment = SegmentOfRow(FHeight - Y - 1);
    if (!segment)
        throw RK8Exception("UnlockSegment: Unlock failed");
    segment->Unlock();
}

uint8_t TRK8ImageData::GetPixel(const TPoint& P) {
    const TRect bounds = GetBounds();
    if (P.X < 0 || P.Y < 0 || P.X >= bounds.Right || P.Y >= bounds.Bottom)
        throw RK8Exception("StartLine: co-ordinates outside drawing area");
    const TPoint p = DevicePoint(P, FDensity);
    return *StartLine(p.X, p.Y);
}

void TRK8ImageData::FillRect(const TRect& R, uint8_t Index) {
    TRect r = R;
    ClipToDrawArea(r);
    if (!IsRectEmpty(r)) {
        const TRect d = DeviceRect(r, FDensity);
        // The address is asked for on each line because neighbouring lines may lie in different
        // segments.
        for (int32_t y = d.Top; y < d.Bottom; ++y)
            std::memset(StartLine(d.Left, y), Index, static_cast<size_t>(d.Right - d.Left));
    }
    // Damage is passed on in drawing units, not as d, because Display scales the rectangle by the
    // density itself.
    Changed(r);
}

void TRK8ImageData::Changed(const TRect& R) {
    AddDamage(R);
}

void TRK8ImageData::AddDamage(const TRect& R) {
    TRect r = R;
    // Limited to the surface, not to the clip rectangle, so a caller may report changes outside
    // the current clip.
    ClampRect(r);
    FDamage.Add(r);
}

void TRK8ImageData::ClearDamage() {
    FDamage.Clear();
}
