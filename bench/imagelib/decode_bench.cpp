// Loading a board-like picture in each stored form, against memcpy of the
// same decoded bytes, against libpng reading the picture as an indexed PNG,
// and against a plain escape-byte run-length decoder written with memchr and
// memset, given the line-coded form's items in its own code. Prints the
// ratios after the usual table.
//
// glibc hands freed blocks above its trim threshold back to the system, and
// every load here frees and allocates the same blocks again; main turns that
// off so the figures are the decoders', not the page faults'.

#include "imagelib/RK8Encoder.h"
#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "imagelib/RK8Writer.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr uint16_t W = 592, H = 413;

// Flat panels, a sky-like vertical gradient, a diagonal gradient, a grid of
// cells with borders, and a noisy corner, as the game's pictures have.
TRK8SourceImage BoardPicture() {
    TRK8SourceImage P{"board", W, H, std::vector<uint8_t>(size_t(W) * H), false, 0};
    std::mt19937 Random(7);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            uint8_t V;
            if (Y < 60)
                V = uint8_t(16 + Y / 4); // vertical gradient
            else if (X < 140)
                V = uint8_t(40 + (X + Y) / 12); // diagonal gradient
            else if (X >= 520 && Y >= 340)
                V = uint8_t(100 + Random() % 24); // dithered texture
            else {
                const int CX = (X - 140) % 48, CY = (Y - 60) % 48;
                const bool Border = CX < 2 || CY < 2;
                const bool Cell = ((X - 140) / 48 + (Y - 60) / 48) % 2;
                V = Border ? 3 : Cell ? 200 : 201;
                if (!Border && CX > 14 && CX < 34 && CY > 14 && CY < 34)
                    V = uint8_t(150 + (CX + CY) / 8); // a shaded tile
            }
            P.Pixels[size_t(Y) * W + X] = V;
        }
    return P;
}

QByteArray IndexedPng(const TRK8SourceImage& P) {
    QImage Image(P.Width, P.Height, QImage::Format_Indexed8);
    QList<QRgb> Table;
    for (int I = 0; I < 256; ++I)
        Table.push_back(qRgb(I, 255 - I, (I * 7) & 255));
    Image.setColorTable(Table);
    for (int Y = 0; Y < P.Height; ++Y)
        std::memcpy(Image.scanLine(Y), P.Pixels.data() + size_t(Y) * P.Width, P.Width);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

struct TPngSource {
    const uint8_t* Data;
    size_t Size, Pos;
};

void ReadFromMemory(png_structp Png, png_bytep Out, png_size_t Count) {
    auto* Src = static_cast<TPngSource*>(png_get_io_ptr(Png));
    if (Src->Pos + Count > Src->Size)
        png_error(Png, "short PNG");
    std::memcpy(Out, Src->Data + Src->Pos, Count);
    Src->Pos += Count;
}

// Palette indices out, one byte per pixel, as our decoder gives.
void DecodePng(const QByteArray& Bytes, std::vector<uint8_t>& Out) {
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Png);
    TPngSource Src{reinterpret_cast<const uint8_t*>(Bytes.data()), size_t(Bytes.size()), 0};
    if (setjmp(png_jmpbuf(Png))) {
        png_destroy_read_struct(&Png, &Info, nullptr);
        throw std::runtime_error("libpng failed");
    }
    png_set_read_fn(Png, &Src, ReadFromMemory);
    png_read_info(Png, Info);
    const png_uint_32 Width = png_get_image_width(Png, Info);
    const png_uint_32 Height = png_get_image_height(Png, Info);
    Out.resize(size_t(Width) * Height);
    std::vector<png_bytep> Rows(Height);
    for (png_uint_32 Y = 0; Y < Height; ++Y)
        Rows[Y] = Out.data() + size_t(Y) * Width;
    png_read_image(Png, Rows.data());
    png_read_end(Png, nullptr);
    png_destroy_read_struct(&Png, &Info, nullptr);
}

