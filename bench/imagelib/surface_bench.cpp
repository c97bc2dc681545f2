// DrawImage and Display of the game's 592 x 413 working surface, beside
// their baselines, which do the same work in a plain loop: memcpy of the
// same lines for the opaque copy, a vectorised loop that keeps the target's
// pixel wherever the source has the key for the keyed copy, a lookup table
// for the display. Qt's Indexed8 to RGB32 conversion is measured as well,
// for comparison only: it is slower than the plain table. Prints the ratios
// after the usual table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <QImage>

#include <emmintrin.h>

#include "imagelib/RK8Image.h"
#include "platform/BitmapInfo.h"
#include "platform/DeviceContext.h"
#include "platform/Palette.h"
#include "surfaces/RK8ImageData.h"

namespace {

constexpr uint16_t W = 592;
constexpr uint16_t H = 413;
constexpr uint8_t Key = 7;

// A painted-looking picture: smooth areas, with about a quarter of the pixels
// the transparent index, in runs as a sprite's background would be.
uint8_t Picture(int x, int y) {
    if ((x / 37 + y / 23) % 4 == 0)
        return Key;
    return static_cast<uint8_t>(16 + (x / 3 + y / 5) % 200);
}

TBitmapInfo Info = MakePaletteIndexBitmapInfo();

struct TSurface {
    TRK8Image Image;
    TRK8ImageData Data;
    TSurface(bool Keyed) {
        Image.Define("bench", W, H);
        Data.Setup(W, H, Image.SegmentCount(), Image.FSegments.data(), Key, Keyed, &Info);
        for (int y = 0; y < H; ++y) {
            uint8_t* line = Data.StartLine(0, y);
            for (int x = 0; x < W; ++x)
                line[x] = Picture(x, y);
        }
        UnlockAll();
    }
    void UnlockAll() {
        for (int i = 0; i < Image.SegmentCount(); ++i)
            Image.FSegments[i]->Unlock();
    }
};

std::vector<uint8_t> PictureBytes() {
    std::vector<uint8_t> bytes(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            bytes[size_t(y) * W + x] = Picture(x, y);
    return bytes;
}

TPaletteEntries Colours() {
    TPaletteEntries entries{};
    for (int i = 0; i < 256; ++i)
        entries[i] = {uint8_t(i), uint8_t(i * 3), uint8_t(255 - i), PC_NOCOLLAPSE};
    return entries;
}

// The same lines of the same blocks as DrawImage copies, each with one call
// from addresses taken beforehand: the copy alone. glibc's memmove is faster
// than its memcpy on some machines, so both are measured.
void BM_CopyLines(benchmark::State& State, void* (*Copy)(void*, const void*, size_t)) {
    TSurface source(false), dest(false);
    std::vector<uint8_t*> from(H), to(H);
    for (int y = 0; y < H; ++y) {
        from[y] = source.Data.StartLine(0, y);
        to[y] = dest.Data.StartLine(0, y);
    }
    for (auto _ : State) {
        for (int y = 0; y < H; ++y)
            Copy(to[y], from[y], W);
        benchmark::ClobberMemory();
    }
    source.UnlockAll();
    dest.UnlockAll();
    State.SetBytesProcessed(int64_t(State.iterations()) * W * H);
}

// The keyed copy by hand, 16 pixels at a time over the same lines: the
// target's pixel where the source holds the key, the source's elsewhere.
void BM_KeyedLoop(benchmark::State& State) {
    TSurface source(true), dest(false);
    std::vector<const uint8_t*> from(H);
    std::vector<uint8_t*> to(H);
    for (int y = 0; y < H; ++y) {
        from[y] = source.Data.StartLine(0, y);
        to[y] = dest.Data.StartLine(0, y);
    }
    const __m128i key = _mm_set1_epi8(static_cast<char>(Key));
    for (auto _ : State) {
        for (int y = 0; y < H; ++y) {
            const uint8_t* s = from[y];
            uint8_t* d = to[y];
            int x = 0;
            for (; x + 16 <= W; x += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
                const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
                const __m128i keep = _mm_cmpeq_epi8(v, key);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                                 _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, v)));
            }
            for (; x < W; ++x)
                if (s[x] != Key)
                    d[x] = s[x];
        }
        benchmark::ClobberMemory();
    }
    source.UnlockAll();
    dest.UnlockAll();
    State.SetBytesProcessed(int64_t(State.iterations()) * W * H);
}

