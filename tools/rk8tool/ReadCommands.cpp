// list, dump and extract: read a library file through the game's own
// library component, so the output is what the game would draw.

#include "tools/rk8tool/Commands.h"

#include "imagelib/RK8FileFormat.h"
#include "imagelib/RK8Image.h"
#include "imagelib/RK8Lib.h"
#include "platform/SafeSave.h"
#include "surfaces/RK8ImageData.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <stdexcept>
#include <string>

namespace {

// A loaded picture and its surface, given back when the command ends.
class TLoadedPicture {
public:
    TLoadedPicture(TRK8Library& Library, const QString& Name) : FLibrary(Library) {
        FNode = FLibrary.LoadImage(Name.toStdString());
        FData = FLibrary.GetImageData(FNode);
        if (!FData)
            throw std::runtime_error("GetImageData: the picture cannot be drawn");
    }
    ~TLoadedPicture() {
        FLibrary.ReleaseImageData(FNode);
        FLibrary.FreeImage(FNode);
    }
    TLoadedPicture(const TLoadedPicture&) = delete;
    TLoadedPicture& operator=(const TLoadedPicture&) = delete;

    TRK8ImageData& Data() const { return *FData; }

    // Picture row Y from the left, Width pixels.
    const uint8_t* Row(int32_t Y) const { return FData->StartLine(0, Y); }

private:
    TRK8Library& FLibrary;
    TImageNode* FNode = nullptr;
    TRK8ImageData* FData = nullptr;
};

} // namespace

void ListCommand(const QString& File, std::FILE* Out) {
    TRK8Library Library;
    Library.Open(File);
    // The stored header as it is in the file: the loaded image is always ready.
    QFile Raw(File);
    if (!Raw.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + File.toStdString());
    for (const auto& [Name, Offset] : Library.Directory()) {
        TRK8ImageHeader Header;
        if (!Raw.seek(Offset) ||
            Raw.read(reinterpret_cast<char*>(&Header), sizeof Header) != sizeof Header)
            throw std::runtime_error("cannot read " + File.toStdString());
        const std::string Transparent =
            Header.Transparent ? std::to_string(Header.TransparentIndex) : "-";
        std::fprintf(Out, "%s %u %u %u %u %s\n", Name.c_str(), unsigned(Header.Width),
                     unsigned(Header.Height), unsigned(Header.SegmentCount), unsigned(Header.State),
                     Transparent.c_str());
    }
}

void DumpCommand(const QString& File, const QString& Name, std::FILE* Out) {
    TRK8Library Library;
    Library.Open(File);
    TLoadedPicture Picture(Library, Name);
    const int32_t W = Picture.Data().FWidth, H = Picture.Data().FHeight;
    static const char Hex[] = "0123456789abcdef";
    std::string Text = std::to_string(W) + " " + std::to_string(H) + "\n";
    std::string Line(size_t(W) * 3, ' ');
    Line.back() = '\n';
    for (int32_t Y = 0; Y < H; ++Y) {
        const uint8_t* Row = Picture.Row(Y);
        for (int32_t X = 0; X < W; ++X) {
            Line[size_t(X) * 3] = Hex[Row[X] >> 4];
            Line[size_t(X) * 3 + 1] = Hex[Row[X] & 15];
        }
        Text += Line;
    }
    if (std::fwrite(Text.data(), 1, Text.size(), Out) != Text.size())
        throw std::runtime_error("cannot write the output");
}

void ExtractCommand(const QString& File, const QString& Name, const QString& Png) {
    TRK8Library Library;
    Library.Open(File);
    TLoadedPicture Picture(Library, Name);
    const int32_t W = Picture.Data().FWidth, H = Picture.Data().FHeight;
    QImage Image(W, H, QImage::Format_Indexed8);
    QList<QRgb> Table;
    for (const TRK8PaletteEntry& E : *Library.Palette())
        Table.push_back(qRgb(E.Red, E.Green, E.Blue));
    Image.setColorTable(Table);
    for (int32_t Y = 0; Y < H; ++Y)
        std::copy_n(Picture.Row(Y), W, Image.scanLine(Y));
    // Encoded in memory first: the file is then written like every other
    // output, and a bad target never reaches the PNG writer.
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!Image.save(&Buffer, "PNG"))
        throw std::runtime_error("cannot encode " + Name.toStdString() + " as PNG");
    try {
        SaveFileSafely(Png, Bytes);
    } catch (const ESaveFailed& E) {
        throw std::runtime_error("cannot write " + Png.toStdString() + ": " + E.Reason());
    }
}
