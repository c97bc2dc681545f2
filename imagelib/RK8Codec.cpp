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

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Short runs and copies are the common items; these stay inside
// [Target, Target + Count) with overlapping fixed-size moves instead of a
// library call per item.
inline void CopyBytes(uint8_t* Target, const uint8_t* Source, uint32_t Count) {
    if (Count >= 8 && Count <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, Source, 8);
        std::memcpy(&tail, Source + Count - 8, 8);
        std::memcpy(Target, &head, 8);
        std::memcpy(Target + Count - 8, &tail, 8);
    } else if (Count >= 4 && Count < 8) {
        uint32_t head, tail;
        std::memcpy(&head, Source, 4);
        std::memcpy(&tail, Source + Count - 4, 4);
        std::memcpy(Target, &head, 4);
        std::memcpy(Target + Count - 4, &tail, 4);
    } else if (Count < 4) {
        if (Count > 0) {
            Target[0] = Source[0];
            Target[Count / 2] = Source[Count / 2];
            Target[Count - 1] = Source[Count - 1];
        }
    } else {
        std::memcpy(Target, Source, Count);
    }
}

inline void FillBytes(uint8_t* Target, uint8_t Value, uint32_t Count) {
    const uint64_t wide = 0x0101010101010101ull * Value;
    if (Count >= 8 && Count <= 32) {
        for (uint32_t i = 0; i + 8 < Count; i += 8)
            std::memcpy(Target + i, &wide, 8);
        std::memcpy(Target + Count - 8, &wide, 8);
    } else if (Count >= 4 && Count < 8) {
        const uint32_t narrow = static_cast<uint32_t>(wide);
        std::memcpy(Target, &narrow, 4);
        std::memcpy(Target + Count - 4, &narrow, 4);
    } else if (Count < 4) {
        if (Count > 0) {
            Target[0] = Value;
            Target[Count / 2] = Value;
            Target[Count - 1] = Value;
        }
    } else {
        std::memset(Target, Value, Count);
    }
}

// How many of the first Limit bytes at P come before a byte equal to A or T:
// a span of literal pixels. Reads no byte at or past P + Limit.
inline uint32_t LiteralSpan(const uint8_t* P, uint32_t Limit, uint8_t A, uint8_t T) {
    uint32_t i = 0;
#ifdef __SSE2__
    const __m128i a = _mm_set1_epi8(static_cast<char>(A));
    const __m128i t = _mm_set1_epi8(static_cast<char>(T));
    for (; i + 16 <= Limit; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + i));
        const int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, t)));
        if (hits)
            return i + static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(hits)));
    }
#endif
    while (i < Limit && P[i] != A && P[i] != T)
        ++i;
    return i;
}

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
    uint32_t Left() const { return static_cast<uint32_t>(End - P); }
    const uint8_t* Take(uint32_t Count) {
        if (static_cast<std::size_t>(End - P) < Count)
            SourceOverflow();
        const uint8_t* start = P;
        P += Count;
        return start;
    }
};

#ifdef __SSE2__
// Fast paths for items away from the end of the target block: they store
// whole 16-byte vectors and may write up to 31 bytes past the item, into
// pixels of the segment that are decoded (and so overwritten) later. They
// run only while WideSlack bytes of the block are left after the item's start.
constexpr std::size_t WideSlack = 16 + 256 + 32;

inline void Store16(uint8_t* Target, __m128i Value) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Target), Value);
}

// Count at most 255. The first 64 bytes are stored whatever Count is, so
// that the common short items take no loop branch.
inline void FillWide(uint8_t* Target, uint8_t Value, uint32_t Count) {
    // Broadcast from a register: _mm_set1_epi8 goes through a byte store and
    // a wider load here, a store-forwarding stall on every item.
    const __m128i v = _mm_set1_epi32(static_cast<int>(Value * 0x01010101u));
    for (uint32_t i = 0; i < 64; i += 16)
        Store16(Target + i, v);
    for (uint32_t i = 64; i < Count; i += 32) {
        Store16(Target + i, v);
        Store16(Target + i + 16, v);
    }
}

