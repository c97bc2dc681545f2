/*
 * Builds a library file in memory from a recipe and writes it in one go. The palette is settled
 * first and encoded into the head of the file, then each picture is turned into a source image,
 * encoded as a record and appended in recipe order.
 */
#include "tools/rk8tool/Commands.h"
#include "tools/rk8tool/Recipe.h"

#include "imagelib/RK8Writer.h"

#include <stdexcept>

namespace {

// The recipe's own palette picture goes first, then the first image. Without either, the palette
// is all black.
TRK8Palette PaletteOf(const TRecipe& Recipe) {
    TRK8Palette Palette{}; // unused entries stay black
    const QImage* Source = Recipe.PalettePicture    ? &*Recipe.PalettePicture
                           : !Recipe.Images.empty() ? &Recipe.Images.front().Picture
                                                    : nullptr;
    if (!Source)
        return Palette;
    const QList<QRgb> Table = Source->colorTable();
    for (qsizetype I = 0; I < Table.size() && I < 256; ++I)
        Palette[I] = {uint8_t(qRed(Table[I])), uint8_t(qGreen(Table[I])), uint8_t(qBlue(Table[I]))};
    return Palette;
}

// Needs a picture with one byte per pixel, as the rows are copied as they are.
TRK8SourceImage SourceOf(const TRecipeImage& Entry) {
    const QImage& Picture = Entry.Picture;
    TRK8SourceImage Image;
    Image.Name = Entry.Name.toStdString();
    Image.Width = uint16_t(Picture.width());
    Image.Height = uint16_t(Picture.height());
    Image.Transparent = Entry.Transparent;
    Image.TransparentIndex = Entry.TransparentIndex;
    Image.Pixels.resize(size_t(Image.Width) * Image.Height);
    for (int Y = 0; Y < Picture.height(); ++Y)
        std::copy_n(Picture.constScanLine(Y), Image.Width,
                    Image.Pixels.begin() + ptrdiff_t(Y) * Image.Width);
    return Image;
}

} // namespace

void PackCommand(const QString& RecipePath, const QString& Output, TRK8Form Form) {
    const TRecipe Recipe = ReadRecipe(RecipePath);
    TRK8WriteOptions Options;
    Options.Form = Form;
    std::vector<uint8_t> File = EncodeLibrary(PaletteOf(Recipe), {}, Options);
    for (const TRecipeImage& Entry : Recipe.Images) {
        try {
            // A fresh copy for each entry, so one entry's form does not carry over to the next.
            TRK8WriteOptions Own = Options;
            if (Entry.Form)
                Own.Form = *Entry.Form;
            const std::vector<uint8_t> Record = EncodeImageRecord(SourceOf(Entry), Own);
            File.insert(File.end(), Record.begin(), Record.end());
        } catch (const std::exception& E) {
            throw std::runtime_error(RecipePath.toStdString() + ":" + std::to_string(Entry.Line) +
                                     ": " + E.what());
        }
    }
    // Reached when every entry was encoded; a failing one leaves the output untouched.
    WriteLibraryFile(Output.toStdString(), File);
}