// A painted board as the art pipeline makes one: smooth gradients, soft
// shapes with anti-aliased edges, then reduced to 256 colours with error
// diffusion, which leaves fine noise in every gradient.
TRK8SourceImage PaintedPicture() {
    QImage Rgb(W, H, QImage::Format_RGB32);
    QPainter Paint(&Rgb);
    Paint.setRenderHint(QPainter::Antialiasing);
    QLinearGradient Sky(0, 0, 0, H);
    Sky.setColorAt(0, QColor(30, 60, 140));
    Sky.setColorAt(1, QColor(200, 170, 90));
    Paint.fillRect(Rgb.rect(), Sky);
    for (int Row = 0; Row < 4; ++Row)
        for (int Col = 0; Col < 4; ++Col) {
            const QRectF Cell(150 + Col * 100, 10 + Row * 100, 92, 92);
            QRadialGradient Shade(Cell.center(), 60);
            Shade.setColorAt(0, QColor(240, 230, 210));
            Shade.setColorAt(1, QColor(120, 90, 60));
            Paint.setBrush(Shade);
            Paint.setPen(QPen(QColor(40, 30, 20), 2));
            Paint.drawRoundedRect(Cell, 10, 10);
            Paint.setBrush(QColor(60 * Col, 50 * Row, 160));
            Paint.drawEllipse(Cell.center(), 20, 20);
        }
    Paint.fillRect(10, 10, 120, 393, QColor(90, 90, 90));
    Paint.end();
    const QImage Indexed = Rgb.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    TRK8SourceImage P{"painted", W, H, std::vector<uint8_t>(size_t(W) * H), false, 0};
    for (int Y = 0; Y < H; ++Y)
        std::memcpy(P.Pixels.data() + size_t(Y) * W, Indexed.constScanLine(Y), W);
    return P;
}

// An indexed PNG named by DECODE_BENCH_PNG (a picture of the game, say)
// is measured as a third picture.
std::vector<std::pair<std::string, TRK8SourceImage>> MakePictures() {
    std::vector<std::pair<std::string, TRK8SourceImage>> All = {{"flat", BoardPicture()},
                                                                {"painted", PaintedPicture()}};
    const QImage Given(QString::fromLocal8Bit(qgetenv("DECODE_BENCH_PNG")));
    if (Given.format() == QImage::Format_Indexed8) {
        TRK8SourceImage P{"given",
                          uint16_t(Given.width()),
                          uint16_t(Given.height()),
                          std::vector<uint8_t>(size_t(Given.width()) * Given.height()),
                          false,
                          0};
        for (int Y = 0; Y < Given.height(); ++Y)
            std::memcpy(P.Pixels.data() + size_t(Y) * P.Width, Given.constScanLine(Y), P.Width);
        All.emplace_back("given", P);
    }
    return All;
}

const std::vector<std::pair<std::string, TRK8SourceImage>>& Pictures() {
    static const auto All = MakePictures();
    return All;
}

const TRK8SourceImage& Picture(size_t Index) {
    return Pictures()[Index].second;
}

// The whole load path of one record from a memory stream: read the record,
// decode, and lock every band (which fetches ready bands).
void BM_Load(benchmark::State& State, size_t Index, TRK8Form Form) {
    TRK8WriteOptions Options;
    Options.Form = Form;
    const std::vector<uint8_t> Record = EncodeImageRecord(Picture(Index), Options);
    QByteArray Bytes(reinterpret_cast<const char*>(Record.data()), qsizetype(Record.size()));
    QBuffer Stream(&Bytes);
    Stream.open(QIODevice::ReadOnly);
    for (auto _ : State) {
        Stream.seek(0);
        TRK8Image Image;
        Image.LoadFromStream(Stream);
        Image.DecodeSegments();
        for (int I = 0; I < Image.SegmentCount(); ++I) {
            benchmark::DoNotOptimize(Image.FSegments[I]->Lock());
            Image.FSegments[I]->Unlock();
        }
    }
    State.counters["stored_bytes"] = double(Record.size());
    State.SetBytesProcessed(int64_t(State.iterations()) * TRK8Image::ImageBytes(W, H));
}

void BM_Memcpy(benchmark::State& State) {
    std::vector<uint8_t> From(TRK8Image::ImageBytes(W, H), 1), To(From.size());
    for (auto _ : State) {
        std::memcpy(To.data(), From.data(), From.size());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(From.size()));
}

void BM_Libpng(benchmark::State& State, size_t Index) {
    const QByteArray Png = IndexedPng(Picture(Index));
    std::vector<uint8_t> Out;
    for (auto _ : State) {
        DecodePng(Png, Out);
        benchmark::DoNotOptimize(Out.data());
    }
    State.counters["stored_bytes"] = double(Png.size());
    State.SetBytesProcessed(int64_t(State.iterations()) * TRK8Image::ImageBytes(W, H));
}

