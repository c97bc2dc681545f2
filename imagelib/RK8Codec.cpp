// The line codec: turns an encoded segment into its ready lines.
//
// Each form has one decoder loop. Every source read goes through TSource,
// which holds the one bounds check on the encoded bytes; every write is
// checked against the pixels left in the current line before it is made,
// so no byte is read or written outside the two blocks.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "platform/MemoryBlocks.h"
#include "surfaces/VelStd.h"

#include <algorithm>
#include <cstring>
#include <optional>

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
// whole 16-byte vectors and may write past the item, into pixels of the
// segment that are decoded (and so overwritten) later: up to 32 bytes of
// literals, then an item of up to 256 bytes. They run only while WideSlack
// bytes of the block are left where they start.
constexpr std::size_t WideSlack = 32 + 256 + 16;

// The line-coded stream's literal spans are taken up to this many bytes at
// a time, from a mask of escapes over a window of ScanWindow source bytes.
constexpr uint32_t WideLiterals = 32;
constexpr uint32_t ScanWindow = 64;
// The same for a stream whose escapes are mapped before its lines are
// decoded (see MappedStream).
constexpr uint32_t MappedLiterals = 27;
// A segment whose coded bytes are at least this share of its pixel bytes is
// decoded through the map.
constexpr uint32_t MostlyLiteralsShare = 2; // a half
// A source block holds at most this many windows of the map.
constexpr std::size_t EscapeMapWords = (MaxMemBlockBytes + ScanWindow - 1) / ScanWindow;

// Bit I set where P[I] is either escape, for I below ScanWindow.
inline uint64_t EscapeBits(const uint8_t* P, __m128i EscapeA, __m128i EscapeT) {
    uint64_t bits = 0;
    for (uint32_t i = 0; i < ScanWindow; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + i));
        const auto hits = static_cast<uint32_t>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(v, EscapeA), _mm_cmpeq_epi8(v, EscapeT))));
        bits |= uint64_t{hits} << i;
    }
    return bits;
}

// Bit I set where byte I of a source is either escape, for every byte of
// the whole windows at its start.
class TEscapeMap {
public:
    TEscapeMap(const uint8_t* Source, std::size_t Size, uint8_t RunEscape, uint8_t TripleEscape)
        : FBase(Source) {
        const __m128i a = _mm_set1_epi8(static_cast<char>(RunEscape));
        const __m128i t = _mm_set1_epi8(static_cast<char>(TripleEscape));
        const std::size_t windows = std::min(Size / ScanWindow, EscapeMapWords);
        for (std::size_t i = 0; i < windows; ++i)
            FWords[i] = EscapeBits(Source + i * ScanWindow, a, t);
        FWords[windows] = 0; // read, never used, by From near the end
        FEnd = Source + windows * ScanWindow;
    }

    // The bits from P on; bits 0 to MappedBits - 1 are those of the bytes
    // from P, when they lie before End. Static, for callers that keep the
    // map's addresses in locals: see MappedStream.
    static constexpr uint32_t MappedBits = 57;
    static uint64_t From(const uint8_t* Base, const uint8_t* Bits, const uint8_t* P) {
        const auto at = static_cast<std::size_t>(P - Base);
        uint64_t bits;
        std::memcpy(&bits, Bits + at / 8, sizeof bits);
        return bits >> (at % 8);
    }
    const uint8_t* Base() const { return FBase; }
    const uint8_t* Bits() const { return reinterpret_cast<const uint8_t*>(FWords); }
    const uint8_t* End() const { return FEnd; }

private:
    const uint8_t* const FBase;
    const uint8_t* FEnd;
    uint64_t FWords[EscapeMapWords + 1];
};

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

