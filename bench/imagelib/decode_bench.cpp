// Loading pictures in each stored form against three baselines measured in
// the same run: memcpy of the same decoded bytes, libpng reading each
// picture as an indexed PNG, and a plain escape-byte run-length decoder (one
// 16-byte store for items of up to 16 bytes, memchr, memcpy and memset for
// longer ones) given the line-coded form's items in its own code.
//
// The pictures: the game's panel and the whole game library as they are
// stored in the built cbg.rk8 (DECODE_BENCH_RK8 names another library), the
// panel once more re-encoded in each form, and two synthetic pictures of the
// panel's size, flat areas and a painted, dithered board. Prints the ratios
// after the usual table.
//
// glibc hands freed blocks above its trim threshold back to the system, and
// every load here frees and allocates the same blocks again; main turns that
// off so the figures are the decoders', not the page faults'.

#include "imagelib/RK8Encoder.h"
#include "imagelib/RK8Image.h"
#include "imagelib/RK8Lib.h"
#include "imagelib/RK8Segment.h"
#include "imagelib/RK8Writer.h"
#include "surfaces/RK8ImageData.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <emmintrin.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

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

// A picture: its pixels, and where it comes from a library, its record
// there as stored.
struct TPicture {
    std::string Label;
    TRK8SourceImage Pixels;
    uint32_t Offset = 0; // of its record in TLibrary::Bytes, 0 when synthetic
};

struct TLibrary {
    QByteArray Bytes; // the whole file
    std::vector<TPicture> Pictures;
};

// Every picture of the library file, read through the game's own library.
TLibrary ReadLibrary(const QString& File) {
    TLibrary Result;
    QFile Raw(File);
    if (!Raw.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + File.toStdString());
    Result.Bytes = Raw.readAll();
    TRK8Library Library;
    Library.Open(File);
    for (const auto& [Name, Offset] : Library.Directory()) {
        TImageNode* Node = Library.LoadImage(Name);
        TRK8ImageData* Data = Library.GetImageData(Node);
        if (!Data)
            throw std::runtime_error("cannot draw " + Name);
        const auto Width = uint16_t(Data->FWidth), Height = uint16_t(Data->FHeight);
        TPicture P{
            Name, {Name, Width, Height, std::vector<uint8_t>(size_t(Width) * Height)}, Offset};
        for (int32_t Y = 0; Y < Height; ++Y)
            std::memcpy(P.Pixels.Pixels.data() + size_t(Y) * Width, Data->StartLine(0, Y), Width);
        Library.ReleaseImageData(Node);
        Library.FreeImage(Node);
        Result.Pictures.push_back(std::move(P));
    }
    return Result;
}

const TLibrary& GameLibrary() {
    static const TLibrary Library = [] {
        const QByteArray Given = qgetenv("DECODE_BENCH_RK8");
        return ReadLibrary(Given.isEmpty() ? QStringLiteral(CBG_DATA_FILE)
                                           : QString::fromLocal8Bit(Given));
    }();
    return Library;
}

// The pictures measured one by one; the panel first.
const std::vector<TPicture>& Pictures() {
    static const std::vector<TPicture> All = [] {
        const std::vector<TPicture>& Stored = GameLibrary().Pictures;
        const auto Panel = std::find_if(Stored.begin(), Stored.end(),
                                        [](const TPicture& P) { return P.Label == "panel"; });
        if (Panel == Stored.end())
            throw std::runtime_error("the library holds no panel");
        return std::vector<TPicture>{
            *Panel, {"synthetic-flat", BoardPicture()}, {"synthetic-painted", PaintedPicture()}};
    }();
    return All;
}

uint64_t PixelBytes(const TRK8SourceImage& P) {
    return TRK8Image::ImageBytes(P.Width, P.Height);
}

// Reads one record from Stream at Offset, decodes it, and locks every band
// (which fetches ready bands): the whole load path.
void LoadRecord(QBuffer& Stream, uint32_t Offset) {
    Stream.seek(Offset);
    TRK8Image Image;
    Image.LoadFromStream(Stream);
    Image.DecodeSegments();
    for (int I = 0; I < Image.SegmentCount(); ++I) {
        benchmark::DoNotOptimize(Image.FSegments[I]->Lock());
        Image.FSegments[I]->Unlock();
    }
}

