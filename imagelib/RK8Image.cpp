#include "imagelib/RK8Image.h"

#include "imagelib/RK8Stream.h"
#include "surfaces/VelStd.h"

#include <QIODevice>

#include <cstring>
#include <memory>

TRK8Image::~TRK8Image() {
    FreeSegments();
}

void TRK8Image::FreeSegments() {
    FSegments.clear();
    FHeader.State = isNoSegments;
}

std::string TRK8Image::HeaderName(const TRK8ImageHeader& Header) {
    return std::string(Header.Name, strnlen(Header.Name, sizeof Header.Name));
}

void TRK8Image::InitHeader(TRK8ImageHeader& Header, const std::string& Name, uint16_t Width,
                           uint16_t Height) {
    Header = TRK8ImageHeader{};
    std::memcpy(Header.Name, Name.data(), Name.size() < 8 ? Name.size() : 8);
    Header.Width = Width;
    Header.Height = Height;
    // A count above 255 does not fit the header; Define refuses such sizes.
    Header.SegmentCount = static_cast<uint8_t>(TRK8ImageSegment::SegmentCount(Width, Height));
    Header.Version = RK8ImageVersion;
}

void TRK8Image::ValidateImageHeader(const TRK8ImageHeader& Header) {
    const auto fail = [](TRK8HeaderFault Fault) {
        throw RK8HeaderException("Invalid RK8 image header", Fault);
    };
    if (Header.Width == 0)
        fail(TRK8HeaderFault::Width);
    if (Header.Height == 0)
        fail(TRK8HeaderFault::Height);
    if (Header.SegmentCount == 0)
        fail(TRK8HeaderFault::SegmentCount);
    if (Header.State != isEncoded && Header.State != isReady)
        fail(TRK8HeaderFault::State);
    if (Header.Version != RK8ImageVersion)
        fail(TRK8HeaderFault::ImageVersion);
    // Every picture line must map to a band.
    if (Header.SegmentCount != TRK8ImageSegment::SegmentCount(Header.Width, Header.Height))
        fail(TRK8HeaderFault::BandCount);
}

std::string TRK8Image::ReadImageName(QIODevice& Stream) {
    TRK8ImageHeader header;
    ReadExact(Stream, &header, sizeof header);
    return HeaderName(header);
}

uint32_t TRK8Image::ReadImageSize(QIODevice& Stream) {
    TRK8ImageHeader header;
    ReadExact(Stream, &header, sizeof header);
    ValidateImageHeader(header);
    SeekTo(Stream, Stream.pos() + 4 * (header.SegmentCount - 1));
    return ReadUInt32(Stream);
}

void TRK8Image::Define(const std::string& Name, uint16_t Width, uint16_t Height) {
    FreeSegments();
    const uint32_t count = TRK8ImageSegment::SegmentCount(Width, Height);
    // Lines wider than a block, or more bands than the header can count.
    if ((count == 0 && ImageBytes(Width, Height) > 0) || count > 255)
        throw RK8Exception("Allocate: out of memory");
    // Built aside, so that a failed allocation leaves the image without segments.
    std::vector<std::unique_ptr<TRK8ImageSegment>> segments;
    for (uint32_t i = 0; i < count; ++i) {
        segments.push_back(std::make_unique<TRK8ImageSegment>(this, static_cast<uint16_t>(i)));
        segments.back()->Allocate(TRK8ImageSegment::SegmentBytes(Width, Height, i), mbMovable);
    }
    InitHeader(FHeader, Name, Width, Height);
    FSegments = std::move(segments);
    FHeader.State = isReady;
}

namespace {

[[noreturn]] void BadSegmentTable() {
    throw RK8Exception("LoadFromStream: invalid segment table");
}

} // namespace

