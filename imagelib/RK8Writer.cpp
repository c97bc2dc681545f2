/*
 * Builds a library file in memory and saves it. EncodeLibrary writes the signature, version and
 * palette, then appends one record per picture from EncodeImageRecord. A record's bands are
 * encoded before its header is written, because the table ahead of them needs their encoded sizes.
 */
#include "imagelib/RK8Writer.h"

#include "imagelib/RK8FileFormat.h"
#include "imagelib/RK8Segment.h"
#include "platform/SafeSave.h"
#include "surfaces/VelStd.h"

#include <QString>

#include <cstring>

namespace {

// Low byte first: 0x1234 is stored as 34 12.
void Put16(std::vector<uint8_t>& Out, uint16_t V) {
    Out.push_back(uint8_t(V));
    Out.push_back(uint8_t(V >> 8));
}

void Put32(std::vector<uint8_t>& Out, uint32_t V) {
    for (int Shift = 0; Shift < 32; Shift += 8)
        Out.push_back(uint8_t(V >> Shift));
}

void Fail(const char* Why) {
    throw RK8Exception(std::string("EncodeImage: ") + Why);
}

} // namespace

std::vector<uint8_t> EncodeImageRecord(const TRK8SourceImage& Image,
                                       const TRK8WriteOptions& Options) {
    const uint16_t W = Image.Width, H = Image.Height;
    if (Image.Name.size() > sizeof(TRK8ImageHeader::Name))
        Fail("name longer than 8 characters");
    if (W == 0 || H == 0)
        Fail("empty picture");
    // The cast widens the product; 65535 * 65535 would overflow an int.
    if (Image.Pixels.size() != size_t(W) * H)
        Fail("pixel count does not match the size");
    const uint16_t N = TRK8ImageSegment::SegmentCount(W, H);
    // The band count is stored in a single byte, hence the limit of 255.
    if (N == 0 || N > 255)
        Fail("picture too large");

    const TRK8Form Form = Options.ReadyState ? TRK8Form::efReady : Options.Form;
    const uint16_t L = TRK8ImageSegment::SegmentLines(W, H, 0);
    std::vector<TRK8EncodedSegment> Segments;
    std::vector<uint8_t> Band;
    for (uint16_t I = 0; I < N; ++I) {
        // Band lines in storage order: stored row r is picture row H - 1 - r.
        const uint16_t Lines = TRK8ImageSegment::SegmentLines(W, H, I);
        Band.resize(size_t(W) * Lines);
        for (uint32_t K = 0; K < Lines; ++K) {
            // L is the line count of a full band, so I * L counts the stored rows before this
            // band. With H = 100 and L = 40, band 1 starts at picture row 59, and the last line of
            // band 2, K = 19, is row 0.
            const uint32_t Row = H - 1 - (uint32_t(I) * L + K);
            std::memcpy(Band.data() + K * W, Image.Pixels.data() + size_t(Row) * W, W);
        }
        Segments.push_back(EncodeSegment(Band.data(), W, Lines, Form));
    }

    std::vector<uint8_t> Out(Image.Name.begin(), Image.Name.end());
    // Short names are padded with zeros; a name of full length has no terminator.
    Out.resize(sizeof(TRK8ImageHeader::Name), 0);
    Put16(Out, W);
    Put16(Out, H);
    Out.push_back(uint8_t(N));
    Out.push_back(Options.ReadyState ? isReady : isEncoded);
    Out.push_back(Image.TransparentIndex);
    Out.push_back(Image.Transparent ? 1 : 0);
    Put16(Out, RK8ImageVersion);
    uint32_t End = RK8SegmentTableEnd(N);
    for (const TRK8EncodedSegment& S : Segments) {
        // Each table entry is the end of its band, and so the start of the next. If the table ends
        // at T, bands of 100 and 50 data bytes give T + 103 and T + 156, counting the three header
        // bytes of each.
        End += RK8SegmentHeaderBytes + uint32_t(S.Data.size());
        Put32(Out, End);
    }
    for (const TRK8EncodedSegment& S : Segments) {
        // The same order in which TRK8ImageSegment::ReadHeader reads them.
        Out.insert(Out.end(), {S.RunEscape, S.TripleEscape, S.Flags});
        Out.insert(Out.end(), S.Data.begin(), S.Data.end());
    }
    return Out;
}

std::vector<uint8_t> EncodeLibrary(const TRK8Palette& Palette,
                                   const std::vector<TRK8SourceImage>& Images,
                                   const TRK8WriteOptions& Options) {
    std::vector<uint8_t> Out{'R', 'K', 8, 0};
    Put16(Out, RK8FileVersion);
    // Four bytes a colour, blue first: pure red is stored as 0, 0, 255, 0.
    for (const TRK8Colour& C : Palette)
        Out.insert(Out.end(), {C.Blue, C.Green, C.Red, 0});
    for (const TRK8SourceImage& Image : Images) {
        std::vector<uint8_t> Record = EncodeImageRecord(Image, Options);
        Out.insert(Out.end(), Record.begin(), Record.end());
    }
    return Out;
}

void WriteLibraryFile(const std::string& Path, const std::vector<uint8_t>& Bytes) {
    try {
        SaveFileSafely(
            QString::fromStdString(Path),
            QByteArray(reinterpret_cast<const char*>(Bytes.data()), qsizetype(Bytes.size())));
    } catch (const ESaveFailed& e) {
        throw RK8Exception("WriteLibraryFile: cannot write " + Path + ": " + e.Reason());
    }
}
