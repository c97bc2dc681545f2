#include "imagelib/RK8Encoder.h"

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "platform/MemoryBlocks.h"
#include "surfaces/VelStd.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// What a band costs to load, in hundredths of a nanosecond, as measured
// with decode_bench on the game's pictures: a coded byte takes about 0.6 ns
// to decode, a plain pixel 0.04 ns, a coded line 9 ns besides (its codes,
// its padding), and ready lines are only read. A stored byte is weighed as
// much as decoding a coded one: a form that stores more must decode that
// much faster to be chosen.
constexpr uint64_t CodedCostPerByte = 60;
constexpr uint64_t CodedCostPerLine = 900;
constexpr uint64_t PlainCostPerPixel = 4;
constexpr uint64_t StoredByteCost = CodedCostPerByte;

void CheckFits(const TRK8EncodedSegment& S) {
    // The decoder holds a segment's data in one block.
    if (S.Data.size() > MaxMemBlockBytes)
        throw RK8Exception("Encode: segment data too long for this form");
}

// Escape-coded stream of the line-coded form: T is tested before A by the
// decoder, so a literal T is T,A and a literal A is A,0.
class TStreamWriter {
public:
    TStreamWriter(std::vector<uint8_t>& Out, TRK8Escapes E)
        : FOut(Out), A(E.RunEscape), T(E.TripleEscape) {}

    // Pixels [X, Width) of Line. Below, when given, is the preceding line and
    // allows in-stream copies (A, 2, m).
    void Put(const uint8_t* Line, const uint8_t* Below, uint32_t X, uint32_t Width) {
        while (X < Width) {
            const uint32_t Left = Width - X;
            uint32_t Match = 0;
            if (Below)
                while (Match < Left && Line[X + Match] == Below[X + Match])
                    ++Match;
            if (Match == Left && Match >= 3) {
                Emit({A, 2, 0}); // copy to the end of the line
                return;
            }
            const uint8_t V = Line[X];
            uint32_t Run = 1;
            while (Run < Left && Run < 255 && Line[X + Run] == V)
                ++Run;
            if (Match >= 4 && Match > Run) {
                const uint32_t M = std::min<uint32_t>(Match, 255);
                Emit({A, 2, uint8_t(M)});
                X += M;
            } else if (Run >= 4 || (Run == 3 && (V == A || V == T))) {
                Emit({A, uint8_t(Run), V});
                X += Run;
            } else if (Run == 3) {
                Emit({T, V});
                X += 3;
            } else if (Run == 2 && V == A) {
                Emit({A, 1});
                X += 2;
            } else if (Run == 2 && V == T) {
                Emit({T, T});
                X += 2;
            } else {
                PutLiteral(V);
                X += 1;
            }
        }
    }

private:
    void Emit(std::initializer_list<uint8_t> Bytes) { FOut.insert(FOut.end(), Bytes); }
    void PutLiteral(uint8_t V) {
        if (V == T)
            Emit({T, A});
        else if (V == A)
            Emit({A, 0});
        else
            FOut.push_back(V);
    }

    std::vector<uint8_t>& FOut;
    uint8_t A, T;
};

std::vector<uint8_t> StreamCodes(uint8_t Code, const uint8_t* Line, const uint8_t* Below,
                                 uint32_t X, uint32_t Width, TRK8Escapes E) {
    std::vector<uint8_t> Out{Code};
    TStreamWriter(Out, E).Put(Line, Below, X, Width);
    return Out;
}

bool Uniform(const uint8_t* P, uint32_t N) {
    return std::all_of(P, P + N, [&](uint8_t V) { return V == P[0]; });
}

// The rest of a line, [X, Width), as one code group: raw, fill or stream.
std::vector<uint8_t> RestCodes(const uint8_t* Line, const uint8_t* Below, uint32_t X,
                               uint32_t Width, TRK8Escapes E) {
    if (Uniform(Line + X, Width - X))
        return {6, Line[X]};
    std::vector<uint8_t> Best{0};
    Best.insert(Best.end(), Line + X, Line + Width);
    std::vector<uint8_t> Stream = StreamCodes(1, Line, Below, X, Width, E);
    return Stream.size() < Best.size() ? Stream : Best;
}

// The cheapest code groups found for one line. Line 0 of a segment has no
// preceding line, so it uses no code that reads one.
std::vector<uint8_t> LineCodes(const uint8_t* Line, const uint8_t* Below, uint32_t Width,
                               TRK8Escapes E) {
    if (!Below)
        return RestCodes(Line, nullptr, 0, Width, E);
    if (std::memcmp(Line, Below, Width) == 0)
        return {7};

    std::vector<uint8_t> Best = RestCodes(Line, Below, 0, Width, E);

    // Leading stretch equal to the line below: copy codes (8..255 pixels each).
    uint32_t Prefix = 0;
    while (Prefix < Width && Line[Prefix] == Below[Prefix])
        ++Prefix;
    if (Prefix >= 8) {
        std::vector<uint8_t> Copies;
        uint32_t X = 0;
        while (Prefix - X >= 8) {
            const uint32_t N = std::min<uint32_t>(Prefix - X, 255);
            Copies.push_back(uint8_t(N));
            X += N;
        }
        std::vector<uint8_t> Rest = RestCodes(Line, Below, X, Width, E);
        Copies.insert(Copies.end(), Rest.begin(), Rest.end());
        if (Copies.size() < Best.size())
            Best = std::move(Copies);
    }

    // The line as its difference from the line below.
    std::vector<uint8_t> Diff(Width);
    for (uint32_t X = 0; X < Width; ++X)
        Diff[X] = Line[X] ^ Below[X];
    std::vector<uint8_t> Xor = StreamCodes(2, Diff.data(), nullptr, 0, Width, E);
    if (Xor.size() < Best.size())
        Best = std::move(Xor);
    return Best;
}

} // namespace