void TRK8Image::LoadFromStream(QIODevice& Stream) {
    FreeSegments();
    FStream = nullptr;
    const auto recordOffset = static_cast<uint32_t>(Stream.pos());
    TRK8ImageHeader header;
    ReadExact(Stream, &header, sizeof header);
    ValidateImageHeader(header);
    const uint32_t n = header.SegmentCount;
    const uint64_t available = static_cast<uint64_t>(Stream.size()) - recordOffset;

    // Each segment holds at least its header and at most one block of
    // data, and the record lies within the stream.
    uint32_t ends[255];
    uint64_t previous = RK8SegmentTableEnd(n);
    for (uint32_t i = 0; i < n; ++i) {
        ends[i] = ReadUInt32(Stream);
        if (ends[i] < previous + RK8SegmentHeaderBytes ||
            ends[i] - previous - RK8SegmentHeaderBytes > MaxMemBlockBytes || ends[i] > available)
            BadSegmentTable();
        previous = ends[i];
    }

    // Built aside and taken over only when the whole record checks out.
    std::vector<std::unique_ptr<TRK8ImageSegment>> segments;
    previous = RK8SegmentTableEnd(n);
    for (uint32_t i = 0; i < n; ++i) {
        segments.push_back(std::make_unique<TRK8ImageSegment>(this, static_cast<uint16_t>(i)));
        segments.back()->AllocateDiscarded(
            static_cast<uint16_t>(ends[i] - previous - RK8SegmentHeaderBytes));
        previous = ends[i];
    }

    for (uint32_t i = 0; i < n; ++i) {
        TRK8ImageSegment& segment = *segments[i];
        segment.ReadHeader(Stream);
        // Drawing reads whole lines of a ready band straight from its block.
        const bool ready = header.State == isReady || !(segment.FFlags & sfEncoded);
        if (ready && segment.FSize < TRK8ImageSegment::SegmentBytes(header.Width, header.Height, i))
            throw RK8Exception("LoadFromStream: ready segment shorter than its lines");
        SeekTo(Stream, Stream.pos() + segment.FSize);
    }

    FHeader = header;
    FSegments = std::move(segments);
    FStream = &Stream;
    FRecordOffset = recordOffset;
}

void TRK8Image::DecodeSegments() {
    if (FHeader.State != isEncoded)
        return;
    try {
        for (const auto& segment : FSegments)
            segment->Decode(FHeader.Width, FHeader.Height);
    } catch (...) {
        FreeSegments();
        throw;
    }
    FHeader.State = isReady;
}

void TRK8Image::ReloadSegment(uint16_t Index) {
    if (!FStream || Index >= FSegments.size())
        throw RK8Exception("Stream read error");
    TRK8ImageSegment& segment = *FSegments[Index];
    const uint32_t n = FHeader.SegmentCount;
    uint32_t start = RK8SegmentTableEnd(n);
    if (Index > 0) {
        SeekTo(*FStream, FRecordOffset + sizeof(TRK8ImageHeader) + 4 * (Index - 1u));
        start = ReadUInt32(*FStream);
    }
    SeekTo(*FStream, FRecordOffset + sizeof(TRK8ImageHeader) + 4u * Index);
    const uint32_t end = ReadUInt32(*FStream);
    // The placeholder's size was checked against the lines at load; a file
    // changed since then must not hand the band fewer bytes.
    const uint16_t size = segment.FSize;
    if (end < start + RK8SegmentHeaderBytes || end - start - RK8SegmentHeaderBytes != size)
        throw RK8Exception("ReloadSegment: library file changed");
    // Filled aside: a failed read leaves the placeholder, so that a later
    // Lock tries again.
    TMemBlockOwner block = TRK8ImageSegment::NewBlock(mbMovable, size);
    {
        const TMemBlockLock lock(block.get());
        if (!lock.Bits())
            throw RK8Exception("Allocate: out of memory");
        SeekTo(*FStream, static_cast<int64_t>(FRecordOffset) + start + RK8SegmentHeaderBytes);
        ReadExact(*FStream, lock.Bits(), size);
    }
    segment.Adopt(std::move(block), size);
}
