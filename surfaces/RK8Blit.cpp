// DrawImage: copying a rectangle of one surface onto another.

#include <cstring>

#include "platform/Density.h"
#include "surfaces/RK8ImageData.h"
#include "surfaces/VelStd.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define RK8_X86 1
#endif

namespace {

using TKeyedLine = void (*)(uint8_t* Dest, const uint8_t* Source, int32_t Count, uint8_t Key);

void KeyedLinePortable(uint8_t* Dest, const uint8_t* Source, int32_t Count, uint8_t Key) {
    for (int32_t i = 0; i < Count; ++i) {
        const uint8_t s = Source[i];
        Dest[i] = s == Key ? Dest[i] : s;
    }
}

#ifdef RK8_X86
// The vector copies blend whole blocks: where the source byte is the key the
// destination byte is kept. Blending a block twice gives the same bytes, so
// the first and the last block are blended from the untouched destination
// before the loop and stored after it, overlapping the aligned blocks in
// between. Loading them after the loop's stores would stall on the partly
// overlapping store; aligned destination blocks avoid split cache lines.
// Source and destination must not overlap.
void KeyedLineSse2(uint8_t* Dest, const uint8_t* Source, int32_t Count, uint8_t Key) {
    if (Count < 16) {
        KeyedLinePortable(Dest, Source, Count, Key);
        return;
    }
    const __m128i key = _mm_set1_epi8(static_cast<char>(Key));
    auto blend = [&](int32_t i, __m128i d) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + i));
        const __m128i keep = _mm_cmpeq_epi8(s, key);
        return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, s));
    };
    auto at = [&](int32_t i) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(Dest + i));
    };
    const __m128i head = blend(0, at(0));
    const __m128i tail = blend(Count - 16, at(Count - 16));
    int32_t i = 16 - static_cast<int32_t>(reinterpret_cast<uintptr_t>(Dest) & 15);
    for (; i + 16 <= Count; i += 16) {
        __m128i* d = reinterpret_cast<__m128i*>(Dest + i);
        _mm_store_si128(d, blend(i, _mm_load_si128(d)));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Dest), head);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Dest + Count - 16), tail);
}

__attribute__((target("avx2"))) void KeyedLineAvx2(uint8_t* Dest, const uint8_t* Source,
                                                   int32_t Count, uint8_t Key) {
    if (Count < 32) {
        KeyedLineSse2(Dest, Source, Count, Key);
        return;
    }
    const __m256i key = _mm256_set1_epi8(static_cast<char>(Key));
    auto blend = [&](int32_t i, __m256i d) __attribute__((target("avx2"))) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Source + i));
        return _mm256_blendv_epi8(s, d, _mm256_cmpeq_epi8(s, key));
    };
    auto at = [&](int32_t i) __attribute__((target("avx2"))) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Dest + i));
    };
    const __m256i head = blend(0, at(0));
    const __m256i tail = blend(Count - 32, at(Count - 32));
    int32_t i = 32 - static_cast<int32_t>(reinterpret_cast<uintptr_t>(Dest) & 31);
    for (; i + 32 <= Count; i += 32) {
        __m256i* d = reinterpret_cast<__m256i*>(Dest + i);
        _mm256_store_si256(d, blend(i, _mm256_load_si256(d)));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Dest), head);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Dest + Count - 32), tail);
}
#endif

TKeyedLine ChooseKeyedLine() {
#ifdef RK8_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return KeyedLineAvx2;
    return KeyedLineSse2;
#else
    return KeyedLinePortable;
#endif
}

} // namespace

void TRK8ImageData::DrawImage(const TPoint& P, TRK8ImageData& Source, const TRect& R) {
    if (Source.FDensity != FDensity)
        throw RK8Exception("DrawImage: surfaces of different densities");
    // Clip R to the source and the target rectangle to this surface and its
    // clip rectangle, keeping both the same size; all before any pixel.
    TPoint p = P;
    TRect r = R;
    if (r.Left < 0) {
        p.X -= r.Left;
        r.Left = 0;
    }
    if (r.Top < 0) {
        p.Y -= r.Top;
        r.Top = 0;
    }
    Source.ClampRect(r);
    TRect d{p.X, p.Y, p.X + r.Right - r.Left, p.Y + r.Bottom - r.Top};
    IntersectRect(d, d, FClipRect);
    IntersectRect(d, d, GetBounds());
    r.Left += d.Left - p.X;
    r.Right = r.Left + (d.Right - d.Left);
    r.Top += d.Top - p.Y;
    r.Bottom = r.Top + (d.Bottom - d.Top);
    if (IsRectEmpty(r))
        return;
    const TRect changed = d;
    r = DeviceRect(r, FDensity);
    d = DeviceRect(d, FDensity);

    // Line by line. Within a segment the next line is one subtraction
    // away; the line access is asked again only where a band ends, which is
    // where it would relock.
    const size_t width = static_cast<size_t>(d.Right - d.Left);
    const int32_t key = Source.TransparentKey();
    static const TKeyedLine KeyedLine = ChooseKeyedLine();
    uint8_t* from = Source.StartLine(r.Left, r.Top);
    uint8_t* to = StartLine(d.Left, d.Top);
    int32_t sy = r.Top;
    int32_t dy = d.Top;
    int32_t sourceRun = Source.LinesLeftInSegment(sy);
    int32_t destRun = LinesLeftInSegment(dy);
    for (;;) {
        if (key < 0)
            std::memmove(to, from, width);
        else
            KeyedLine(to, from, static_cast<int32_t>(width), static_cast<uint8_t>(key));
        if (dy + 1 == d.Bottom)
            break;
        if (--sourceRun > 0) {
            from -= Source.FLineWidth;
            ++sy;
        } else {
            from = Source.NextStartLine(from, r.Left, sy);
            sourceRun = Source.LinesLeftInSegment(sy);
        }
        if (--destRun > 0) {
            to -= FLineWidth;
            ++dy;
        } else {
            to = NextStartLine(to, d.Left, dy);
            destRun = LinesLeftInSegment(dy);
        }
    }

    // The stepping released every segment passed on the way; release the
    // last ones, then report the change.
    Source.UnlockSegment(r.Left, r.Bottom - 1);
    UnlockSegment(d.Left, d.Bottom - 1);
    Changed(changed);
}