// Count at most 255; Source is the line below Target, so the bytes read for
// the item never overlap the bytes written.
inline void CopyWide(uint8_t* Target, const uint8_t* Source, uint32_t Count) {
    for (uint32_t i = 0; i < Count; i += 32) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + i + 16));
        Store16(Target + i, a);
        Store16(Target + i + 16, b);
    }
}
#endif

inline void XorLine(uint8_t* Line, const uint8_t* Prev, uint32_t Width) {
    uint32_t i = 0;
#ifdef __SSE2__
    for (; i + 16 <= Width; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Line + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Prev + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Line + i), _mm_xor_si128(a, b));
    }
#endif
    for (; i < Width; ++i)
        Line[i] ^= Prev[i];
}

// Line codes.
constexpr uint8_t lcRaw = 0;
constexpr uint8_t lcXorStream = 2;
constexpr uint8_t lcFill = 6;
constexpr uint8_t lcRepeat = 7;
[[maybe_unused]] constexpr uint8_t lcCopy = 8; // and every code above

// One line of the line-coded or plain form. Prev is the line below, or
// nullptr for line 0.
class TLineDecoder {
public:
    TLineDecoder(TSource& Source, uint8_t RunEscape, uint8_t TripleEscape, uint32_t Width,
                 const uint8_t* BlockEnd)
        : FSource(Source), FA(RunEscape), FT(TripleEscape), FWidth(Width), FBlockEnd(BlockEnd) {}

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
                    XorLine(Line, Prev, FWidth);
            } else if (code == lcFill) {
                std::memset(Line + x, FSource.Next(), rest);
                x = FWidth;
            } else if (code == lcRepeat) {
                std::memcpy(Line + x, Prev + x, rest);
                x = FWidth;
            } else {
                if (code > rest)
                    LineOverflow();
#ifdef __SSE2__
                if (static_cast<std::size_t>(FBlockEnd - (Line + x)) >= WideSlack)
                    CopyWide(Line + x, Prev + x, code);
                else
#endif
                    CopyBytes(Line + x, Prev + x, code);
                x += code;
            }
        }
    }

    void PlainLine(uint8_t* Line) {
        std::memcpy(Line, FSource.Take(FWidth), FWidth);
    }

private:
    // Escape-coded stream items from column X to the end of the line.
    uint32_t Stream(uint8_t* Line, const uint8_t* Prev, uint32_t X) {
        while (X < FWidth) {
            const uint32_t rest = FWidth - X;
#ifdef __SSE2__
            if (FSource.Left() >= 16 &&
                static_cast<std::size_t>(FBlockEnd - (Line + X)) >= WideSlack) {
                X = WideItem(Line, Prev, X, rest);
                continue;
            }
#endif
            const uint32_t left = FSource.Left();
            const uint32_t literals = LiteralSpan(FSource.P, rest < left ? rest : left, FA, FT);
            if (literals > 0) {
                CopyBytes(Line + X, FSource.P, literals);
                FSource.P += literals;
                X += literals;
                continue;
            }
            const uint8_t b = FSource.Next(); // an escape, or the end of the source
            uint32_t count;
            uint8_t value = b;
            if (b == FT) { // tested first, so equal escapes read as triples
                const uint8_t v = FSource.Next();
                if (v == FT) {
                    count = 2;
                } else if (v == FA) {
                    count = 1;
                } else {
                    count = 3;
                    value = v;
                }
            } else {
                const uint8_t n = FSource.Next();
                if (n == 2) {
                    if (!Prev)
                        CopyInFirstLine();
                    const uint8_t m = FSource.Next();
                    const uint32_t copy = m ? m : rest;
                    if (copy > rest)
                        LineOverflow();
                    CopyBytes(Line + X, Prev + X, copy);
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
            if (count > rest)
                LineOverflow();
            FillBytes(Line + X, value, count);
            X += count;
        }
        return X;
    }

#ifdef __SSE2__
    // One stream item, or a span of up to 16 literals, with at least 16
    // source bytes left (every item is at most 3 bytes).
    uint32_t WideItem(uint8_t* Line, const uint8_t* Prev, uint32_t X, uint32_t Rest) {
        const uint8_t* p = FSource.P;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
                                  _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(FA))),
                                  _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(FT)))))) |
                              0x10000u;
        uint32_t literals = static_cast<uint32_t>(__builtin_ctz(hits));
        if (literals > 0) {
            Store16(Line + X, v);
            if (literals > Rest)
                literals = Rest;
            FSource.P += literals;
            return X + literals;
        }
        uint32_t count;
        uint8_t value;
        if (p[0] == FT) {
            value = p[1] == FT || p[1] == FA ? FT : p[1];
            count = p[1] == FT ? 2 : p[1] == FA ? 1 : 3;
            FSource.P += 2;
        } else if (p[1] == 2) {
            if (!Prev)
                CopyInFirstLine();
            const uint32_t copy = p[2] ? p[2] : Rest;
            if (copy > Rest)
                LineOverflow();
            if (copy <= 255)
                CopyWide(Line + X, Prev + X, copy);
            else
                std::memcpy(Line + X, Prev + X, copy);
            FSource.P += 3;
            return X + copy;
        } else if (p[1] < 2) {
            value = FA;
            count = p[1] + 1u;
            FSource.P += 2;
        } else {
            value = p[2];
            count = p[1];
            FSource.P += 3;
        }
        if (count > Rest)
            LineOverflow();
        FillWide(Line + X, value, count);
        return X + count;
    }
