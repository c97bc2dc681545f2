#pragma once
// Small library files for the control tests, written with the encoder into a
// temporary folder, and the palette colours the pictures show in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "imagelib/RK8Writer.h"

class TRK8Library;

// The test palette: 0 black, 255 white, a 6 x 6 x 6 colour cube at 16..231
// and greys elsewhere, so neighbouring indices show distinct colours.
const TRK8Palette& TestPalette();
// Palette index Index as the 32-bit pixel a true-colour display shows.
uint32_t IndexColour(uint8_t Index);

// FrameCount frames of Width x FrameHeight stacked from the top, frame k
// filled with FirstIndex + k.
TRK8SourceImage StackedFrames(const std::string& Name, uint16_t Width, uint16_t FrameHeight,
                              int FrameCount, uint8_t FirstIndex);
// A tile whose pixels all differ within a 32 x 32 block, so that a shifted
// grid shows.
TRK8SourceImage PatternTile(const std::string& Name, uint16_t Width, uint16_t Height);

// The font picture laid out by the game font's metrics: background
// FontBackground, every ink pixel of glyph i the index GlyphInk(i).
constexpr uint8_t FontBackground = 200;
constexpr uint8_t GlyphInk(int Glyph) {
    return static_cast<uint8_t>(1 + Glyph % 190);
}
TRK8SourceImage CodedFontPicture(const std::string& Name);

// A library file in a folder of its own that goes with the object.
class TTestLibraryFile {
public:
    explicit TTestLibraryFile(const std::vector<TRK8SourceImage>& Images);
    const std::string& Path() const { return FPath; }
    // A new library opened on the file.
    std::unique_ptr<TRK8Library> Open() const;
    // Spoils the header of the first record on disk, so that a library
    // opened before fails to load that picture.
    void SpoilFirstRecord() const;

private:
    QTemporaryDir FDir;
    std::string FPath;
};