// A picture encoded anew in one form, loaded from a memory stream.
void BM_Load(benchmark::State& State, size_t Index, TRK8Form Form) {
    TRK8WriteOptions Options;
    Options.Form = Form;
    const TRK8SourceImage& P = Pictures()[Index].Pixels;
    const std::vector<uint8_t> Record = EncodeImageRecord(P, Options);
    QByteArray Bytes(reinterpret_cast<const char*>(Record.data()), qsizetype(Record.size()));
    QBuffer Stream(&Bytes);
    Stream.open(QIODevice::ReadOnly);
    for (auto _ : State)
        LoadRecord(Stream, 0);
    State.counters["stored_bytes"] = double(Record.size());
    State.SetBytesProcessed(int64_t(State.iterations() * PixelBytes(P)));
}

// Pictures as the library file stores them, each from its record.
void BM_Stored(benchmark::State& State, std::vector<const TPicture*> Set) {
    QByteArray Bytes = GameLibrary().Bytes;
    QBuffer Stream(&Bytes);
    Stream.open(QIODevice::ReadOnly);
    uint64_t Pixels = 0;
    for (const TPicture* P : Set)
        Pixels += PixelBytes(P->Pixels);
    for (auto _ : State)
        for (const TPicture* P : Set)
            LoadRecord(Stream, P->Offset);
    State.SetBytesProcessed(int64_t(State.iterations() * Pixels));
}

void BM_Memcpy(benchmark::State& State) {
    std::vector<uint8_t> From(PixelBytes(Pictures().front().Pixels), 1), To(From.size());
    for (auto _ : State) {
        std::memcpy(To.data(), From.data(), From.size());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(From.size()));
}

void BM_Libpng(benchmark::State& State, std::vector<const TPicture*> Set) {
    std::vector<QByteArray> Pngs;
    uint64_t Pixels = 0, Stored = 0;
    for (const TPicture* P : Set) {
        Pngs.push_back(IndexedPng(P->Pixels));
        Pixels += PixelBytes(P->Pixels);
        Stored += uint64_t(Pngs.back().size());
    }
    std::vector<uint8_t> Out;
    for (auto _ : State)
        for (const QByteArray& Png : Pngs) {
            DecodePng(Png, Out);
            benchmark::DoNotOptimize(Out.data());
        }
    State.counters["stored_bytes"] = double(Stored);
    State.SetBytesProcessed(int64_t(State.iterations() * Pixels));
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

// Both blocks of the comparison decoder have this many bytes to spare at
// their ends, for its 16-byte stores and loads.
constexpr size_t Slack = 16;

// Decodes Coded[0, Size) into Out[0, Pixels), checking every bound; both
// blocks hold Slack more bytes. An item of up to 16 bytes is one load and
// one store of 16 bytes, which may run past it into bytes written later.
void DecodeEscapeRuns(const uint8_t* P, size_t Size, uint8_t Escape, uint8_t* O, size_t Pixels) {
    const uint8_t* const End = P + Size;
    uint8_t* const OutEnd = O + Pixels;
    while (P < End) {
        const auto* E = static_cast<const uint8_t*>(std::memchr(P, Escape, size_t(End - P)));
        const size_t Literals = size_t((E ? E : End) - P);
        if (Literals > size_t(OutEnd - O))
            throw std::runtime_error("output overflow");
        if (Literals <= 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(O),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(P)));
        else
            std::memcpy(O, P, Literals);
        O += Literals;
        if (!E)
            break;
        if (End - E < 3 || E[1] > OutEnd - O)
            throw std::runtime_error("bad run");
        if (E[1] <= 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(O), _mm_set1_epi8(char(E[2])));
        else
            LibraryMemset(O, E[2], E[1]);
        O += E[1];
        P = E + 3;
    }
    if (O != OutEnd)
        throw std::runtime_error("short output");
}

