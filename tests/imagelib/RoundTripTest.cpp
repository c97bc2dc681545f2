// Pictures written by the encoder in every form come back unchanged through
// the library component, as the game reads them.

#include "imagelib/RK8Encoder.h"
#include "imagelib/RK8Image.h"
#include "imagelib/RK8Lib.h"
#include "imagelib/RK8Segment.h"
#include "imagelib/RK8Writer.h"
#include "surfaces/RK8ImageData.h"
#include "surfaces/VelStd.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

namespace {

// Kinds that reach every part of the codec: all 256 values (so the escapes
// occur as pixels), runs of every length of every value, shifted gradients
// (XOR and copies), and lines that repeat the one below with a few changes.
const char* const Kinds[] = {"noise", "runs", "gradient", "edits"};

struct TPicture {
    TRK8SourceImage Image;
    std::string Kind;
};

// Px is filled row by row from the top, without padding. A draw from R added or dropped anywhere
// changes the pictures made after it.
TPicture MakePicture(std::mt19937& R, uint16_t W, uint16_t H, int Kind) {
    TPicture P{{"pic", W, H, std::vector<uint8_t>(size_t(W) * H), false, 0}, Kinds[Kind]};
    std::vector<uint8_t>& Px = P.Image.Pixels;
    uint8_t Run = 0;
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            uint8_t& V = Px[size_t(Y) * W + X];
            switch (Kind) {
            case 0:
                V = uint8_t(R());
                break;
            case 1:
                // A new value starts with a chance of 1 in 6, and a quarter of those are 0, 1 or
                // 2. Run is not reset at the end of a line, so a run can go on into the next.
                if (R() % 6 == 0)
                    Run = uint8_t(R() % 4 == 0 ? R() % 3 : R());
                V = Run;
                break;
            case 2:
                // Each line is the one above shifted left by 3 pixels: (7, 0) and (4, 1) both give
                // 7 / 5 = 1. Sums from 1280 up wrap in the byte.
                V = uint8_t((X + 3 * Y) / 5);
                break;
            default:
                // About 1 pixel in 23 is drawn anew, the others copy the pixel above. Testing Y ==
                // 0 first keeps Y - 1 from reaching before the buffer.
                V = Y == 0 || R() % 23 == 0 ? uint8_t(R() % 5) : Px[size_t(Y - 1) * W + X];
            }
        }
    return P;
}

TRK8Palette GreyPalette() {
    TRK8Palette P;
    for (int I = 0; I < 256; ++I)
        P[I] = {uint8_t(I), uint8_t(I), uint8_t(I)};
    return P;
}

// The picture as the game sees it: rows from the top, read through the
// surface's line access.
std::vector<uint8_t> ReadBack(TRK8Library& Library, const std::string& Name, uint16_t& W,
                              uint16_t& H) {
    // The node is held until FreeImage and the surface until ReleaseImageData, so the pixels are
    // copied out before both are given back in reverse order.
    TImageNode* Node = Library.LoadImage(Name);
    TRK8ImageData* Data = Library.GetImageData(Node);
    if (!Data) {
        // There is no surface to release, but the node must still be freed before the throw, which
        // Check reports as a failure.
        Library.FreeImage(Node);
        throw std::runtime_error("no surface for " + Name);
    }
    W = Data->FWidth;
    H = Data->FHeight;
    std::vector<uint8_t> Pixels(size_t(W) * H);
    // Each line's start is asked for anew and only W bytes are copied, so neither the line order
    // in memory nor the padding shows in the result.
    for (int Y = 0; Y < H; ++Y)
        std::memcpy(Pixels.data() + size_t(Y) * W, Data->StartLine(0, Y), W);
    Library.ReleaseImageData(Node);
    Library.FreeImage(Node);
    return Pixels;
}

void SaveForReview(const std::vector<uint8_t>& Pixels, uint16_t W, uint16_t H,
                   const std::string& File) {
    // QImage pads its lines to 4 bytes: a picture 5 pixels wide has 8 bytes per line, so it must
    // be copied line by line.
    QImage Image(W, H, QImage::Format_Grayscale8);
    for (int Y = 0; Y < H; ++Y)
        std::memcpy(Image.scanLine(Y), Pixels.data() + size_t(Y) * W, W);
    Image.save(QString::fromStdString(File));
}

