// The line codec: turns an encoded segment into its ready lines.
//
// Each form has one decoder loop. Every source read goes through TSource,
// which holds the one bounds check on the encoded bytes; every write is
// checked against the pixels left in the current line before it is made,
// so no byte is read or written outside the two blocks.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "surfaces/VelStd.h"

#include <cstring>

namespace {

[[noreturn]] void SourceOverflow() {
    throw RK8Exception("Decode: source buffer overflow");
}
[[noreturn]] void LineOverflow() {
    throw RK8Exception("Decode: output line overflow");
}
[[noreturn]] void InvalidLineCode() {
    throw RK8Exception("Decode: invalid line code");
}
[[noreturn]] void CopyInFirstLine() {
    throw RK8Exception("Decode: copy from the preceding line in line 0");
}

struct TSource {
    const uint8_t* P;
    const uint8_t* End;

    uint8_t Next() {
        if (P == End)
            SourceOverflow();
        return *P++;
    }
    const uint8_t* Take(uint32_t Count) {
        if (static_cast<std::size_t>(End - P) < Count)
            SourceOverflow();
        const uint8_t* start = P;
        P += Count;
        return start;
    }
};

// Line codes.
constexpr uint8_t lcRaw = 0;
constexpr uint8_t lcXorStream = 2;
constexpr uint8_t lcFill = 6;
constexpr uint8_t lcRepeat = 7;
constexpr uint8_t lcCopy = 8; // and every code above

// One line of the line-coded or plain form. Prev is the line below, or
// nullptr for line 0.
class TLineDecoder {
public:
    TLineDecoder(TSource& Source, uint8_t RunEscape, uint8_t TripleEscape, uint32_t Width)
        : FSource(Source), FA(RunEscape), FT(TripleEscape), FWidth(Width) {}

    void CodedLine(uint8_t* Line, const uint8_t* Prev) {
        uint32_t x = 0;
        while (x < FWidth) {
            const uint8_t code = FSource.Next();
            const uint32_t rest = FWidth - x;
            if (!Prev && (code == lcXorStream || code >= lcRepeat))
                InvalidLineCode();
            if (code == lcRaw) {
                std::memcpy(Line + x, FSource.Take(rest), rest);
                x = FWidth;
            } else if (code < lcFill) {
                x = Stream(Line, Prev, x);
                if (code == lcXorStream)
                    for (uint32_t i = 0; i < FWidth; ++i)
                        Line[i] ^= Prev[i];
            } else if (code == lcFill) {
                std::memset(Line + x, FSource.Next(), rest);
                x = FWidth;
            } else if (code == lcRepeat) {
                std::memcpy(Line + x, Prev + x, rest);
                x = FWidth;
            } else {
                if (code > rest)
                    LineOverflow();
                std::memcpy(Line + x, Prev + x, code);
                x += code;
            }
        }
    }

    void PlainLine(uint8_t* Line) { std::memcpy(Line, FSource.Take(FWidth), FWidth); }

private:
    // Escape-coded stream items from column X to the end of the line.
    uint32_t Stream(uint8_t* Line, const uint8_t* Prev, uint32_t X) {
        while (X < FWidth) {
            const uint8_t b = FSource.Next();
            uint32_t count = 1;
            uint8_t value = b;
            if (b == FT) { // tested first, so equal escapes read as triples
                const uint8_t v = FSource.Next();
                if (v == FT)
                    count = 2;
                else if (v != FA) {
                    count = 3;
                    value = v;
                }
            } else if (b == FA) {
                const uint8_t n = FSource.Next();
                if (n == 2) {
                    if (!Prev)
                        CopyInFirstLine();
                    const uint8_t m = FSource.Next();
                    const uint32_t copy = m ? m : FWidth - X;
                    if (copy > FWidth - X)
                        LineOverflow();
                    std::memcpy(Line + X, Prev + X, copy);
                    X += copy;
                    continue;
                }
                if (n < 2) {
                    count = n + 1u;
                } else {
                    count = n;
                    value = FSource.Next();
                }
            }
            if (count == 1) {
                Line[X++] = value;
                continue;
            }
            if (count > FWidth - X)
                LineOverflow();
            std::memset(Line + X, value, count);
            X += count;
        }
        return X;
    }

    TSource& FSource;
    const uint8_t FA;
    const uint8_t FT;
    const uint32_t FWidth;
};

} // namespace

void TRK8ImageSegment::DecodeSegmentRuns(const uint8_t* Source, uint32_t Size, uint8_t* Target,
                                         uint16_t Width, uint16_t Lines) const {
    const uint8_t a = RunEscape();
    const uint32_t lineWidth = TRK8Image::LineWidth(Width);
    TSource source{Source, Source + Size};
    uint32_t pending = 0; // pixels of the current run still to write; crosses lines
    uint8_t value = 0;
    for (uint32_t k = 0; k < Lines; ++k) {
        uint8_t* line = Target + k * lineWidth;
        uint32_t x = 0;
        while (x < Width) {
            if (pending > 0) {
                const uint32_t count = pending < Width - x ? pending : Width - x;
                std::memset(line + x, value, count);
                x += count;
                pending -= count;
                continue;
            }
            const uint8_t b = source.Next();
            if (b != a) {
                line[x++] = b;
                continue;
            }
            const uint8_t n = source.Next();
            if (n >= 2) {
                value = source.Next();
                pending = n;
            } else {
                value = a;
                pending = n + 1u;
            }
        }
        std::memset(line + Width, 0, lineWidth - Width);
    }
}

void TRK8ImageSegment::Decode(uint16_t Width, uint16_t Height) {
    if (!(FFlags & sfEncoded))
        return;
    const uint8_t flags = FFlags;
    uint32_t size = FSize;
    HMemBlock source = nullptr;
    try {
        source = DetachBlock();
    } catch (...) {
        FFlags &= static_cast<uint8_t>(~sfEncoded);
        throw;
    }
    const auto* src = static_cast<const uint8_t*>(MemBlockLock(source));
    if (!src)
        size = 0;
    else if (MemBlockSize(source) < size)
        size = static_cast<uint32_t>(MemBlockSize(source));
    const uint16_t lines = SegmentLines(Width, Height, FIndex);
    const uint32_t lineWidth = TRK8Image::LineWidth(Width);
    try {
        Allocate(SegmentBytes(Width, Height, FIndex), mbMovable | mbDiscardable);
        uint8_t* target = Lock();
        if (flags & sfSegmentRuns) {
            DecodeSegmentRuns(src, size, target, Width, lines);
        } else {
            TSource in{src, src + size};
            TLineDecoder decoder(in, RunEscape(), TripleEscape(), Width);
            for (uint32_t k = 0; k < lines; ++k) {
                uint8_t* line = target + k * lineWidth;
                if (flags & sfPlainLines)
                    decoder.PlainLine(line);
                else
                    decoder.CodedLine(line, k ? line - lineWidth : nullptr);
                std::memset(line + Width, 0, lineWidth - Width);
            }
        }
    } catch (...) {
        MemBlockFree(source);
        FreeBlock();
        throw;
    }
    MemBlockFree(source);
    Unlock();
}
