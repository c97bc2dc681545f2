// Band geometry: how many lines each segment of a picture holds.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"

#include <algorithm>

namespace {

struct TBands {
    uint32_t Lines = 0; // lines of every band but the last
    uint32_t Count = 0;
};

// L as the file format derives it: start from the fewest bands the bytes
// need, and add bands until one band of L lines fits into a block. The
// count is then the bands of L lines that cover the picture, so that every
// line r lies in band r / L (for a few very tall pictures the last band of
// the first count would hold L + 1 lines and break that mapping).
TBands Bands(uint16_t Width, uint16_t Height) {
    const uint32_t lineWidth = (static_cast<uint32_t>(Width) + 3) & ~3u;
    const uint32_t total = lineWidth * Height;
    if (total == 0 || lineWidth > MaxMemBlockBytes)
        return {};
    // The rule adds one band at a time until floor(total / n) <= M, the most
    // bytes L lines of a block can hold; the first such n is found directly.
    constexpr auto block = static_cast<uint32_t>(MaxMemBlockBytes);
    const uint32_t most = block / lineWidth * lineWidth;
    const uint32_t n = std::max<uint32_t>((total + block - 1) / block, total / (most + 1) + 1);
    const uint32_t lines = (total / n + lineWidth - 1) / lineWidth;
    return {lines, (Height + lines - 1) / lines};
}

} // namespace

uint16_t TRK8ImageSegment::SegmentLines(uint16_t Width, uint16_t Height, uint32_t Index) {
    const TBands bands = Bands(Width, Height);
    if (bands.Count == 0)
        return 0;
    if (Index < bands.Count - 1)
        return static_cast<uint16_t>(bands.Lines);
    return static_cast<uint16_t>(Height - (bands.Count - 1) * bands.Lines);
}

uint16_t TRK8ImageSegment::SegmentBytes(uint16_t Width, uint16_t Height, uint32_t Index) {
    return static_cast<uint16_t>(SegmentLines(Width, Height, Index) *
                                 static_cast<uint32_t>(TRK8Image::LineWidth(Width)));
}

uint16_t TRK8ImageSegment::SegmentCount(uint16_t Width, uint16_t Height) {
    return static_cast<uint16_t>(Bands(Width, Height).Count);
}