// An item's fill of Count pixels at Out, Left pixels before the line's end.
// Returns the fill's end.
inline uint8_t* WideFill(uint8_t* Out, uint8_t Value, uint32_t Count, uint32_t Left) {
    if (Count > Left)
        LineOverflow();
    FillWide(Out, Value, Count);
    return Out + Count;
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
#ifdef __SSE2__
    // Coded lines take their literal spans from Map, which maps Source.
    void UseEscapeMap(const TEscapeMap* Map) {
        FMap = Map;
        // A,0 one A; A,1 two A; A,n,v n v; T,v three v; T,A one T; T,T two
        // T. The value is the item's byte at the offset, the escape itself
        // where it is repeated.
        FItems[0] = 1;
        FItems[1] = 2;
        FItems[2] = 0; // a copy: not looked up
        for (uint32_t n = 3; n < 256; ++n)
            FItems[n] = static_cast<uint16_t>(n | 2u << 8);
        for (uint32_t v = 0; v < 256; ++v)
            FItems[256 + v] = 3 | 1u << 8;
        FItems[256 + FA] = 1;
        FItems[256 + FT] = 2; // after A, so equal escapes read as T,T
    }
#endif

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
#ifdef __SSE2__
        X = FMap ? MappedStream(Line, Prev, X) : WideStream(Line, Prev, X);
#endif
        while (X < FWidth) {
            const uint32_t rest = FWidth - X;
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
    // The copy A,2,M at Out, Left pixels before the end of Line: M pixels
    // from the line below, or all Left for M = 0. Returns the copy's end.
    static uint8_t* WideCopy(uint8_t* Out, const uint8_t* Line, const uint8_t* Prev, uint8_t M,
                             uint32_t Left) {
        if (!Prev)
            CopyInFirstLine();
        const uint32_t copy = M ? M : Left;
        if (copy > Left)
            LineOverflow();
        const uint8_t* below = Prev + (Out - Line);
        if (copy <= 255)
            CopyWide(Out, below, copy);
        else
            std::memcpy(Out, below, copy);
        return Out + copy;
    }

    // Stream items while at least 16 source bytes are left (every item is at
    // most 3) and the item starts WideSlack bytes before the block's end.
    // Works on locals: stores through Out may alias any byte, so members
    // would be reloaded after every store.
    uint32_t WideStream(uint8_t* Line, const uint8_t* Prev, uint32_t X) {
        const __m128i escapeA = _mm_set1_epi8(static_cast<char>(FA));
        const __m128i escapeT = _mm_set1_epi8(static_cast<char>(FT));
        const uint8_t a = FA;
        const uint8_t t = FT;
        const uint8_t* p = FSource.P;
        const uint8_t* const end = FSource.End;
        const uint8_t* const blockEnd = FBlockEnd;
        uint8_t* out = Line + X;
        uint8_t* const lineEnd = Line + FWidth;
        if (end - p < 32 || static_cast<std::size_t>(blockEnd - out) < WideSlack)
            return X;
        // Items start while 32 source bytes and WideSlack bytes of the block
        // are left: one bound for each pointer.
        const uint8_t* const sourceLimit = end - 32;
        const uint8_t* const outLimit = static_cast<std::size_t>(blockEnd - lineEnd) >= WideSlack
                                            ? lineEnd
                                            : blockEnd - WideSlack + 1;
        // Escapes are looked up in a mask of a 64-byte window, found anew
        // only when the literals could run past it: a literal span's length
        // is then a shift and a bit count, where a scan from each span's
        // start would put a load, compares and a mask extraction between
        // one item and the next.
        const uint8_t* const scanLimit = end - ScanWindow;
        const uint8_t* window = nullptr;
        uint64_t escapes = 0;
        while (out < outLimit && p <= sourceLimit) {
            const uint32_t rest = static_cast<uint32_t>(lineEnd - out);
            // Literals up to the first escape, then that escape's item; see
            // the run stream for why the first byte is tested alone.
            uint32_t taken = 0;
            if (*p != a && *p != t) {
                if (!window || static_cast<uint32_t>(p - window) > ScanWindow - WideLiterals) {
                    if (p > scanLimit)
                        break;
                    window = p;
                    escapes = EscapeBits(p, escapeA, escapeT);
                }
                const auto at = static_cast<uint32_t>(p - window);
                const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
                const auto literals = static_cast<uint32_t>(
                    __builtin_ctzll((escapes >> at) | (uint64_t{1} << WideLiterals)));
                Store16(out, v0);
                Store16(out + 16, v1);
                taken = literals < rest ? literals : rest;
                p += taken;
                out += taken;
                if (literals >= WideLiterals || taken == rest || end - p < 3)
                    continue;
            }
            const uint32_t left = rest - taken;
            uint32_t count;
            uint8_t value;
            if (p[0] == t) {
                value = p[1] == t || p[1] == a ? t : p[1];
                count = p[1] == t ? 2 : p[1] == a ? 1 : 3;
                p += 2;
            } else if (p[1] == 2) {
                out = WideCopy(out, Line, Prev, p[2], left);
                p += 3;
                continue;
            } else if (p[1] < 2) {
                value = a;
                count = p[1] + 1u;
                p += 2;
            } else {
                value = p[2];
                count = p[1];
                p += 3;
            }
            out = WideFill(out, value, count, left);
        }
        FSource.P = p;
        return static_cast<uint32_t>(out - Line);
    }
#endif

#ifdef __SSE2__
    // Stream items while the escape map covers MappedLiterals bytes from the
    // step's start (and the source holds an item after them), and the item
    // starts WideSlack bytes before the block's end. Works on locals: stores
    // through Out may alias any byte, so members would be reloaded after
    // every store.
    //
    // In a dithered picture the literal spans and the kinds of item follow
    // no pattern, and a mispredicted branch costs more than decoding an
    // item; so each step takes a literal span (perhaps empty) and one item
    // with a table and masks in place of branches, and branches only on the
    // rare cases: a span longer than a step takes, a copy, the end of a line.
    uint32_t MappedStream(uint8_t* Line, const uint8_t* Prev, uint32_t X) {
        const uint8_t t = FT;
        const uint8_t* p = FSource.P;
        const uint8_t* const blockEnd = FBlockEnd;
        uint8_t* out = Line + X;
        uint8_t* const lineEnd = Line + FWidth;
        const TEscapeMap& map = *FMap;
        const uint8_t* const mapBase = map.Base();
        const uint8_t* const mapBits = map.Bits();
        const uint16_t* const items = FItems;
        // Every step loads two vectors for its literals, and reads an item
        // of up to 3 bytes after MappedLiterals of them.
        constexpr std::ptrdiff_t stepBytes = std::max<std::ptrdiff_t>(MappedLiterals + 3, 32);
        if (FSource.End - p < stepBytes ||
            map.End() - p < static_cast<std::ptrdiff_t>(MappedLiterals) ||
            static_cast<std::size_t>(blockEnd - out) < WideSlack)
            return X;
        // One bound for each pointer.
        const uint8_t* const sourceLimit =
            std::min(FSource.End - stepBytes, map.End() - MappedLiterals);
        const uint8_t* const outLimit = static_cast<std::size_t>(blockEnd - lineEnd) >= WideSlack
                                            ? lineEnd
                                            : blockEnd - WideSlack + 1;
        // The map's bits from the previous step's start: the step's span is
        // found from them in a shift and a bit count, while the bits from
        // its own start, for the next step, are loaded beside it. That start
        // lies at most a span and an item back.
        static_assert(MappedLiterals - 1 + 3 + MappedLiterals <= TEscapeMap::MappedBits);
        const uint8_t* window = p;
        uint64_t escapes = TEscapeMap::From(mapBase, mapBits, p);
        while (out < outLimit && p <= sourceLimit) {
            const auto literals = static_cast<uint32_t>(
                __builtin_ctzll((escapes >> (p - window)) | (uint64_t{1} << MappedLiterals)));
            window = p;
            escapes = TEscapeMap::From(mapBase, mapBits, p);
            Store16(out, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
            Store16(out + 16, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)));
            const auto rest = static_cast<uint32_t>(lineEnd - out);
            if (literals >= rest) {
                p += rest;
                out += rest;
                break;
            }
            p += literals;
            out += literals;
            if (literals == MappedLiterals)
                continue;
            // An escape at p.
            const uint32_t left = rest - literals;
            const uint8_t b0 = p[0];
            const uint8_t b1 = p[1];
            const uint8_t b2 = p[2];
            const bool triple = b0 == t; // tested first, so equal escapes read as triples
            // A copy is A,2,m: one compare of both bytes, as two would branch
            // on the kind of item.
            const uint32_t key = uint32_t{triple} << 8 | b1;
            if (key == 2) {
                out = WideCopy(out, Line, Prev, b2, left);
                p += 3;
                continue;
            }
            // The item's length in a few operations, as the next step waits
            // for it; its count and the offset of its value from the table.
            const uint32_t item = items[key];
            const uint32_t count = item & 0xFF;
            const uint8_t value = p[item >> 8];
            p += 3 - (uint32_t{triple} | uint32_t{b1 < 2});
            out = WideFill(out, value, count, left);
        }
        FSource.P = p;
        return static_cast<uint32_t>(out - Line);
    }
#endif

    TSource& FSource;
    const uint8_t FA;
    const uint8_t FT;
    const uint32_t FWidth;
    const uint8_t* const FBlockEnd;
#ifdef __SSE2__
    const TEscapeMap* FMap = nullptr;
    // For the mapped stream, by an item's first two bytes, (first is T) << 8
    // | second: count | the offset of the value << 8.
    uint16_t FItems[512];
#endif
};

} // namespace