// The comparison decoder's coding: bytes other than the escape stand for
// themselves; escape, count, value is a run of count (1 to 255) pixels.
//
// It codes the items of the picture's line-coded form one for one, so that
// both decoders meet as many items of the same lengths: a run, triple or
// fill becomes a run, literals stay literals, an escaped literal becomes a
// run of one, and a copy from the line below becomes the copied pixels as
// literals (a copy of the same bytes from the coded data). An XOR line keeps
// its difference items, and the comparison decoder skips the XOR pass: that
// only makes it faster. A coding of its own, with runs of four or more,
// would hold a dithered picture almost as bare literals, and the comparison
// would be with memcpy, not with a decoder.
class TItemRecoder {
public:
    // Pixels as the writer stores them: each band's lines bottom-up.
    explicit TItemRecoder(const TRK8SourceImage& P) {
        const uint16_t Bands = TRK8ImageSegment::SegmentCount(P.Width, P.Height);
        const uint16_t L = TRK8ImageSegment::SegmentLines(P.Width, P.Height, 0);
        std::vector<uint8_t> Band;
        for (uint16_t I = 0; I < Bands; ++I) {
            const uint16_t Lines = TRK8ImageSegment::SegmentLines(P.Width, P.Height, I);
            Band.resize(size_t(P.Width) * Lines);
            for (uint32_t K = 0; K < Lines; ++K)
                std::memcpy(Band.data() + K * P.Width,
                            P.Pixels.data() + size_t(P.Height - 1 - (I * L + K)) * P.Width,
                            P.Width);
            const TRK8Escapes E = ChooseEscapes(Band.data(), P.Width, Lines);
            const TRK8EncodedSegment S = EncodeLineCoded(Band.data(), P.Width, Lines, E);
            const uint8_t* C = S.Data.data();
            for (uint32_t K = 0; K < Lines; ++K)
                C = Line(C, Band.data() + K * P.Width, P.Width, E, K > 0);
        }
    }

    // The items in the escape-run code, with the least used literal as the
    // escape.
    std::vector<uint8_t> Coded(uint8_t& Escape) const {
        size_t Uses[256] = {};
        for (const TItem& I : FItems)
            if (I.Count == 0)
                ++Uses[I.Value];
        Escape = 0;
        for (int V = 1; V < 256; ++V)
            if (Uses[V] < Uses[Escape])
                Escape = uint8_t(V);
        std::vector<uint8_t> Out;
        for (const TItem& I : FItems) {
            if (I.Count == 0 && I.Value != Escape)
                Out.push_back(I.Value);
            else
                Out.insert(Out.end(), {Escape, uint8_t(I.Count ? I.Count : 1), I.Value});
        }
        return Out;
    }

private:
    struct TItem {
        uint8_t Count; // 0 for a literal
        uint8_t Value;
    };

    void Literals(const uint8_t* P, uint32_t N) {
        for (uint32_t I = 0; I < N; ++I)
            FItems.push_back({0, P[I]});
    }
    void Run(uint8_t V, uint32_t N) {
        for (; N > 0; N -= std::min<uint32_t>(N, 255))
            FItems.push_back({uint8_t(std::min<uint32_t>(N, 255)), V});
    }

    // One coded line of pixels Pixels; returns the code after it.
    const uint8_t* Line(const uint8_t* C, const uint8_t* Pixels, uint32_t Width, TRK8Escapes E,
                        bool HasBelow) {
        const uint8_t A = E.RunEscape, T = E.TripleEscape;
        for (uint32_t X = 0; X < Width;) {
            const uint8_t Code = *C++;
            if (Code == 0) {
                Literals(C, Width - X);
                C += Width - X;
                X = Width;
            } else if (Code < 6) {
                // An XOR stream's items are the differences, as coded.
                while (X < Width) {
                    const uint8_t B = *C++;
                    if (B != A && B != T) {
                        Literals(&B, 1);
                        ++X;
                    } else if (B == T) {
                        const uint8_t V = *C++;
                        V == T ? Run(T, 2) : V == A ? Run(T, 1) : Run(V, 3);
                        X += V == T ? 2 : V == A ? 1 : 3;
                    } else if (const uint8_t N = *C++; N == 2) {
                        const uint32_t M = *C++ ? C[-1] : Width - X;
                        Literals(Pixels + X, M);
                        X += M;
                    } else {
                        const uint32_t Count = N < 2 ? N + 1u : N;
                        Run(N < 2 ? A : *C++, Count);
                        X += Count;
                    }
                }
            } else if (Code == 6) {
                Run(*C++, Width - X);
                X = Width;
            } else {
                if (!HasBelow)
                    throw std::runtime_error("a copy in line 0");
                const uint32_t N = Code == 7 ? Width - X : Code;
                Literals(Pixels + X, N);
                X += N;
            }
        }
        return C;
    }

    std::vector<TItem> FItems;
};

