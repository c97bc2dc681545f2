#pragma once
// A tiny byte writer for library files in tests: records are spelled out
// segment by segment, so that a test can make any file, well formed or not.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "surfaces/VelStd.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

struct TTestSegment {
    uint8_t RunEscape = 0;
    uint8_t TripleEscape = 0;
    uint8_t Flags = 0;
    TBytes Data;
};

struct TTestRecord {
    std::string Name; // up to 8 bytes written, NUL padded
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint8_t State = 2;
    uint8_t TransparentIndex = 0;
    uint8_t Transparent = 0;
    uint16_t Version = 3;
    int SegmentCount = -1; // -1: the number of Segments
    std::vector<TTestSegment> Segments;
    // Replaces the segment table when not empty.
    std::vector<uint32_t> Table;
};

inline void Put16(TBytes& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
inline void Put32(TBytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

inline TBytes RecordBytes(const TTestRecord& r) {
    TBytes b;
    for (size_t i = 0; i < 8; ++i)
        b.push_back(i < r.Name.size() ? static_cast<uint8_t>(r.Name[i]) : 0);
    Put16(b, r.Width);
    Put16(b, r.Height);
    const uint32_t n = r.SegmentCount >= 0 ? r.SegmentCount : r.Segments.size();
    b.push_back(static_cast<uint8_t>(n));
    b.push_back(r.State);
    b.push_back(r.TransparentIndex);
    b.push_back(r.Transparent);
    Put16(b, r.Version);
    if (!r.Table.empty()) {
        for (uint32_t e : r.Table)
            Put32(b, e);
    } else {
        auto end = static_cast<uint32_t>(18 + 4 * r.Segments.size());
        for (const TTestSegment& s : r.Segments) {
            end += static_cast<uint32_t>(3 + s.Data.size());
            Put32(b, end);
        }
    }
    for (const TTestSegment& s : r.Segments) {
        b.push_back(s.RunEscape);
        b.push_back(s.TripleEscape);
        b.push_back(s.Flags);
        b.insert(b.end(), s.Data.begin(), s.Data.end());
    }
    return b;
}

// Palette entry i is (blue i, green 255 - i, red i ^ 0x55).
inline TBytes LibraryBytes(const std::vector<TTestRecord>& Records) {
    TBytes b = {'R', 'K', 8, 0};
    Put16(b, 2);
    for (int i = 0; i < 256; ++i) {
        b.push_back(static_cast<uint8_t>(i));
        b.push_back(static_cast<uint8_t>(255 - i));
        b.push_back(static_cast<uint8_t>(i ^ 0x55));
        b.push_back(0xEE);
    }
    for (const TTestRecord& r : Records) {
        const TBytes rec = RecordBytes(r);
        b.insert(b.end(), rec.begin(), rec.end());
    }
    return b;
}

// Pixel (x, y) of a test picture, y = 0 the top line.
using TPixelFn = std::function<uint8_t(int x, int y)>;

inline uint8_t Pattern(int x, int y) {
    return static_cast<uint8_t>(x * 7 + y * 13 + 1);
}

// The ready bands of a picture: bottom-up lines, padding bytes Pad.
inline std::vector<TTestSegment> ReadyBands(uint16_t Width, uint16_t Height,
                                            const TPixelFn& Pixel = Pattern, uint8_t Pad = 0) {
    std::vector<TTestSegment> bands;
    const uint16_t n = TRK8ImageSegment::SegmentCount(Width, Height);
    const uint16_t l0 = TRK8ImageSegment::SegmentLines(Width, Height, 0);
    const uint16_t lw = TRK8Image::LineWidth(Width);
    for (uint16_t i = 0; i < n; ++i) {
        TTestSegment s;
        const uint16_t lines = TRK8ImageSegment::SegmentLines(Width, Height, i);
        for (uint32_t k = 0; k < lines; ++k) {
            const int y = Height - 1 - static_cast<int>(i * l0 + k);
            for (uint32_t x = 0; x < lw; ++x)
                s.Data.push_back(x < Width ? Pixel(x, y) : Pad);
        }
        bands.push_back(s);
    }
    return bands;
}

inline TTestRecord ReadyRecord(const std::string& Name, uint16_t Width, uint16_t Height,
                               const TPixelFn& Pixel = Pattern) {
    TTestRecord r;
    r.Name = Name;
    r.Width = Width;
    r.Height = Height;
    r.Segments = ReadyBands(Width, Height, Pixel);
    return r;
}

// A one-band encoded record holding the given segment.
inline TTestRecord EncodedRecord(const std::string& Name, uint16_t Width, uint16_t Height,
                                 TTestSegment Segment) {
    TTestRecord r;
    r.Name = Name;
    r.Width = Width;
    r.Height = Height;
    r.State = 1;
    Segment.Flags |= sfEncoded;
    r.Segments = {Segment};
    return r;
}

// Bytes as an in-memory device for TRK8Library::Open.
inline std::unique_ptr<QIODevice> MemoryDevice(const TBytes& Bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(QByteArray(reinterpret_cast<const char*>(Bytes.data()),
                               static_cast<qsizetype>(Bytes.size())));
    return buffer;
}

// Writes files into a temporary folder that lives as long as the object.
class TTestFolder {
public:
    std::string Write(const std::string& Name, const TBytes& Bytes) {
        const QString path = FDir.filePath(QString::fromStdString(Name));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<qint64>(Bytes.size()));
        return path.toStdString();
    }

private:
    QTemporaryDir FDir;
};

// Expects statement to raise RK8Exception with exactly message.
#define EXPECT_RK8_ERROR(statement, message)                                                       \
    try {                                                                                          \
        statement;                                                                                 \
        ADD_FAILURE() << "no exception, expected: " << (message);                                  \
    } catch (const RK8Exception& e) {                                                              \
        EXPECT_STREQ(e.what(), message);                                                           \
    }

// Decodes Source as segment 0 of a Width x Height picture and returns the
// band's bytes, padding included. Either way the segment must be left as
// decoding promises: ready and no longer encoded, or empty.
inline TBytes DecodeBandBytes(uint16_t Width, uint16_t Height, uint8_t Flags, const TBytes& Source,
                              uint8_t RunEscape, uint8_t TripleEscape) {
    TRK8ImageSegment segment(nullptr, 0);
    segment.Allocate(static_cast<uint16_t>(Source.size()), mbMovable);
    if (!Source.empty())
        std::memcpy(segment.Lock(), Source.data(), Source.size());
    segment.Unlock();
    segment.FEscapes = static_cast<uint16_t>(RunEscape | (TripleEscape << 8));
    segment.FFlags = Flags | sfEncoded;
    try {
        segment.Decode(Width, Height);
    } catch (...) {
        EXPECT_EQ(segment.FHandle, nullptr) << "failed decoding leaves the segment empty";
        EXPECT_EQ(segment.FFlags & sfEncoded, 0);
        throw;
    }
    EXPECT_EQ(segment.FFlags & sfEncoded, 0);
    const uint16_t bytes = TRK8ImageSegment::SegmentBytes(Width, Height, 0);
    EXPECT_EQ(segment.FSize, bytes);
    const uint8_t* bits = segment.Lock();
    return TBytes(bits, bits + bytes);
}