namespace {

// The segment run stream, span by span: a span is one line's pixels, or all
// lines at once when they have no padding. A run may go on into the next span.
class TRunDecoder {
public:
    TRunDecoder(TSource& Source, uint8_t RunEscape, const uint8_t* BlockEnd)
        : FSource(Source), FA(RunEscape), FBlockEnd(BlockEnd) {}

    void Span(uint8_t* Out, uint8_t* const End) {
        if (FPending > 0) {
            const uint32_t count = Room(Out, End, FPending);
            FillBytes(Out, FValue, count);
            Out += count;
            FPending -= count;
        }
#ifdef __SSE2__
        const bool wide =
            FSource.End - FSource.P >= 16 && static_cast<std::size_t>(FBlockEnd - Out) >= WideSlack;
        if (wide) {
            // One bound for each pointer, as in the line-coded stream. When
            // the span ends with the block, no item inside that bound
            // reaches the span's end, and the counts need no clamping.
            if (End == FBlockEnd)
                Out = WideRuns<false>(Out, End, FBlockEnd - WideSlack + 1);
            else
                Out = WideRuns<true>(Out, End,
                                     static_cast<std::size_t>(FBlockEnd - End) >= WideSlack
                                         ? End
                                         : FBlockEnd - WideSlack + 1);
        }
#endif
        while (Out < End) {
            if (FPending > 0) {
                const uint32_t count = Room(Out, End, FPending);
                FillBytes(Out, FValue, count);
                Out += count;
                FPending -= count;
                continue;
            }
            const uint32_t literals =
                LiteralSpan(FSource.P, Room(Out, End, FSource.Left()), FA, FA);
            if (literals > 0) {
                CopyBytes(Out, FSource.P, literals);
                FSource.P += literals;
                Out += literals;
                continue;
            }
            FSource.Next(); // the escape, or the end of the source
            const uint8_t n = FSource.Next();
            if (n >= 2) {
                FValue = FSource.Next();
                FPending = n;
            } else {
                FValue = FA;
                FPending = n + 1u;
            }
        }
    }

#ifdef __SSE2__
    // Locals, not members: stores through Out may alias any byte, so the
    // compiler would reload members after every store.
    template <bool Clamp>
    uint8_t* WideRuns(uint8_t* Out, const uint8_t* End, const uint8_t* OutLimit) {
        const __m128i escapes = _mm_set1_epi8(static_cast<char>(FA));
        const uint8_t* p = FSource.P;
        const uint8_t* const sourceEnd = FSource.End;
        const uint8_t* const sourceLimit = sourceEnd - 16;
        const uint8_t a = FA;
        uint32_t pending = FPending;
        uint8_t last = FValue;
        while (Out < OutLimit && p <= sourceLimit) {
            // Literals up to the first escape, then that escape's run. A
            // plain test of the first byte keeps run after run off the
            // vector scan, whose result the next item would have to wait for.
            if (*p != a) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                const unsigned hits =
                    static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, escapes))) | 0x10000u;
                const uint32_t literals = static_cast<uint32_t>(__builtin_ctz(hits));
                Store16(Out, v);
                const uint32_t taken = Clamp ? Room(Out, End, literals) : literals;
                p += taken;
                Out += taken;
                if (literals >= 16 || (Clamp && Out == End) || sourceEnd - p < 3)
                    continue;
            }
            const uint8_t n = p[1];
            // A branch rather than a select: predicted, it lets the next item
            // start before this one's count byte has been read.
            uint32_t length;
            if (__builtin_expect(n >= 2, 1)) {
                last = p[2];
                length = n;
                p += 3;
            } else {
                last = a;
                length = n + 1u;
                p += 2;
            }
            const uint32_t count = Clamp ? Room(Out, End, length) : length;
            FillWide(Out, last, count);
            Out += count;
            pending = length - count;
        }
        FSource.P = p;
        FPending = pending;
        FValue = last;
        return Out;
    }
