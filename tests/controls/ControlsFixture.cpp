/*
 * Builds indexed test pictures in memory and stores them as a library file on disk. The picture
 * builders fill pixels row by row with computed palette indices, so a test can work out the index
 * expected at a position and turn it into a screen colour through the shared palette. The file
 * object encodes the pictures with that same palette, then opens or damages the result by path.
 */
#include "tests/controls/ControlsFixture.h"

#include <cstddef>
#include <stdexcept>

#include <QFile>
#include <QString>

#include "controls/RK8FontMetrics.h"
#include "imagelib/RK8FileFormat.h"
#include "imagelib/RK8Lib.h"

const TRK8Palette& TestPalette() {
    static const TRK8Palette palette = [] {
        TRK8Palette p{};
        for (int i = 0; i < 256; ++i) {
            const uint8_t grey = static_cast<uint8_t>(i);
            p[i] = TRK8Colour{grey, grey, grey};
        }
        // Red changes slowest and blue fastest, in steps of 51: index 67 gives c = 51, digits 1,
        // 2, 3, and so the colour 51, 102, 153.
        for (int i = 16; i < 232; ++i) {
            const int c = i - 16;
            p[i] =
                TRK8Colour{static_cast<uint8_t>(c / 36 * 51), static_cast<uint8_t>(c / 6 % 6 * 51),
                           static_cast<uint8_t>(c % 6 * 51)};
        }
        p[0] = TRK8Colour{0, 0, 0};
        p[255] = TRK8Colour{255, 255, 255};
        return p;
    }();
    return palette;
}

uint32_t IndexColour(uint8_t Index) {
    const TRK8Colour& c = TestPalette()[Index];
    return 0xFF000000u | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
}

TRK8SourceImage StackedFrames(const std::string& Name, uint16_t Width, uint16_t FrameHeight,
                              int FrameCount, uint8_t FirstIndex) {
    // The total height must fit in 16 bits, or the cast cuts it and frames are lost.
    TRK8SourceImage image{Name, Width, static_cast<uint16_t>(FrameHeight * FrameCount), {}};
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < Width; ++x)
            image.Pixels.push_back(static_cast<uint8_t>(FirstIndex + y / FrameHeight));
    return image;
}

TRK8SourceImage PatternTile(const std::string& Name, uint16_t Width, uint16_t Height) {
    TRK8SourceImage image{Name, Width, Height, {}};
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            image.Pixels.push_back(static_cast<uint8_t>(1 + (x * 7 + y * 3) % 254));
    return image;
}

TRK8SourceImage CodedFontPicture(const std::string& Name) {
    const TRK8FontMetrics& m = GameFontMetrics();
    int width = 0;
    for (const TRK8GlyphEntry& g : m.Glyphs)
        width = std::max(width, g.GlyphLeft + g.GlyphWidth + 1);
    // Whole rows only: GlyphCount has to be a multiple of GlyphsPerRow, or the last glyphs would
    // be written past the buffer.
    const int rows = GlyphCount / GlyphsPerRow;
    TRK8SourceImage image{
        Name, static_cast<uint16_t>(width), static_cast<uint16_t>(rows * m.RowPitch), {}};
    image.Pixels.assign(size_t(image.Width) * image.Height, FontBackground);
    for (int i = 0; i < GlyphCount; ++i) {
        const TRK8GlyphEntry& g = m.Glyphs[i];
        const int top = i / GlyphsPerRow * m.RowPitch;
        for (int y = top; y < top + m.CellHeight; ++y)
            for (int x = g.GlyphLeft; x < g.GlyphLeft + g.GlyphWidth; ++x)
                image.Pixels[size_t(y) * image.Width + x] = GlyphInk(i);
    }
    return image;
}

TTestLibraryFile::TTestLibraryFile(const std::vector<TRK8SourceImage>& Images) {
    FPath = FDir.filePath("test.rk8").toStdString();
    WriteLibraryFile(FPath, EncodeLibrary(TestPalette(), Images));
}

std::unique_ptr<TRK8Library> TTestLibraryFile::Open() const {
    auto library = std::make_unique<TRK8Library>();
    library->Open(QString::fromStdString(FPath));
    return library;
}

void TTestLibraryFile::SpoilFirstRecord() const {
    QFile file(QString::fromStdString(FPath));
    // ReadWrite keeps the existing contents, where WriteOnly alone would truncate the file.
    if (!file.open(QIODevice::ReadWrite) ||
        !file.seek(RK8FirstRecordOffset + offsetof(TRK8ImageHeader, Version)))
        throw std::runtime_error("cannot spoil " + FPath);
    const char wrongVersion[2] = {2, 0};
    file.write(wrongVersion, 2);
}
