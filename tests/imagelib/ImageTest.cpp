// Stored images: reading a record, fetching bands on demand, decoding,
// blank pictures, and drawing band by band.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"
#include "platform/Palette.h"
#include "surfaces/RK8ImageData.h"
#include "tests/imagelib/RK8TestFiles.h"
#include "tests/support/CaseName.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// A stream holding Record after a few bytes of something else, positioned
// at the record.
struct TRecordStream {
    // The seven filler bytes put the record at stream offset 7, so code that mistakes an offset
    // inside the record for one in the stream reads the wrong bytes.
    explicit TRecordStream(const TTestRecord& Record) {
        const TBytes rec = RecordBytes(Record);
        Bytes = QByteArray(7, '\xAA');
        Bytes.append(reinterpret_cast<const char*>(rec.data()), static_cast<qsizetype>(rec.size()));
        // QBuffer keeps a pointer to Bytes, not a copy, so a later Poke or a direct edit of Bytes
        // changes what the next read returns.
        Buffer.setBuffer(&Bytes);
        Buffer.open(QIODevice::ReadOnly);
        Buffer.seek(7);
    }
    // Overwrites the stored record byte at record offset At.
    void Poke(qsizetype At, char Value) { Bytes[7 + At] = Value; }
    // Declared before Buffer, so it is destroyed after the buffer that points to it.
    QByteArray Bytes;
    QBuffer Buffer;
};

// Copies the first Count bytes of a band while it is locked, since the pointer from Lock must not
// be used after Unlock. Locking also fetches a band that is still a placeholder. Count is not
// compared with FSize, so a caller must not ask for more than the band holds.
TBytes SegmentBytes(TRK8ImageSegment& Segment, size_t Count) {
    const uint8_t* p = Segment.Lock();
    TBytes bytes(p, p + Count);
    Segment.Unlock();
    return bytes;
}

// A ready record has nothing to decode, so both bands are still placeholders after DecodeSegments.
// Band 1 is then locked before band 0, which works only if each band is fetched from its own
// offset.
TEST(Image, ReadyRecordReadsNoSegmentDataUntilLocked) {
    // 400 x 200: two bands of 100 lines.
    TTestRecord record = ReadyRecord("Two", 400, 200);
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    image.DecodeSegments();
    ASSERT_EQ(image.SegmentCount(), 2);
    EXPECT_EQ(image.State(), isReady);
    EXPECT_EQ(image.FRecordOffset, 7u);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(image.FSegments[i]->IsPlaceholder()) << i;

    // Change the stored first pixel of band 1 after loading: the first Lock
    // must read what the stream holds now.
    const qsizetype band1Data = 18 + 8 + 3 + record.Segments[0].Data.size() + 3;
    // The offset adds the 18-byte header, two 4-byte table entries, band 0's 3 header bytes and
    // 40000 pixels, and band 1's 3 header bytes: 40032 in the record, which Poke turns into stream
    // offset 40039.
    stream.Poke(band1Data, 99);
    TBytes expected = record.Segments[1].Data;
    expected[0] = 99;
    EXPECT_EQ(SegmentBytes(*image.FSegments[1], expected.size()), expected);
    EXPECT_EQ(SegmentBytes(*image.FSegments[0], 40000), record.Segments[0].Data);
}

// A failed fetch must leave the band as it was, with its size kept and no half-read data, so that
// a later Lock can try again.
TEST(Image, BandThatCannotBeFetchedStaysAPlaceholder) {
    TTestRecord record = ReadyRecord("gone", 400, 200);
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    TRK8ImageSegment& band1 = *image.FSegments[1];

    // This copy keeps the full bytes, because chop gives stream.Bytes its own shortened data.
    // Assigning it back repairs the stream without reopening the buffer.
    const QByteArray whole = stream.Bytes;
    stream.Bytes.chop(10); // the file lost its end
    EXPECT_RK8_ERROR(band1.Lock(), "Stream read error");
    EXPECT_TRUE(band1.IsPlaceholder());
    EXPECT_EQ(band1.FSize, 40000);
    stream.Bytes = whole;
    EXPECT_EQ(SegmentBytes(band1, 40000), record.Segments[1].Data);

    // A table entry that no longer matches the band's size.
    TRK8ImageSegment& band0 = *image.FSegments[0];
    // Table entries are offsets from the record start to the end of each band. Band 0 ends at 18 +
    // 8 + 3 + 40000 = 40029, or 0x9C5D; a low byte of 0x20 makes that 39968, so the band would
    // hold 39939 bytes instead of 40000.
    stream.Poke(18, 0x20);
    EXPECT_RK8_ERROR(band0.Lock(), "ReloadSegment: library file changed");
    EXPECT_TRUE(band0.IsPlaceholder());
}