// GCC expands a memset whose count it knows to be below 256 into rep stos,
// several times slower than the library's for runs this short; the call
// through this pointer keeps the library's.
void* (*volatile LibraryMemset)(void*, int, size_t) = std::memset;

// The same work as a load: the coded bytes are read from a memory stream
// into a new block, then decoded into another new block, with the bounds
// checks a decoder of untrusted files needs.
void BM_EscapeRuns(benchmark::State& State, size_t Index) {
    uint8_t Escape = 0;
    const std::vector<uint8_t> Coded = TItemRecoder(Picture(Index)).Coded(Escape);
    QByteArray Bytes(reinterpret_cast<const char*>(Coded.data()), qsizetype(Coded.size()));
    QBuffer Stream(&Bytes);
    Stream.open(QIODevice::ReadOnly);
    const size_t Size = Picture(Index).Pixels.size();
    for (auto _ : State) {
        Stream.seek(0);
        const auto In = std::make_unique_for_overwrite<uint8_t[]>(Coded.size());
        if (Stream.read(reinterpret_cast<char*>(In.get()), qint64(Coded.size())) !=
            qint64(Coded.size()))
            throw std::runtime_error("short read");
        const auto Out = std::make_unique_for_overwrite<uint8_t[]>(Size);
        const uint8_t* P = In.get();
        const uint8_t* const End = P + Coded.size();
        uint8_t* O = Out.get();
        uint8_t* const OutEnd = O + Size;
        while (P < End) {
            const auto* E = static_cast<const uint8_t*>(std::memchr(P, Escape, size_t(End - P)));
            const size_t Literals = size_t((E ? E : End) - P);
            if (Literals > size_t(OutEnd - O))
                throw std::runtime_error("output overflow");
            std::memcpy(O, P, Literals);
            O += Literals;
            if (!E)
                break;
            if (End - E < 3 || E[1] > OutEnd - O)
                throw std::runtime_error("bad run");
            LibraryMemset(O, E[2], E[1]);
            O += E[1];
            P = E + 3;
        }
        if (O != OutEnd)
            throw std::runtime_error("short output");
        benchmark::DoNotOptimize(Out.get());
        benchmark::ClobberMemory();
    }
    State.counters["stored_bytes"] = double(Coded.size());
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Size));
}

const std::pair<const char*, TRK8Form> Forms[] = {{"ready", TRK8Form::efReady},
                                                  {"plain", TRK8Form::efPlain},
                                                  {"lines", TRK8Form::efLines},
                                                  {"runs", TRK8Form::efRuns},
                                                  {"auto", TRK8Form::efAuto}};

void RegisterAll() {
    benchmark::RegisterBenchmark("memcpy", BM_Memcpy);
    for (size_t Index = 0; Index < Pictures().size(); ++Index) {
        const std::string& Pic = Pictures()[Index].first;
        benchmark::RegisterBenchmark((Pic + "/libpng").c_str(), BM_Libpng, Index);
        benchmark::RegisterBenchmark((Pic + "/escape-runs").c_str(), BM_EscapeRuns, Index);
        for (const auto& [Name, Form] : Forms)
            benchmark::RegisterBenchmark((Pic + "/" + Name).c_str(), BM_Load, Index, Form);
    }
}

// Keeps each run's time per iteration so the ratios can be printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        // With --benchmark_repetitions the median, reported last, wins.
        for (const Run& R : Runs)
            if ((R.run_type == Run::RT_Iteration && R.iterations > 0) ||
                (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median"))
                Times[R.run_name.str()] = R.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(Runs);
    }
    std::map<std::string, double> Times;
};

} // namespace

int main(int argc, char** argv) {
    // Keep freed blocks in the heap between iterations (see the top).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    const auto& T = Reporter.Times;
    std::printf("\nFreed blocks stay in the heap between iterations (no trimming).\n");
    for (const auto& [Pic, Image] : Pictures()) {
        const std::string Png = Pic + "/libpng";
        const std::string Runs = Pic + "/escape-runs";
        if (!T.count("memcpy") || !T.count(Png) || !T.count(Runs))
            continue;
        std::printf("\n%-14s %14s %14s %18s\n", Pic.c_str(), "x libpng speed", "x memcpy speed",
                    "x escape-runs speed");
        for (const auto& [Name, Form] : Forms) {
            const auto It = T.find(Pic + "/" + Name);
            if (It != T.end())
                std::printf("%-14s %14.2f %14.3f %18.2f\n", Name, T.at(Png) / It->second,
                            T.at("memcpy") / It->second, T.at(Runs) / It->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