struct TFormCase {
    const char* Name;
    TRK8WriteOptions Options;
};

// The test of the 65280-pixel lines picks entries 4 (auto) and 1 (plain) by index, so a new form
// belongs at the end.
const TFormCase FormCases[] = {
    {"ready", {TRK8Form::efReady, false}}, {"plain", {TRK8Form::efPlain, false}},
    {"lines", {TRK8Form::efLines, false}}, {"runs", {TRK8Form::efRuns, false}},
    {"auto", {TRK8Form::efAuto, false}},   {"state2", {TRK8Form::efAuto, true}},
};

// googletest makes a new fixture for each test, so each has its own folder, while the Check calls
// of one test write over the same lib.rk8.
class RoundTrip : public ::testing::Test {
protected:
    // Writes the pictures in one form, opens the file and checks every pixel.
    void Check(const std::vector<TRK8SourceImage>& Images, const TFormCase& Form,
               const std::string& Label) {
        const std::string Path = FDir.filePath("lib.rk8").toStdString();
        WriteLibraryFile(Path, EncodeLibrary(GreyPalette(), Images, Form.Options));
        TRK8Library Library;
        Library.Open(QString::fromStdString(Path));
        for (const TRK8SourceImage& Image : Images) {
            uint16_t W = 0, H = 0;
            std::vector<uint8_t> Got;
            // A fatal failure here only returns from Check; the calling test goes on with its next
            // form.
            ASSERT_NO_THROW(Got = ReadBack(Library, Image.Name, W, H))
                << Label << " form " << Form.Name;
            ASSERT_EQ(W, Image.Width);
            ASSERT_EQ(H, Image.Height);
            if (Got != Image.Pixels) {
                // Without a folder in the name the pictures land in the working directory, so they
                // outlive FDir.
                const std::string Stem = "roundtrip_" + Label + "_" + Form.Name;
                SaveForReview(Image.Pixels, W, H, Stem + "_expected.png");
                SaveForReview(Got, W, H, Stem + "_actual.png");
                FAIL() << Label << " form " << Form.Name << " differs; see " << Stem
                       << "_expected.png and " << Stem << "_actual.png";
            }
        }
    }

    QTemporaryDir FDir;
};

TEST_F(RoundTrip, RandomPicturesInEveryForm) {
    // The fixed seed gives the same 48 cases on each run, so a failing label can be reached again.
    std::mt19937 R(20261218);
    for (int Case = 0; Case < 48; ++Case) {
        // Both sizes are drawn even when a branch below replaces them. Since Case % 4 picks the
        // kind, the sizes for Case % 8 == 0 go with noise and those for Case % 8 == 1 with runs.
        uint16_t W = uint16_t(1 + R() % 700), H = uint16_t(1 + R() % 300);
        if (Case % 8 == 0) { // several bands
            W = uint16_t(200 + R() % 400);
            H = uint16_t(300 + R() % 500);
        } else if (Case % 8 == 1) { // narrow: one pixel and padding per line
            W = uint16_t(1 + R() % 5);
            H = uint16_t(1 + R() % 30000);
        }
        const TPicture P = MakePicture(R, W, H, Case % 4);
        const std::string Label =
            std::to_string(Case) + "_" + P.Kind + "_" + std::to_string(W) + "x" + std::to_string(H);
        for (const TFormCase& Form : FormCases)
            Check({P.Image}, Form, Label);
        // auto: the form of the least load cost for the first band; never a
        // coded one for noise, which codes longer than it is.
        const uint16_t Lines = TRK8ImageSegment::SegmentLines(W, H, 0);
        const uint8_t* Band = P.Image.Pixels.data();
        const TRK8EncodedSegment Auto = EncodeSegment(Band, W, Lines, TRK8Form::efAuto);
        uint64_t Least = UINT64_MAX;
        // Finds the cheapest form by trial on the same bytes that auto was given; a form that does
        // not fit raises and drops out.
        for (const TRK8Form F :
             {TRK8Form::efReady, TRK8Form::efPlain, TRK8Form::efLines, TRK8Form::efRuns}) {
            try {
                const TRK8EncodedSegment S = EncodeSegment(Band, W, Lines, F);
                Least = std::min(Least, LoadCost(F, S.Data.size(), W, Lines));
            } catch (const RK8Exception&) {
                // too long for a segment in this form
            }
        }
        // The form is read back from the flags: sfPlainLines is tested before sfSegmentRuns, and
        // an encoded segment with neither is line-coded.
        const TRK8Form AutoForm = !(Auto.Flags & sfEncoded)    ? TRK8Form::efReady
                                  : Auto.Flags & sfPlainLines  ? TRK8Form::efPlain
                                  : Auto.Flags & sfSegmentRuns ? TRK8Form::efRuns
                                                               : TRK8Form::efLines;
        // Costs are compared, not forms, so auto may pick either of two forms that cost the same.
        EXPECT_EQ(LoadCost(AutoForm, Auto.Data.size(), W, Lines), Least) << Label;
        if (P.Kind == std::string("noise")) {
            EXPECT_TRUE(AutoForm == TRK8Form::efReady || AutoForm == TRK8Form::efPlain) << Label;
        }
    }
}