// One record can mix both kinds of band: the sfEncoded flag of each band decides whether it is
// decoded, while the state of the record only says that some decoding may be due.
TEST(Image, EncodedRecordLeavesItsReadyBandAPlaceholder) {
    TTestRecord record = ReadyRecord("Mixed", 400, 200);
    record.State = 1;
    // Band 0 line-coded: every line a fill with its line number.
    TBytes codes;
    // Code 6 takes one value byte and fills the line with it, so 100 lines need only 200 bytes
    // here and grow to 40000 when decoded.
    for (int k = 0; k < 100; ++k)
        codes.insert(codes.end(), {6, static_cast<uint8_t>(k)});
    record.Segments[0] = TTestSegment{9, 8, sfEncoded, codes};
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    EXPECT_EQ(image.State(), isEncoded);
    image.DecodeSegments();
    EXPECT_EQ(image.State(), isReady);

    TRK8ImageSegment& band0 = *image.FSegments[0];
    EXPECT_FALSE(band0.IsPlaceholder());
    EXPECT_EQ(band0.FSize, 40000);
    // The flag has to go once the band holds plain pixels, or the band would still be marked as
    // line codes.
    EXPECT_EQ(band0.FFlags & sfEncoded, 0);
    const TBytes decoded = SegmentBytes(band0, 40000);
    EXPECT_EQ(decoded[0], 0);
    EXPECT_EQ(decoded[57 * 400 + 399], 57);

    TRK8ImageSegment& band1 = *image.FSegments[1];
    EXPECT_TRUE(band1.IsPlaceholder());
    EXPECT_EQ(SegmentBytes(band1, 40000), record.Segments[1].Data);
}

TEST(Image, FailedDecodingFreesEverySegment) {
    TTestRecord record = EncodedRecord("bad", 4, 2, TTestSegment{9, 8, 0, {6, 1}});
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    EXPECT_RK8_ERROR(image.DecodeSegments(), "Decode: source buffer overflow");
    EXPECT_EQ(image.State(), isNoSegments);
    EXPECT_TRUE(image.FSegments.empty());
    image.DecodeSegments(); // nothing left to do
}

struct TLoadFailure {
    const char* Name;
    // Changes the good record before it is turned into bytes, so each case breaks one thing on an
    // otherwise loadable record.
    std::function<void(TTestRecord&)> Spoil;
    const char* Message;
};

// The cases start from a 400 x 200 record with two bands, whose length is 18 + 8 + 2 * (3 + 40000)
// = 80032 bytes. Assigning Table replaces the entries that would otherwise match the segments.
const TLoadFailure LoadFailureCases[] = {
    {"state 0", [](TTestRecord& r) { r.State = 0; }, "Invalid RK8 image header"},
    {"state 3", [](TTestRecord& r) { r.State = 3; }, "Invalid RK8 image header"},
    {"version 2", [](TTestRecord& r) { r.Version = 2; }, "Invalid RK8 image header"},
    {"width 0", [](TTestRecord& r) { r.Width = 0; }, "Invalid RK8 image header"},
    {"height 0", [](TTestRecord& r) { r.Height = 0; }, "Invalid RK8 image header"},
    {"no segments", [](TTestRecord& r) { r.SegmentCount = 0; }, "Invalid RK8 image header"},
    {"more segments than the bands",
     [](TTestRecord& r) { r.Segments.push_back(r.Segments.back()); }, "Invalid RK8 image header"},
    {"table entries going back",
     [](TTestRecord& r) {
         // Band 1 would end at 28, before band 0 ends at 40029, so its length would be negative.
         r.Table = {18 + 8 + 3 + 40000, 18 + 8 + 2};
     },
     "LoadFromStream: invalid segment table"},
    {"segment without its header bytes",
     [](TTestRecord& r) {
         // The first segment would run from 26 to 28. Two bytes cannot hold the 3 header bytes
         // that come before the data.
         r.Table = {18 + 8 + 2, 18 + 8 + 5};
     },
     "LoadFromStream: invalid segment table"},
    {"record past the stream",
     [](TTestRecord& r) {
         // The last entry is 80033, one byte more than the record really has.
         r.Table = {18 + 8 + 3 + 40000, 18 + 8 + 6 + 80001};
     },
     "LoadFromStream: invalid segment table"},
    {"ready band shorter than its lines", [](TTestRecord& r) { r.Segments[1].Data.pop_back(); },
     "LoadFromStream: ready segment shorter than its lines"},
    {"unencoded band of an encoded record too short",
     [](TTestRecord& r) {
         r.State = 1;
         // Band 0 is now marked as encoded and escapes the length check, so the error comes from
         // band 1, which is unencoded and has 10 bytes where 40000 are needed.
         r.Segments[0].Flags = sfEncoded;
         r.Segments[1].Data.resize(10);
     },
     "LoadFromStream: ready segment shorter than its lines"},
};