// The same work as a load: the coded bytes of each picture are read from a
// memory stream into a new block, then decoded into another new block.
void BM_EscapeRuns(benchmark::State& State, std::vector<const TPicture*> Set) {
    struct TCoded {
        std::vector<uint8_t> Bytes;
        uint8_t Escape = 0;
        size_t Pixels = 0;
    };
    std::vector<TCoded> All;
    uint64_t Pixels = 0, Stored = 0;
    for (const TPicture* P : Set) {
        TCoded C;
        C.Bytes = TItemRecoder(P->Pixels).Coded(C.Escape);
        C.Pixels = P->Pixels.Pixels.size();
        Pixels += PixelBytes(P->Pixels);
        Stored += C.Bytes.size();
        All.push_back(std::move(C));
    }
    for (auto _ : State)
        for (const TCoded& C : All) {
            QByteArray Bytes = QByteArray::fromRawData(
                reinterpret_cast<const char*>(C.Bytes.data()), qsizetype(C.Bytes.size()));
            QBuffer Stream(&Bytes);
            Stream.open(QIODevice::ReadOnly);
            const auto In = std::make_unique_for_overwrite<uint8_t[]>(C.Bytes.size() + Slack);
            if (Stream.read(reinterpret_cast<char*>(In.get()), qint64(C.Bytes.size())) !=
                qint64(C.Bytes.size()))
                throw std::runtime_error("short read");
            const auto Out = std::make_unique_for_overwrite<uint8_t[]>(C.Pixels + Slack);
            DecodeEscapeRuns(In.get(), C.Bytes.size(), C.Escape, Out.get(), C.Pixels);
            benchmark::DoNotOptimize(Out.get());
            benchmark::ClobberMemory();
        }
    State.counters["stored_bytes"] = double(Stored);
    State.SetBytesProcessed(int64_t(State.iterations() * Pixels));
}

const std::pair<const char*, TRK8Form> Forms[] = {{"ready", TRK8Form::efReady},
                                                  {"plain", TRK8Form::efPlain},
                                                  {"lines", TRK8Form::efLines},
                                                  {"runs", TRK8Form::efRuns},
                                                  {"auto", TRK8Form::efAuto}};

// The rows of one picture or set, by name.
std::string Row(const std::string& Set, const char* What) {
    return Set + "/" + What;
}

const char* const LibraryLabel = "library";

void RegisterAll() {
    benchmark::RegisterBenchmark("memcpy", BM_Memcpy);
    for (size_t Index = 0; Index < Pictures().size(); ++Index) {
        const TPicture& P = Pictures()[Index];
        const std::vector<const TPicture*> One{&P};
        benchmark::RegisterBenchmark(Row(P.Label, "libpng").c_str(), BM_Libpng, One);
        benchmark::RegisterBenchmark(Row(P.Label, "escape-runs").c_str(), BM_EscapeRuns, One);
        if (P.Offset != 0)
            benchmark::RegisterBenchmark(Row(P.Label, "stored").c_str(), BM_Stored, One);
        for (const auto& [Name, Form] : Forms)
            benchmark::RegisterBenchmark(Row(P.Label, Name).c_str(), BM_Load, Index, Form);
    }
    std::vector<const TPicture*> All;
    for (const TPicture& P : GameLibrary().Pictures)
        All.push_back(&P);
    benchmark::RegisterBenchmark(Row(LibraryLabel, "libpng").c_str(), BM_Libpng, All);
    benchmark::RegisterBenchmark(Row(LibraryLabel, "escape-runs").c_str(), BM_EscapeRuns, All);
    benchmark::RegisterBenchmark(Row(LibraryLabel, "stored").c_str(), BM_Stored, All);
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
    std::printf("The library: %zu pictures of cbg.rk8, each from its record as stored.\n",
                GameLibrary().Pictures.size());
    std::vector<std::string> Sets;
    for (const TPicture& P : Pictures())
        Sets.push_back(P.Label);
    Sets.emplace_back(LibraryLabel);
    for (const std::string& Set : Sets) {
        const std::string Png = Row(Set, "libpng"), Runs = Row(Set, "escape-runs");
        if (!T.count("memcpy") || !T.count(Png) || !T.count(Runs))
            continue;
        std::printf("\n%-18s %14s %14s %18s\n", Set.c_str(), "x libpng speed", "x memcpy speed",
                    "x escape-runs speed");
        std::vector<const char*> Names{"stored"};
        for (const auto& [Name, Form] : Forms)
            Names.push_back(Name);
        for (const char* Name : Names) {
            const auto It = T.find(Row(Set, Name));
            if (It == T.end())
                continue;
            // memcpy copies as many bytes as each single picture has.
            char Memcpy[32] = "-";
            if (Set != LibraryLabel)
                std::snprintf(Memcpy, sizeof Memcpy, "%.3f", T.at("memcpy") / It->second);
            std::printf("%-18s %14.2f %14s %18.2f\n", Name, T.at(Png) / It->second, Memcpy,
                        T.at(Runs) / It->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