TRK8Escapes ChooseEscapes(const uint8_t* Band, uint16_t Width, uint16_t Lines) {
    std::array<uint32_t, 256> Count{};
    const uint32_t N = uint32_t(Width) * Lines;
    for (uint32_t I = 0; I < N; ++I)
        ++Count[Band[I]];
    std::array<uint8_t, 256> Order;
    for (int V = 0; V < 256; ++V)
        Order[V] = uint8_t(V);
    std::stable_sort(Order.begin(), Order.end(),
                     [&](uint8_t L, uint8_t R) { return Count[L] < Count[R]; });
    return {Order[0], Order[1]};
}

TRK8EncodedSegment EncodeReady(const uint8_t* Band, uint16_t Width, uint16_t Lines) {
    TRK8EncodedSegment S;
    const uint32_t LW = TRK8Image::LineWidth(Width);
    S.Data.assign(LW * Lines, 0);
    for (uint32_t K = 0; K < Lines; ++K)
        std::memcpy(S.Data.data() + K * LW, Band + K * Width, Width);
    return S;
}

TRK8EncodedSegment EncodePlainLines(const uint8_t* Band, uint16_t Width, uint16_t Lines,
                                    TRK8Escapes E) {
    TRK8EncodedSegment S{E.RunEscape, E.TripleEscape, uint8_t(sfEncoded | sfPlainLines),
                         std::vector<uint8_t>(Band, Band + uint32_t(Width) * Lines)};
    CheckFits(S);
    return S;
}

TRK8EncodedSegment EncodeLineCoded(const uint8_t* Band, uint16_t Width, uint16_t Lines,
                                   TRK8Escapes E) {
    TRK8EncodedSegment S{E.RunEscape, E.TripleEscape, sfEncoded, {}};
    for (uint32_t K = 0; K < Lines; ++K) {
        const uint8_t* Line = Band + K * Width;
        std::vector<uint8_t> Codes = LineCodes(Line, K ? Line - Width : nullptr, Width, E);
        S.Data.insert(S.Data.end(), Codes.begin(), Codes.end());
    }
    CheckFits(S);
    return S;
}

TRK8EncodedSegment EncodeSegmentRuns(const uint8_t* Band, uint16_t Width, uint16_t Lines,
                                     TRK8Escapes E) {
    TRK8EncodedSegment S{E.RunEscape, E.TripleEscape, uint8_t(sfEncoded | sfSegmentRuns), {}};
    const uint8_t A = E.RunEscape;
    std::vector<uint8_t>& Out = S.Data;
    const uint32_t N = uint32_t(Width) * Lines;
    // Runs may cross line ends: the decoder carries a pending run over.
    for (uint32_t I = 0; I < N;) {
        const uint8_t V = Band[I];
        uint32_t Run = 1;
        while (I + Run < N && Run < 255 && Band[I + Run] == V)
            ++Run;
        if (Run >= 3 || (Run == 2 && V == A)) {
            if (Run == 2)
                Out.insert(Out.end(), {A, 1});
            else
                Out.insert(Out.end(), {A, uint8_t(Run), V});
            I += Run;
        } else {
            if (V == A)
                Out.insert(Out.end(), {A, 0});
            else
                Out.push_back(V);
            I += 1;
        }
    }
    CheckFits(S);
    return S;
}

TRK8EncodedSegment EncodeSegment(const uint8_t* Band, uint16_t Width, uint16_t Lines,
                                 TRK8Form Form) {
    const TRK8Escapes E = ChooseEscapes(Band, Width, Lines);
    switch (Form) {
    case TRK8Form::efReady:
        return EncodeReady(Band, Width, Lines);
    case TRK8Form::efPlain:
        return EncodePlainLines(Band, Width, Lines, E);
    case TRK8Form::efLines:
        return EncodeLineCoded(Band, Width, Lines, E);
    case TRK8Form::efRuns:
        return EncodeSegmentRuns(Band, Width, Lines, E);
    case TRK8Form::efAuto:
        break;
    }
    // The form cheapest to load, by LoadCost; candidates in the order that
    // wins a tie.
    TRK8EncodedSegment Best = EncodeReady(Band, Width, Lines);
    uint64_t BestCost = LoadCost(TRK8Form::efReady, Best.Data.size(), Width, Lines);
    auto Consider = [&](TRK8Form Candidate, auto Encode) {
        try {
            TRK8EncodedSegment S = Encode(Band, Width, Lines, E);
            const uint64_t Cost = LoadCost(Candidate, S.Data.size(), Width, Lines);
            if (Cost < BestCost) {
                Best = std::move(S);
                BestCost = Cost;
            }
        } catch (const RK8Exception&) {
            // too long for a segment: ready always fits
        }
    };
    Consider(TRK8Form::efPlain, EncodePlainLines);
    Consider(TRK8Form::efRuns, EncodeSegmentRuns);
    Consider(TRK8Form::efLines, EncodeLineCoded);
    return Best;
}

uint64_t LoadCost(TRK8Form Form, size_t StoredBytes, uint16_t Width, uint16_t Lines) {
    uint64_t Decoding = 0;
    switch (Form) {
    case TRK8Form::efPlain:
        Decoding = uint64_t(Width) * Lines * PlainCostPerPixel;
        break;
    case TRK8Form::efLines:
    case TRK8Form::efRuns:
        Decoding = StoredBytes * CodedCostPerByte + uint64_t(Lines) * CodedCostPerLine;
        break;
    case TRK8Form::efReady:
    case TRK8Form::efAuto:
        break;
    }
    return StoredBytes * StoredByteCost + Decoding;
}