class LoadFailures : public testing::TestWithParam<TLoadFailure> {};

// Loading is all or nothing. After any of these errors the image holds no segments, keeps no
// pointer to the stream and has given back the memory blocks it took.
TEST_P(LoadFailures, LeaveTheImageWithoutSegmentsOrStream) {
    TTestRecord record = ReadyRecord("spoilt", 400, 200);
    GetParam().Spoil(record);
    TRecordStream stream(record);
    TRK8Image image;
    // Counted before the load, so a block left behind by a partly loaded record shows up as a
    // difference at the end.
    const std::size_t blocks = MemBlocksInUse();
    EXPECT_RK8_ERROR(image.LoadFromStream(stream.Buffer), GetParam().Message);
    EXPECT_TRUE(image.FSegments.empty());
    EXPECT_EQ(image.FStream, nullptr);
    EXPECT_EQ(image.State(), isNoSegments);
    EXPECT_EQ(MemBlocksInUse(), blocks);
}

INSTANTIATE_TEST_SUITE_P(Records, LoadFailures, testing::ValuesIn(LoadFailureCases), TCaseName());

// Each check of a header is told apart by its fault; the message is the
// header's one whichever check fired. A zero width or height also spoils
// the band count, so the order of the checks shows.
TEST(HeaderChecks, NameTheCheckThatFired) {
    using F = TRK8HeaderFault;
    // The valid header all the cases copy. It must pass validation first, or a case could fail for
    // a reason of its own.
    TRK8ImageHeader good{};
    TRK8Image::InitHeader(good, "pic", 400, 200);
    good.State = isReady;
    ASSERT_NO_THROW(TRK8Image::ValidateImageHeader(good));
    const struct {
        const char* Name;
        std::function<void(TRK8ImageHeader&)> Spoil;
        F Fault;
    } imageCases[] = {
        {"width 0", [](TRK8ImageHeader& h) { h.Width = 0; }, F::Width},
        {"height 0", [](TRK8ImageHeader& h) { h.Height = 0; }, F::Height},
        {"no segments", [](TRK8ImageHeader& h) { h.SegmentCount = 0; }, F::SegmentCount},
        {"state 0", [](TRK8ImageHeader& h) { h.State = isNoSegments; }, F::State},
        {"state 3", [](TRK8ImageHeader& h) { h.State = 3; }, F::State},
        {"version 2", [](TRK8ImageHeader& h) { h.Version = 2; }, F::ImageVersion},
        {"one band too many", [](TRK8ImageHeader& h) { ++h.SegmentCount; }, F::BandCount},
        {"line wider than a band", [](TRK8ImageHeader& h) { h.Width = 65281; }, F::BandCount},
    };
    for (const auto& c : imageCases) {
        SCOPED_TRACE(c.Name);
        TRK8ImageHeader header = good;
        c.Spoil(header);
        // A try block is used because the fault must be read from the caught exception. An
        // exception of another type is not caught here and fails the test.
        try {
            TRK8Image::ValidateImageHeader(header);
            ADD_FAILURE() << "accepted";
        } catch (const RK8HeaderException& e) {
            EXPECT_STREQ(e.what(), "Invalid RK8 image header");
            EXPECT_EQ(e.Fault(), c.Fault);
        }
    }

    // The file header has its own check and message but shares the fault type. The magic is
    // compared with case, so 'R', 'k' is refused.
    const TRK8FileHeader goodFile{{'R', 'K'}, 8, 0, RK8FileVersion};
    ASSERT_NO_THROW(ValidateRK8FileHeader(goodFile));
    const struct {
        const char* Name;
        TRK8FileHeader Header;
        F Fault;
    } fileCases[] = {
        {"magic", {{'R', 'k'}, 8, 0, RK8FileVersion}, F::Magic},
        {"bits per pixel", {{'R', 'K'}, 24, 0, RK8FileVersion}, F::BitsPerPixel},
        {"version", {{'R', 'K'}, 8, 0, 3}, F::FileVersion},
    };
    for (const auto& c : fileCases) {
        SCOPED_TRACE(c.Name);
        try {
            ValidateRK8FileHeader(c.Header);
            ADD_FAILURE() << "accepted";
        } catch (const RK8HeaderException& e) {
            EXPECT_STREQ(e.what(), "ValidateRK8FileHeader: header invalid");
            EXPECT_EQ(e.Fault(), c.Fault);
        }
    }
}