void BM_DrawImage(benchmark::State& State, bool Keyed) {
    TSurface source(Keyed), dest(false);
    for (auto _ : State) {
        dest.Data.DrawImage({0, 0}, source.Data, source.Data.GetBounds());
        dest.Data.ClearDamage();
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * W * H);
}

void BM_LookupTable(benchmark::State& State) {
    const std::vector<uint8_t> from = PictureBytes();
    const TPaletteEntries entries = Colours();
    TPalette palette(entries.data(), 256);
    std::vector<uint32_t> to(from.size());
    const uint32_t* table = palette.Pixels().data();
    for (auto _ : State) {
        for (size_t i = 0; i < from.size(); ++i)
            to[i] = table[from[i]];
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * W * H);
}

void BM_QtConvert(benchmark::State& State) {
    const std::vector<uint8_t> from = PictureBytes();
    const TPaletteEntries entries = Colours();
    QImage indexed(W, H, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const TPaletteEntry& e : entries)
        table.append(qRgb(e.Red, e.Green, e.Blue));
    indexed.setColorTable(table);
    for (int y = 0; y < H; ++y)
        std::memcpy(indexed.scanLine(y), from.data() + size_t(y) * W, W);
    for (auto _ : State) {
        QImage converted = indexed.convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(converted.constBits());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * W * H);
}

void BM_Display(benchmark::State& State) {
    TSurface surface(false);
    const TPaletteEntries entries = Colours();
    TPalette* palette = CreatePalette(entries.data(), 256);
    QImage backing(W, H, QImage::Format_RGB32);
    TDeviceContext dc(backing);
    dc.SelectPalette(palette, false);
    for (auto _ : State) {
        benchmark::DoNotOptimize(surface.Data.Display(dc, {0, 0}, surface.Data.GetBounds()));
        benchmark::ClobberMemory();
    }
    dc.SelectPalette(nullptr, false);
    DeleteObject(palette);
    State.SetBytesProcessed(int64_t(State.iterations()) * W * H);
}

// Keeps each run's time per iteration so the ratios can be printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        for (const Run& R : Runs)
            if (R.run_type == Run::RT_Iteration && R.iterations > 0)
                Times[R.benchmark_name()] = R.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(Runs);
    }
    std::map<std::string, double> Times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("memcpy_lines", BM_CopyLines, std::memcpy);
    benchmark::RegisterBenchmark("memmove_lines", BM_CopyLines, std::memmove);
    benchmark::RegisterBenchmark("DrawImage/opaque", BM_DrawImage, false);
    benchmark::RegisterBenchmark("keyed_loop", BM_KeyedLoop);
    benchmark::RegisterBenchmark("DrawImage/keyed", BM_DrawImage, true);
    benchmark::RegisterBenchmark("lookup_table", BM_LookupTable);
    benchmark::RegisterBenchmark("qt_convert", BM_QtConvert);
    benchmark::RegisterBenchmark("Display", BM_Display);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto& t = reporter.Times;
    auto ratio = [&](const char* Name, const char* Base) {
        if (t.count(Name) && t.count(Base))
            std::printf("%-18s %6.2f x the speed of %s\n", Name, t.at(Base) / t.at(Name), Base);
    };
    std::printf("\n");
    ratio("DrawImage/opaque", "memcpy_lines");
    ratio("DrawImage/opaque", "memmove_lines");
    ratio("DrawImage/keyed", "keyed_loop");
    ratio("Display", "lookup_table");
    ratio("qt_convert", "lookup_table");
    benchmark::Shutdown();
    return 0;
}