#endif

    TSource& FSource;
    const uint8_t FA;
    const uint8_t FT;
    const uint32_t FWidth;
    const uint8_t* const FBlockEnd;
};

} // namespace

void TRK8ImageSegment::DecodeSegmentRuns(const uint8_t* Source, uint32_t Size, uint8_t* Target,
                                         uint16_t Width, uint16_t Lines) const {
    const uint8_t a = RunEscape();
    const uint32_t lineWidth = TRK8Image::LineWidth(Width);
    TSource source{Source, Source + Size};
    uint32_t pending = 0; // pixels of the current run still to write; crosses lines
    uint8_t value = 0;
#ifdef __SSE2__
    const uint8_t* const blockEnd = Target + static_cast<std::size_t>(Lines) * lineWidth;
    const __m128i escapes = _mm_set1_epi8(static_cast<char>(a));
#endif
    for (uint32_t k = 0; k < Lines; ++k) {
        uint8_t* line = Target + k * lineWidth;
        uint32_t x = 0;
        while (x < Width) {
            const uint32_t rest = Width - x;
            if (pending > 0) {
                const uint32_t count = pending < rest ? pending : rest;
                FillBytes(line + x, value, count);
                x += count;
                pending -= count;
                continue;
            }
#ifdef __SSE2__
            if (source.Left() >= 16 &&
                static_cast<std::size_t>(blockEnd - (line + x)) >= WideSlack) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source.P));
                const unsigned hits =
                    static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, escapes))) | 0x10000u;
                uint32_t literals = static_cast<uint32_t>(__builtin_ctz(hits));
                if (literals > 0) {
                    Store16(line + x, v);
                    if (literals > rest)
                        literals = rest;
                    source.P += literals;
                    x += literals;
                    continue;
                }
                const uint8_t n = source.P[1];
                if (n >= 2) {
                    value = source.P[2];
                    pending = n;
                    source.P += 3;
                } else {
                    value = a;
                    pending = n + 1u;
                    source.P += 2;
                }
                const uint32_t count = pending < rest ? pending : rest;
                FillWide(line + x, value, count);
                x += count;
                pending -= count;
                continue;
            }
#endif
            const uint32_t left = source.Left();
            const uint32_t literals = LiteralSpan(source.P, rest < left ? rest : left, a, a);
            if (literals > 0) {
                CopyBytes(line + x, source.P, literals);
                source.P += literals;
                x += literals;
                continue;
            }
            source.Next(); // the escape, or the end of the source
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
            TLineDecoder decoder(in, RunEscape(), TripleEscape(), Width,
                                 target + SegmentBytes(Width, Height, FIndex));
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