TEST_F(RoundTrip, SeveralPicturesKeepTheirNamesAndTransparency) {
    std::mt19937 R(5);
    std::vector<TRK8SourceImage> Images;
    for (int I = 0; I < 5; ++I) {
        TRK8SourceImage Image =
            MakePicture(R, uint16_t(10 + I * 37), uint16_t(3 + I * 50), I % 4).Image;
        Image.Name = "Pic" + std::to_string(I);
        // Pictures 1 and 3 are transparent, with indexes 40 and 120. The others carry an index
        // too, picture 2 has 80, but must report -1.
        Image.Transparent = I % 2;
        Image.TransparentIndex = uint8_t(I * 40);
        Images.push_back(Image);
    }
    // Eight characters fill the record's name field completely, with no NUL after them.
    Images[4].Name = "eightchr";
    for (const TFormCase& Form : FormCases)
        Check(Images, Form, "several");

    WriteLibraryFile(FDir.filePath("t.rk8").toStdString(), EncodeLibrary(GreyPalette(), Images));
    TRK8Library Library;
    Library.Open(FDir.filePath("t.rk8"));
    for (const TRK8SourceImage& Image : Images) {
        TImageNode* Node = Library.LoadImage(Image.Name);
        TRK8ImageData* Data = Library.GetImageData(Node);
        ASSERT_NE(Data, nullptr);
        EXPECT_EQ(Data->TransparentKey(), Image.Transparent ? Image.TransparentIndex : -1)
            << Image.Name;
        Library.ReleaseImageData(Node);
        Library.FreeImage(Node);
    }
}

// A line of 65280 pixels fills a band exactly; coded forms that cannot
// shrink such noise do not fit, and auto falls back to ready lines.
TEST_F(RoundTrip, BandsTooLongForACodedFormAreRefusedOrStoredReady) {
    std::mt19937 R(9);
    TRK8SourceImage Wide{"wide", 65280, 2, std::vector<uint8_t>(65280 * 2), false, 0};
    for (uint8_t& V : Wide.Pixels)
        V = uint8_t(R());
    for (TRK8Form Form : {TRK8Form::efLines, TRK8Form::efRuns})
        EXPECT_THROW(EncodeImageRecord(Wide, {Form, false}), RK8Exception);
    Check({Wide}, FormCases[4], "wide");
    Check({Wide}, FormCases[1], "wide");
}