// Lines are padded to a multiple of 4 bytes, so 5 x 3 pixels need 8 * 3 = 24 bytes. A band may
// have more than that, and its extra byte is kept in FSize.
TEST(Image, LongerReadyBandIsAccepted) {
    TTestRecord record = ReadyRecord("long", 5, 3);
    record.Segments[0].Data.push_back(1);
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    EXPECT_EQ(image.FSegments[0]->FSize, 25);
}

// A name of eight characters fills its field and leaves no room for a closing zero, so reading
// must stop at eight. A shorter name ends at its first zero, whatever follows it.
TEST(Image, ReadImageNameAndSize) {
    TTestRecord record = ReadyRecord("EightChr", 400, 200);
    TRecordStream stream(record);
    EXPECT_EQ(TRK8Image::ReadImageName(stream.Buffer), "EightChr");
    // Reading the name moved the stream, and ReadImageSize expects it at the start of the record.
    stream.Buffer.seek(7);
    EXPECT_EQ(TRK8Image::ReadImageSize(stream.Buffer), 18u + 8 + 2 * (3 + 40000));

    TRK8ImageHeader header{};
    std::memcpy(header.Name, "ab\0cd", 5);
    EXPECT_EQ(TRK8Image::HeaderName(header), "ab");
}

// Define cuts the name to eight characters and allocates real bands, not placeholders, since there
// is no stream to fetch from. Width 101 is padded to 104, so three lines take 312 bytes.
TEST(Image, DefineMakesABlankReadyPicture) {
    TRK8Image image;
    image.Define("TenLetters", 101, 3);
    EXPECT_EQ(std::string(image.FHeader.Name, 8), "TenLette");
    EXPECT_EQ(image.State(), isReady);
    ASSERT_EQ(image.SegmentCount(), 1);
    EXPECT_EQ(image.FSegments[0]->FSize, 312);
    EXPECT_FALSE(image.FSegments[0]->IsPlaceholder());
    EXPECT_NO_THROW(TRK8Image::ValidateImageHeader(image.FHeader));
    EXPECT_EQ(image.FHeader.Transparent, 0);

    // Defining again replaces the earlier picture. An empty name must clear all eight bytes, so
    // nothing of "TenLette" remains.
    image.Define("", 640, 480);
    EXPECT_EQ(std::string(image.FHeader.Name, 8), std::string(8, '\0'));
    EXPECT_EQ(image.SegmentCount(), 5);
}

// A refused size also costs the image its earlier picture: the 4 x 4 one is gone after the first
// error. A line of 65281 bytes exceeds a band, and 256 lines of 65280 would need 256 bands of one
// line each.
TEST(Image, DefineRefusesPicturesNoRecordCanHold) {
    TRK8Image image;
    image.Define("x", 4, 4);
    EXPECT_RK8_ERROR(image.Define("wide", 65281, 1), "Allocate: out of memory");
    EXPECT_EQ(image.State(), isNoSegments);
    EXPECT_RK8_ERROR(image.Define("tall", 65280, 256), "Allocate: out of memory");
    // A picture without lines is ready with no bands, although such a header would not pass
    // ValidateImageHeader.
    image.Define("none", 0, 0);
    EXPECT_EQ(image.SegmentCount(), 0);
    EXPECT_EQ(image.State(), isReady);
}

// Draws with a grey palette, so a pixel's red value is its index.
struct PaintFixture : testing::Test {
    PaintFixture() {
        TPaletteEntry grey[256];
        for (int i = 0; i < 256; ++i)
            grey[i] = TPaletteEntry{uint8_t(i), uint8_t(i), uint8_t(i), 0};
        Palette = CreatePalette(grey, 256);
        // A colour no grey entry can give, as its red, green and blue differ. It marks pixels that
        // drawing has not touched.
        Target.fill(0xFF123456);
        DC.SelectPalette(Palette, false);
    }
    ~PaintFixture() override {
        // The palette is deselected first, so the device context does not keep one that has been
        // deleted.
        DC.SelectPalette(nullptr, false);
        DeleteObject(Palette);
    }
    int At(int x, int y) const { return qRed(Target.pixel(x, y)); }

