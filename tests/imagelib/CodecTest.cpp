// The line codec: each form, line code and stream item, and each failure.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Segment.h"
#include "tests/imagelib/RK8TestFiles.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr uint8_t A = 9; // run escape in every case
constexpr uint8_t T = 8; // triple escape

TBytes DecodeBand(uint16_t Width, uint16_t Height, uint8_t Flags, const TBytes& Source,
                  uint8_t RunEscape = A, uint8_t TripleEscape = T) {
    return DecodeBandBytes(Width, Height, Flags, Source, RunEscape, TripleEscape);
}

// Joins the parts in order, which lets a case keep its line codes apart from the pixels they
// carry.
TBytes Cat(std::initializer_list<TBytes> Parts) {
    TBytes all;
    for (const TBytes& p : Parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Line 0 of every two-line case below: raw pixels 10..21, width 12.
const TBytes Line0 = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// Code 0 followed by the twelve pixels. It is built from Line0 at start-up, so it has to stay
// below it in the file, and the case table has to stay below both.
const TBytes RawLine0 = Cat({{0}, Line0});

struct TLineCase {
    const char* Name;
    TBytes Line1Codes; // after RawLine0
    TBytes Line1;      // expected 12 pixels (width 12: no padding)
};

// Stream cases avoid 8 and 9 as literals because those are the escapes, which is why the literal
// row jumps from 7 to 10. The raw row may use them, as code 0 knows no escapes. In the xor row, A
// 12 1 gives twelve 1s, and 10, 11, 12 xor 1 become 11, 10, 13.
const TLineCase LineCases[] = {
    {"raw", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"stream of literals",
     {1, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14},
     {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14}},
    {"codes 3 4 5 read like 1", {3, A, 12, 4}, TBytes(12, 4)},
    {"code 4", {4, A, 12, 4}, TBytes(12, 4)},
    {"code 5", {5, A, 12, 4}, TBytes(12, 4)},
    {"xor stream over the whole line",
     {2, A, 12, 1},
     {11, 10, 13, 12, 15, 14, 17, 16, 19, 18, 21, 20}},
    {"fill", {6, 77}, TBytes(12, 77)},
    {"repeat", {7}, Line0},
    {"copy then fill", {8, 6, 5}, {10, 11, 12, 13, 14, 15, 16, 17, 5, 5, 5, 5}},
    {"copy, copy, raw", {9, 0, 1, 2, 3}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 1, 2, 3}},
    {"raw after a copy takes the rest",
     {10, 0, 1, 2},
     {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 1, 2}},
    {"repeat after a copy", {8, 7}, Line0},
    {"copy ahead of an xor stream is xored too",
     {8, 2, A, 4, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 18, 19, 20, 21}},
    // Stream items.
    {"T A is one T", {1, T, A, A, 11, 0}, {T, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"T T is two T", {1, T, T, A, 10, 0}, {T, T, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"T v is three v", {1, T, 5, A, 9, 0}, {5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"A 0 is one A", {1, A, 0, A, 11, 0}, {A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"A 1 is two A", {1, A, 1, A, 10, 0}, {A, A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"A 2 m copies m", {1, 1, A, 2, 3, A, 8, 0}, {1, 11, 12, 13, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"A 2 0 copies the rest", {1, 1, 2, A, 2, 0}, {1, 2, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
    {"A n v is n v", {1, A, 3, 6, A, 9, 7}, {6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
};

class LineCodes : public testing::TestWithParam<TLineCase> {};

TEST_P(LineCodes, SecondLineDecodes) {
    const TLineCase& c = GetParam();
    const TBytes band = DecodeBand(12, 2, 0, Cat({RawLine0, c.Line1Codes}));
    EXPECT_EQ(TBytes(band.begin(), band.begin() + 12), Line0);
    EXPECT_EQ(TBytes(band.begin() + 12, band.end()), c.Line1);
}

INSTANTIATE_TEST_SUITE_P(Codes, LineCodes, testing::ValuesIn(LineCases), TCaseName());

TEST(Codec, ExampleLine) {
    // Code 1 opens a stream: 9 5 3 is five 3s, 8 4 is three 4s, 2 is a literal and 9 0 is one 9.
    // That makes ten pixels, and two zeros pad the line to 12.
    const TBytes band = DecodeBand(10, 1, 0, {1, 9, 5, 3, 8, 4, 2, 9, 0});
    EXPECT_EQ(band, (TBytes{3, 3, 3, 3, 3, 4, 4, 4, 2, 9, 0, 0}));
}

TEST(Codec, LongRunAndLongCopy) {
    // Width 255 filled by one run, then line 1: copy 200 and a stream.
    TBytes source = {1, A, 255, 42};
    // Code 200 copies 200 pixels of 42, and the stream after it adds a run of 55, which together
    // fill the 255 columns exactly.
    source.insert(source.end(), {200, 1, A, 55, 3});
    const TBytes band = DecodeBand(255, 2, 0, source);
    ASSERT_EQ(band.size(), 512u);
    EXPECT_EQ(TBytes(band.begin(), band.begin() + 255), TBytes(255, 42));
    EXPECT_EQ(band[255], 0); // padding
    EXPECT_EQ(TBytes(band.begin() + 256, band.begin() + 456), TBytes(200, 42));
    EXPECT_EQ(TBytes(band.begin() + 456, band.begin() + 511), TBytes(55, 3));
    EXPECT_EQ(band[511], 0);
}

TEST(Codec, WidthOneGetsThreePaddingBytes) {
    EXPECT_EQ(DecodeBand(1, 1, 0, {0, 77}), (TBytes{77, 0, 0, 0}));
    // Plain lines carry no code bytes, so the two source bytes are one pixel for each line.
    EXPECT_EQ(DecodeBand(1, 2, sfPlainLines, {5, 6}), (TBytes{5, 0, 0, 0, 6, 0, 0, 0}));
}

TEST(Codec, PlainLinesArePackedWithoutPadding) {
    EXPECT_EQ(DecodeBand(5, 2, sfPlainLines, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              (TBytes{1, 2, 3, 4, 5, 0, 0, 0, 6, 7, 8, 9, 10, 0, 0, 0}));
}

TEST(Codec, SegmentRunsCrossLines) {
    // Width 4: A 6 7 fills line 0 and two pixels of line 1.
    EXPECT_EQ(DecodeBand(4, 2, sfSegmentRuns, {A, 6, 7, 1, 2}), (TBytes{7, 7, 7, 7, 7, 7, 1, 2}));
    // Padding stays 0 where a run crosses a padded line end.
    EXPECT_EQ(DecodeBand(3, 2, sfSegmentRuns, {A, 5, 4, 3}), (TBytes{4, 4, 4, 0, 4, 4, 3, 0}));
    // A 0 and A 1 are escapes; T means nothing here.
    EXPECT_EQ(DecodeBand(4, 1, sfSegmentRuns, {A, 0, A, 1, T}), (TBytes{A, A, A, T}));
    // n = 2 is already a run in this form.
    EXPECT_EQ(DecodeBand(4, 1, sfSegmentRuns, {A, 2, 6, 1, 2}), (TBytes{6, 6, 1, 2}));
}

// One malformed band: its size and form, the coded bytes and the message that decoding them must
// give.
struct TFailureCase {
    const char* Name;
    uint16_t Width, Height;
    uint8_t Flags;
    TBytes Source;
    const char* Message;
};

const TFailureCase FailureCases[] = {
    {"code 7 in line 0", 4, 1, 0, {7}, "Decode: invalid line code"},
    {"code 200 in line 0", 4, 1, 0, {200}, "Decode: invalid line code"},
    {"code 2 in line 0", 4, 1, 0, {2, A, 4, 0}, "Decode: invalid line code"},
    {"stream copy in line 0",
     4,
     1,
     0,
     {1, A, 2, 2},
     "Decode: copy from the preceding line in line 0"},
    {"run of 5 with 3 left",
     4,
     2,
     0,
     {0, 1, 2, 3, 4, 1, 1, A, 5, 6},
     "Decode: output line overflow"},
    {"two T with one left", 3, 1, 0, {1, 1, 1, T, T}, "Decode: output line overflow"},
    {"copy code past the line", 4, 2, 0, {6, 1, 9}, "Decode: output line overflow"},
    {"stream copy past the line", 4, 2, 0, {6, 1, 1, 1, A, 2, 4}, "Decode: output line overflow"},
    {"no bytes at all", 4, 1, 0, {}, "Decode: source buffer overflow"},
    {"bytes end before the last line", 4, 2, 0, {6, 1}, "Decode: source buffer overflow"},
    {"raw pixels cut short", 4, 1, 0, {0, 1, 2, 3}, "Decode: source buffer overflow"},
    {"fill without its value", 4, 1, 0, {6}, "Decode: source buffer overflow"},
    {"triple without its value", 4, 1, 0, {1, T}, "Decode: source buffer overflow"},
    {"run without its value", 4, 1, 0, {1, A, 4}, "Decode: source buffer overflow"},
    {"plain lines cut short",
     4,
     2,
     sfPlainLines,
     {1, 2, 3, 4, 5, 6, 7},
     "Decode: source buffer overflow"},
    {"segment runs cut short", 4, 2, sfSegmentRuns, {A, 6, 7}, "Decode: source buffer overflow"},
    {"segment run without its value",
     4,
     1,
     sfSegmentRuns,
     {A, 6},
     "Decode: source buffer overflow"},
};

class DecodeFailures : public testing::TestWithParam<TFailureCase> {};

TEST_P(DecodeFailures, FailWithTheirMessage) {
    const TFailureCase& c = GetParam();
    // The escapes are left at their defaults, the same A and T that the table's sources are
    // written with.
    EXPECT_RK8_ERROR(DecodeBand(c.Width, c.Height, c.Flags, c.Source), c.Message);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeFailures, testing::ValuesIn(FailureCases), TCaseName());

// A line of literals, then a repeated line, whose coded bytes end 30 bytes
// after the start of a wide decoding step: the step's loads stay inside the
// coded bytes (the sanitizer build catches a read past them).
TEST(Codec, WideLiteralStepsEndAtTheCodedBytes) {
    // A multiple of 4, so neither line has padding and the expected band is simply the line twice.
    constexpr uint16_t Width = 704;
    TBytes line(Width);
    // Values run from 10 to 209 and so never meet the escapes 8 and 9. Each byte stays a single
    // literal.
    for (size_t i = 0; i < line.size(); ++i)
        line[i] = static_cast<uint8_t>(10 + i % 200);
    EXPECT_EQ(DecodeBand(Width, 2, 0, Cat({{1}, line, {7}})), Cat({line, line}));
}

// The random comparison never draws equal escapes, so this case is covered only here. The stream
// gives 2 + 3 + 1 pixels, and two zeros pad the line.
TEST(Codec, EqualEscapesReadAsTriples) {
    // With A = T = 9, "9 9" is two 9s and "9 4" three 4s; no run is reachable.
    EXPECT_EQ(DecodeBand(6, 1, 0, {1, 9, 9, 9, 4, 1}, 9, 9), (TBytes{9, 9, 4, 4, 4, 1, 0, 0}));
}

TEST(Codec, SegmentWithoutEncodedFlagIsLeftAlone) {
    TRK8ImageSegment segment(nullptr, 0);
    segment.Allocate(3, mbMovable);
    std::memcpy(segment.Lock(), "\7\7\7", 3);
    segment.Unlock();
    // A decoded 100 x 100 band would need 10000 bytes, so an unchanged size of 3 and unchanged
    // contents show that no decoding took place.
    segment.Decode(100, 100);
    EXPECT_EQ(segment.FSize, 3);
    EXPECT_EQ(std::memcmp(segment.Lock(), "\7\7\7", 3), 0);
}

TEST(Codec, LeavesNoBlocksBehind) {
    // The count is taken before both calls, so it covers the path that succeeds and the one that
    // throws. The second source lacks the fill value, so decoding fails after it has begun.
    const std::size_t before = MemBlocksInUse();
    EXPECT_NO_THROW(DecodeBand(4, 1, 0, {6, 1}));
    EXPECT_ANY_THROW(DecodeBand(4, 1, 0, {6}));
    EXPECT_EQ(MemBlocksInUse(), before);
}

} // namespace