// Each case breaks one rule and keeps the others; the zero sizes come with no pixels, the right
// number for them. In the last, each line of 65280 pixels takes a band of its own, so 256 lines
// need 256 bands, one more than a one-byte count can hold.
TEST(Encoder, RefusesPicturesARecordCannotHold) {
    const struct {
        const char* What;
        TRK8SourceImage Image;
    } Cases[] = {
        {"name of 9 characters", {"ninechars", 1, 1, {0}, false, 0}},
        {"zero width", {"a", 0, 1, {}, false, 0}},
        {"zero height", {"a", 1, 0, {}, false, 0}},
        {"pixels missing", {"a", 2, 2, {0, 0, 0}, false, 0}},
        {"more than 255 bands", {"a", 65280, 256, std::vector<uint8_t>(65280 * 256), false, 0}},
    };
    for (const auto& C : Cases)
        EXPECT_THROW(EncodeImageRecord(C.Image), RK8Exception) << C.What;
}

// The line-coded form uses the code that suits each line; a form that only
// ever wrote raw lines would pass the round trips above.
TEST(Encoder, LineCodedFormPicksTheCodeThatSuitsTheLine) {
    constexpr uint16_t W = 40;
    std::mt19937 R(3);
    std::vector<uint8_t> Below(W);
    // Pixels stay below 200, clear of the escapes 250 and 251 and of the run values 201 to 204.
    for (uint8_t& V : Below)
        V = uint8_t(R() % 200);
    auto Noise = [&] {
        std::vector<uint8_t> L(W);
        for (uint8_t& V : L)
            V = uint8_t(R() % 200);
        return L;
    };
    auto With = [&](std::vector<uint8_t> L, auto Change) {
        Change(L);
        return L;
    };
    const struct {
        const char* What;
        std::vector<uint8_t> Line;
        // The expected first byte of the coded line. In the third case it is itself the number of
        // pixels copied from below, 20.
        uint8_t Code;
    } Cases[] = {
        {"same as below", Below, 7},
        {"one value", std::vector<uint8_t>(W, 17), 6},
        {"first 20 as below",
         With(Noise(), [&](auto& L) { std::copy_n(Below.begin(), 20, L.begin()); }), 20},
        {"below with one bit flipped",
         With(Below,
              [](auto& L) {
                  // XOR with the line below leaves forty ones, a single run, while the values
                  // themselves stay under 200.
                  for (uint8_t& V : L)
                      V ^= 1;
              }),
         2},
        {"four runs",
         With(Noise(),
              [](auto& L) {
                  for (int X = 0; X < W; ++X)
                      L[X] = uint8_t(201 + X / 10);
              }),
         1},
        {"unrelated noise", Noise(), 0},
    };
    const TRK8Escapes E{250, 251};
    // The length of Below coded alone is the offset of the second line's code in the bands made
    // here. This needs the first line to be coded the same with or without a line after it.
    const size_t FirstLine = EncodeLineCoded(Below.data(), W, 1, E).Data.size();
    for (const auto& C : Cases) {
        std::vector<uint8_t> Band = Below;
        // The line below comes first, since a band runs from the bottom line up.
        Band.insert(Band.end(), C.Line.begin(), C.Line.end());
        const TRK8EncodedSegment S = EncodeLineCoded(Band.data(), W, 2, E);
        ASSERT_GT(S.Data.size(), FirstLine) << C.What;
        EXPECT_EQ(S.Data[FirstLine], C.Code) << C.What;
    }
}

TEST(Encoder, EscapesAreTheTwoLeastUsedValues) {
    std::vector<uint8_t> Band;
    // 77 occurs once, 12 twice and the other 254 values three times, 765 pixels in all. The rarest
    // must become the run escape, the next the triple escape.
    for (int V = 0; V < 256; ++V)
        Band.insert(Band.end(), V == 77 ? 1 : V == 12 ? 2 : 3, uint8_t(V));
    const TRK8Escapes E = ChooseEscapes(Band.data(), uint16_t(Band.size()), 1);
    EXPECT_EQ(E.RunEscape, 77);
    EXPECT_EQ(E.TripleEscape, 12);
    // Here 255 values are unused and tie for the least, yet two different ones must come out.
    const std::vector<uint8_t> Flat(64, 0);
    const TRK8Escapes F = ChooseEscapes(Flat.data(), 64, 1);
    EXPECT_NE(F.RunEscape, F.TripleEscape);
}

} // namespace