    // Declared before DC, which draws into it.
    QImage Target{700, 500, QImage::Format_RGB32};
    TDeviceContext DC{Target};
    TPalette* Palette = nullptr;
    // Each test has its own copy, because painting writes band sizes into it.
    TBitmapInfo Info = MakePaletteIndexBitmapInfo();
};

TEST_F(PaintFixture, BandsLandFromTheBottomUp) {
    // 640 x 480, each picture line's pixels its line number / 2.
    TTestRecord record = ReadyRecord("big", 640, 480, [](int, int y) { return uint8_t(y / 2); });
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    image.Paint(DC, Info);
    for (int y : {0, 95, 96, 191, 192, 287, 288, 383, 384, 479})
        EXPECT_EQ(At(0, y), y / 2) << y;
    EXPECT_EQ(At(639, 479), 239);
    EXPECT_EQ(Target.pixel(640, 0), 0xFF123456u);
    EXPECT_EQ(Target.pixel(0, 480), 0xFF123456u);
    // The header keeps the last band's sizes: band 4 at Y = 0.
    EXPECT_EQ(Info.Header.Width, 640);
    // Band 0 is the lowest part of the picture, so the last one drawn is the top.
    EXPECT_EQ(Info.Header.Height, 96);
    EXPECT_EQ(Info.Header.ImageSize, 640u * 96);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(image.FSegments[i]->FBits, nullptr) << "band " << i << " left locked";
}

TEST_F(PaintFixture, PaintAtDrawsOnlyAReadyPicture) {
    TBytes codes = {0, 10, 20, 30, 40, 6, 50};
    TTestRecord record = EncodedRecord("enc", 4, 2, TTestSegment{9, 8, 0, codes});
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    // PaintAt does not decode: for an encoded picture it draws nothing and leaves the state alone.
    // Paint has to come first.
    image.PaintAt(DC, TPoint{100, 200}, Info);
    EXPECT_EQ(Target.pixel(100, 201), 0xFF123456u);
    EXPECT_EQ(image.State(), isEncoded);

    image.Paint(DC, Info); // decodes first
    EXPECT_EQ(image.State(), isReady);
    EXPECT_EQ(At(0, 1), 10); // the first stored line is the lowest
    EXPECT_EQ(At(3, 0), 50);
    image.PaintAt(DC, TPoint{100, 200}, Info);
    EXPECT_EQ(At(103, 201), 40);
    EXPECT_EQ(At(100, 200), 50);
}

// The surface points at the image's own segment array, so the image must outlive it and keep its
// segments meanwhile. GetPixel locks the band it needs and leaves it locked until FreeImageData.
TEST(Image, SurfaceSharesTheSegmentsAndIsFreedUnlocked) {
    TTestRecord record = ReadyRecord("surf", 400, 200);
    record.Transparent = 1;
    record.TransparentIndex = 7;
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    TRK8ImageData* data = image.CreateImageData(&RK8BitmapInfo);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->FSegments, image.FSegments.data());
    EXPECT_EQ(data->FWidth, 400);
    EXPECT_EQ(data->FHeight, 200);
    EXPECT_EQ(data->FSegmentCount, 2);
    EXPECT_EQ(data->TransparentKey(), 7);
    EXPECT_EQ(data->GetPixel(TPoint{3, 5}), Pattern(3, 5));
    EXPECT_NE(image.FSegments[1]->FBits, nullptr);
    image.FreeImageData(data);
    EXPECT_EQ(image.FSegments[1]->FBits, nullptr);
}

// Code 7 is not accepted in the first line. CreateImageData turns the decoding error into a null
// result, and a second call on the now empty image gives null too.
TEST(Image, SurfaceOfAPictureThatFailsToDecodeIsNone) {
    TTestRecord record = EncodedRecord("bad", 4, 1, TTestSegment{9, 8, 0, {7}});
    TRecordStream stream(record);
    TRK8Image image;
    image.LoadFromStream(stream.Buffer);
    EXPECT_EQ(image.CreateImageData(&RK8BitmapInfo), nullptr);
    EXPECT_EQ(image.State(), isNoSegments);
    EXPECT_EQ(image.CreateImageData(&RK8BitmapInfo), nullptr);
}

} // namespace
