#pragma once
// A stored picture: its 18-byte header and one segment per band.
//
// An image read from the library file keeps the file's stream (not owned)
// and fetches each band's bytes the first time its segment is locked.
// Surfaces built by CreateImageData share the segment array and never free
// it, so the image must outlive them.

#include "imagelib/RK8FileFormat.h"
#include "imagelib/RK8Segment.h"
#include "platform/BitmapInfo.h"
#include "platform/Rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QIODevice;
class TDeviceContext;
class TRK8ImageData;

class TRK8Image {
public:
    TRK8Image() = default;
    TRK8Image(const TRK8Image&) = delete;
    TRK8Image& operator=(const TRK8Image&) = delete;
    virtual ~TRK8Image();

    // A new blank ready picture with blocks of undefined contents.
    virtual void Define(const std::string& Name, uint16_t Width, uint16_t Height);
    // Gives segment Index a new block holding its bytes as stored in the file.
    virtual void ReloadSegment(uint16_t Index);

    // Reads the record at the stream's position; no segment data is read.
    void LoadFromStream(QIODevice& Stream);
    // Decodes every encoded segment of an encoded image; the image is ready.
    void DecodeSegments();
    void FreeSegments();

    // A surface on the image's segments (decoding them first), or nullptr
    // when it cannot be built; no error is passed on.
    TRK8ImageData* CreateImageData(TBitmapInfo* BitmapInfo);
    // Unlocks every segment and frees a surface from CreateImageData.
    void FreeImageData(TRK8ImageData* Data);
    // Draw the image band by band with its top-left corner at (0, 0) or at
    // Point, through the palette selected in DC. Paint decodes an encoded
    // image first; PaintAt draws only a ready one. Both write the size
    // fields of BitmapInfo, so callers pass a private copy.
    void Paint(TDeviceContext& DC, TBitmapInfo& BitmapInfo);
    void PaintAt(TDeviceContext& DC, const TPoint& Point, TBitmapInfo& BitmapInfo);

    // Bytes of one stored line: Width rounded up to a multiple of 4.
    static uint16_t LineWidth(uint16_t Width) {
        return static_cast<uint16_t>((static_cast<uint32_t>(Width) + 3) & ~3u);
    }
    static uint32_t ImageBytes(uint16_t Width, uint16_t Height) {
        return ((static_cast<uint32_t>(Width) + 3) & ~3u) * Height;
    }

    static void InitHeader(TRK8ImageHeader& Header, const std::string& Name, uint16_t Width,
                           uint16_t Height);
    // Raises RK8HeaderException "Invalid RK8 image header" unless Width,
    // Height and SegmentCount are non-zero, State is 1 or 2, Version is 3 and
    // SegmentCount is the band geometry's, naming the first check that fails.
    static void ValidateImageHeader(const TRK8ImageHeader& Header);
    // The name of the record header at the stream's position (18 bytes read).
    static std::string ReadImageName(QIODevice& Stream);
    // Checks the record header at the stream's position and returns the
    // record's length, the last entry of its segment table.
    static uint32_t ReadImageSize(QIODevice& Stream);
    // The name bytes of a header: up to the first NUL, at most 8.
    static std::string HeaderName(const TRK8ImageHeader& Header);

    uint16_t Width() const { return FHeader.Width; }
    uint16_t Height() const { return FHeader.Height; }
    uint8_t SegmentCount() const { return FHeader.SegmentCount; }
    uint8_t State() const { return FHeader.State; }

    TRK8ImageHeader FHeader{};
    // SegmentCount entries, index 0 lowest band; empty without segments.
    std::vector<std::unique_ptr<TRK8ImageSegment>> FSegments;
    QIODevice* FStream = nullptr;
    uint32_t FRecordOffset = 0;
};