#endif

private:
    static uint32_t Room(const uint8_t* Out, const uint8_t* End, uint32_t Count) {
        const auto room = static_cast<uint32_t>(End - Out);
        return Count < room ? Count : room;
    }

    TSource& FSource;
    const uint8_t FA;
    const uint8_t* const FBlockEnd;
    uint32_t FPending = 0; // pixels of the current run still to write
    uint8_t FValue = 0;
};

} // namespace

void TRK8ImageSegment::DecodeSegmentRuns(const uint8_t* Source, uint32_t Size, uint8_t* Target,
                                         uint16_t Width, uint16_t Lines) const {
    const uint32_t lineWidth = TRK8Image::LineWidth(Width);
    uint8_t* const blockEnd = Target + static_cast<std::size_t>(Lines) * lineWidth;
    TSource source{Source, Source + Size};
    TRunDecoder decoder(source, RunEscape(), blockEnd);
    if (lineWidth == Width) {
        decoder.Span(Target, blockEnd);
        return;
    }
    for (uint32_t k = 0; k < Lines; ++k) {
        uint8_t* line = Target + k * lineWidth;
        decoder.Span(line, line + Width);
        std::memset(line + Width, 0, lineWidth - Width);
    }
}

void TRK8ImageSegment::Decode(uint16_t Width, uint16_t Height) {
    if (!(FFlags & sfEncoded))
        return;
    const uint8_t flags = FFlags;
    uint32_t size = FSize;
    TMemBlockOwner source;
    try {
        source.reset(DetachBlock());
    } catch (...) {
        FFlags &= static_cast<uint8_t>(~sfEncoded);
        throw;
    }
    const TMemBlockLock sourceLock(source.get());
    const auto* src = static_cast<const uint8_t*>(sourceLock.Bits());
    if (!src)
        size = 0;
    else if (MemBlockSize(source.get()) < size)
        size = static_cast<uint32_t>(MemBlockSize(source.get()));
    const uint16_t lines = SegmentLines(Width, Height, FIndex);
    const uint32_t lineWidth = TRK8Image::LineWidth(Width);
    try {
        Allocate(SegmentBytes(Width, Height, FIndex), mbMovable | mbDiscardable);
        uint8_t* target = Lock();
        if (!target)
            throw RK8Exception("Segment Lock: segment buffer not allocated");
        if (flags & sfSegmentRuns) {
            DecodeSegmentRuns(src, size, target, Width, lines);
        } else {
            TSource in{src, src + size};
            TLineDecoder decoder(in, RunEscape(), TripleEscape(), Width,
                                 target + SegmentBytes(Width, Height, FIndex));
#ifdef __SSE2__
            // Coded bytes about as many as the pixels are mostly literals:
            // spans of no pattern between sparse items, as error diffusion
            // leaves them, which the mapped stream takes without guessing.
            // Elsewhere items come close together and repeat, and the
            // branches of the wide stream are guessed right.
            std::optional<TEscapeMap> map;
            if (!(flags & sfPlainLines) &&
                size >= SegmentBytes(Width, Height, FIndex) / MostlyLiteralsShare) {
                map.emplace(src, size, RunEscape(), TripleEscape());
                decoder.UseEscapeMap(&*map);
            }
#endif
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
        // The segment is left empty; the source block goes with its owner.
        FreeBlock();
        throw;
    }
    Unlock();
}
