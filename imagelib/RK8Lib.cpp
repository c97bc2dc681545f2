/*
 * Opens an image library, indexes its records by folded name and hands out counted nodes for the
 * pictures in use. Open reads the header, the palette and the directory of record offsets;
 * LoadImage then finds a record through that directory, loads and decodes it, and later calls
 * share the node. A second count on each node governs its surface, built by the first GetImageData
 * and freed by the last ReleaseImageData. The one stream serves both directory lookups and image
 * loading, so readers seek before they read.
 */
#include "imagelib/RK8Lib.h"

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Stream.h"
#include "platform/Density.h"
#include "platform/DisplayInfo.h"
#include "platform/Palette.h"
#include "surfaces/RK8ImageData.h"
#include "surfaces/VelStd.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

// Shared by the surfaces, which receive its address; the paint methods copy it first because
// painting writes the size fields.
TBitmapInfo RK8BitmapInfo = MakePaletteIndexBitmapInfo();

namespace {

// Puts a stream back where it was, however the reads in between end.
class TPositionKeeper {
public:
    explicit TPositionKeeper(QIODevice& Stream) : FStream(Stream), FPosition(Stream.pos()) {}
    ~TPositionKeeper() { FStream.seek(FPosition); }
    TPositionKeeper(const TPositionKeeper&) = delete;
    TPositionKeeper& operator=(const TPositionKeeper&) = delete;

private:
    QIODevice& FStream;
    const qint64 FPosition;
};

} // namespace

TRK8Library::TRK8Library(QObject* Owner)
    : QObject(Owner), FDirectory(std::make_unique<std::map<std::string, uint32_t>>()) {}

// Sets the registered pointers to nullptr first, so their holders see that the library is gone.
TRK8Library::~TRK8Library() {
    for (TRK8Library** ref : FReferences)
        *ref = nullptr;
    FReferences.clear();
    Close();
    FDirectory.reset();
}

// The directory is emptied but kept, so ImageOffset after a close answers 0 instead of throwing.
// FDensity also keeps its value for the next file.
void TRK8Library::Close() {
    FStream.reset();
    FImages.Clear();
    if (FDirectory)
        FDirectory->clear();
    FHPal.reset();
    FPalette.reset();
    FFileName.clear();
    FFileSize = 0;
}

void TRK8Library::Open(const QString& Name) {
    // Opening a FIFO would wait for a writer forever, and a device never ends.
    const QFileInfo Info(Name);
    if (Info.exists() && !Info.isFile())
        throw RK8Exception("Cannot open file \"" + Name.toStdString() +
                           "\": it is not a regular file");
    Open(std::make_unique<QFile>(Name), Name);
}

void TRK8Library::Open(std::unique_ptr<QIODevice> Device, const QString& Name) {
    // The former library is closed before the new device is even checked, so a failed Open leaves
    // nothing loaded rather than the old file.
    Close();
    if (!Device->isOpen() && !Device->open(QIODevice::ReadOnly))
        throw RK8Exception("Cannot open file \"" + Name.toStdString() +
                           "\": " + Device->errorString().toStdString());
    // Records are reached by their offsets from the start.
    if (Device->isSequential() || !Device->isReadable())
        throw RK8Exception("Cannot open file \"" + Name.toStdString() +
                           "\": not a readable random-access device");
    SeekTo(*Device, 0);

    // Everything is read aside and taken over at the end, so that a failure
    // leaves the library closed.
    const int64_t size = Device->size();
    TRK8FileHeader header;
    if (size < static_cast<int64_t>(sizeof header))
        throw RK8Exception("Open: file too short");
    ReadExact(*Device, &header, sizeof header);
    ValidateRK8FileHeader(header);
    // The first record starts at 6 + 256 * 4 = 1030. A file of exactly that length passes and
    // gives an empty directory.
    if (size < RK8FirstRecordOffset)
        throw RK8Exception("Open: file too short");
    // Record offsets are 32-bit.
    if (size > static_cast<int64_t>(UINT32_MAX))
        throw RK8Exception("Open: file too large");
    auto palette = std::make_unique<std::array<TRK8PaletteEntry, 256>>();
    ReadExact(*Device, palette->data(), RK8PaletteBytes);
    TPaletteOwner hpal = MakeHPal(*palette);
    std::map<std::string, uint32_t> directory = ReadDirectory(*Device, static_cast<uint32_t>(size));

    FFileName = Name;
    FStream = std::move(Device);
    FFileSize = static_cast<uint32_t>(size);
    FPalette = std::move(palette);
    FHPal = std::move(hpal);
    *FDirectory = std::move(directory);
}

std::map<std::string, uint32_t> TRK8Library::ReadDirectory(QIODevice& Stream, uint32_t Size) {
    std::map<std::string, uint32_t> directory;
    // Kept in 64 bits so that adding a 32-bit length cannot wrap round and slip past the
    // comparisons with Size.
    uint64_t offset = RK8FirstRecordOffset;
    while (offset < Size) {
        if (offset + sizeof(TRK8ImageHeader) > Size)
            throw RK8Exception("Open: record runs past the end of the file");
        SeekTo(Stream, static_cast<int64_t>(offset));
        TRK8ImageHeader header;
        ReadExact(Stream, &header, sizeof header);
        TRK8Image::ValidateImageHeader(header);
        const uint32_t n = header.SegmentCount;
        if (offset + RK8SegmentTableEnd(n) > Size)
            throw RK8Exception("Open: record runs past the end of the file");
        // The record's length is the last entry of its segment table.
        SeekTo(Stream, static_cast<int64_t>(offset + RK8SegmentTableEnd(n) - 4));
        // With 2 segments the table ends at 18 + 4 * 2 = 26, so this value lies at byte 22 of the
        // record and must be at least 26 + 3 * 2 = 32.
        const uint32_t length = ReadUInt32(Stream);
        // Each segment needs at least its three header bytes; a shorter
        // length could also stop the scan from advancing.
        if (length < RK8SegmentTableEnd(n) + RK8SegmentHeaderBytes * n)
            throw RK8Exception("Open: invalid record length");
        if (offset + length > Size)
            throw RK8Exception("Open: record runs past the end of the file");
        // When two records fold to the same name, the later one replaces the earlier, which can
        // then no longer be reached by name.
        directory[FoldImageName(TRK8Image::HeaderName(header))] = static_cast<uint32_t>(offset);
        offset += length;
    }
    return directory;
}

// The answer 0 can stand for "not found" because no record starts before the end of the palette.
uint32_t TRK8Library::ImageOffset(const std::string& Name) const {
    if (!FDirectory)
        throw RK8Exception("ImageOffset: no library loaded");
    const auto found = FDirectory->find(FoldImageName(Name));
    return found == FDirectory->end() ? 0 : found->second;
}

// Throws when the presence of the name differs from MustExist, so one check serves both finding a
// picture and claiming a new name.
void TRK8Library::CheckImage(const std::string& Name, bool MustExist) const {
    const bool exists = ImageExists(Name);
    if (exists == MustExist)
        return;
    if (MustExist)
        throw RK8Exception("Image \"" + Name + "\" does not exist");
    throw RK8Exception("Image name \"" + Name + "\" is already in use");
}

TRK8ImageHeader TRK8Library::ImageHeader(const std::string& Name) const {
    CheckImage(Name, true);
    // FStream is null while no library is open, so the name check has to come before this
    // dereference.
    const TPositionKeeper keeper(*FStream);
    SeekTo(*FStream, ImageOffset(Name));
    TRK8ImageHeader header;
    ReadExact(*FStream, &header, sizeof header);
    TRK8Image::ValidateImageHeader(header);
    return header;
}

// A node already listed under the folded name is shared, even one made by CreateImage, and the
// file is not read again. A new node joins the list only after loading and decoding succeed, so a
// failure leaves the list unchanged.
TImageNode* TRK8Library::LoadImage(const std::string& Name) {
    TImageNode* node = FImages.FindImage(Name);
    if (!node) {
        CheckImage(Name, true);
        auto made = std::make_unique<TImageNode>();
        made->FName = FoldImageName(Name);
        SeekTo(*FStream, ImageOffset(Name));
        made->FImage = std::make_unique<TRK8Image>();
        made->FImage->LoadFromStream(*FStream);
        made->FImage->DecodeSegments();
        node = made.release();
        FImages.Append(node);
    }
    ++node->FUseCount;
    return node;
}

// A picture loaded twice survives the first call and is deleted by the second. A node from
// CreateImage starts at count 0, so a single call deletes it.
void TRK8Library::FreeImage(TImageNode* Node) {
    if (!Node)
        return;
    if (Node->FUseCount > 0)
        --Node->FUseCount;
    if (Node->FUseCount > 0)
        return;
    // Unlinked before deletion, so the list never keeps a pointer to a dead node.
    if (FImages.Contains(Node))
        FImages.Remove(Node);
    delete Node;
}

// Applies to what follows: the pixel size of pictures created later, surfaces built later and the
// points passed to PaintImageAt. Existing pictures and surfaces are not rescaled.
void TRK8Library::SetDensity(uint8_t Density) {
    if (!IsDrawingDensity(Density))
        throw RK8Exception("SetDensity: no pictures at that density");
    FDensity = Density;
}

// Width and Height are multiplied by the density: 100 x 50 at density 2 defines a picture of 200 x
// 100 pixels. The name goes on the node only; the picture's own header gets an empty one.
TImageNode* TRK8Library::CreateImage(const std::string& Name, uint16_t Width, uint16_t Height) {
    auto made = std::make_unique<TImageNode>();
    made->FName = FoldImageName(Name);
    made->FImage = std::make_unique<TRK8Image>();
    made->FImage->Define("", static_cast<uint16_t>(Width * FDensity),
                         static_cast<uint16_t>(Height * FDensity));
    TImageNode* node = made.release();
    FImages.Append(node);
    return node;
}

TRK8ImageData* TRK8Library::GetImageData(TImageNode* Node) {
    if (!Node)
        return nullptr;
    if (!Node->FImageData) {
        Node->FImageData = Node->FImage->CreateImageData(&RK8BitmapInfo);
        if (Node->FImageData)
            Node->FImageData->SetDensity(FDensity);
        // Reset on each attempt, so calls that returned nullptr leave nothing behind: after two
        // failures and one success the count is 1.
        Node->FDataCount = 0;
    }
    ++Node->FDataCount;
    return Node->FImageData;
}

// The last release frees the surface only; the image keeps its decoded segments, so the next
// GetImageData builds a new surface on them.
void TRK8Library::ReleaseImageData(TImageNode* Node) {
    if (!Node || !Node->FImageData)
        return;
    if (Node->FDataCount > 0)
        --Node->FDataCount;
    if (Node->FDataCount > 0)
        return;
    Node->FImage->FreeImageData(Node->FImageData);
    Node->FImageData = nullptr;
}

void TRK8Library::TPaletteFree::operator()(TPalette* Palette) const {
    DeleteObject(Palette);
}

TPalette* TRK8Library::GetHPal() {
    // Built with the file's colours at Open.
    if (!FHPal)
        throw RK8Exception("GetHPal: global palette unavailable");
    return FHPal.get();
}

// Starts from the system palette and replaces the middle with the file's colours, leaving half of
// the reserved entries at each end. With 20 static colours half is 10 and the file fills 10 to
// 245; without static colours half is 1 and it fills 1 to 254. At the upper clamp of 128 the loop
// does not run and the file supplies nothing.
TRK8Library::TPaletteOwner TRK8Library::MakeHPal(const std::array<TRK8PaletteEntry, 256>& Colours) {
    const TDisplayInfo& display = CurrentDisplay();
    const bool staticColours = display.StaticColours;
    TPaletteEntries entries = display.SystemPalette;
    const int32_t reserved = staticColours ? display.NumColors : 2;
    const int32_t half = std::clamp(reserved / 2, 0, 128);
    for (int32_t i = half; i <= 255 - half; ++i) {
        const TRK8PaletteEntry& colour = Colours[i];
        // PC_NOCOLLAPSE asks for a system palette slot of its own instead of a match with an equal
        // colour already there. The file stores blue first, hence the reordering by field.
        entries[i] = TPaletteEntry{colour.Red, colour.Green, colour.Blue, PC_NOCOLLAPSE};
    }
    if (staticColours) {
        // The two ends keep the system colours copied above; only their flags are cleared.
        for (int32_t i = 0; i < half; ++i) {
            entries[i].Flags = 0;
            entries[255 - i].Flags = 0;
        }
    } else {
        // Without static colours the outermost entries are fixed to black and white, whatever the
        // file holds there.
        entries[0] = TPaletteEntry{0, 0, 0, 0};
        entries[255] = TPaletteEntry{255, 255, 255, 0};
    }
    TPaletteOwner palette(CreatePalette(entries.data(), 256));
    if (!palette)
        throw RK8Exception("GetHPal: CreatePalette failed");
    return palette;
}

void TRK8Library::PaintImage(TDeviceContext& DC, TImageNode* Node) {
    TBitmapInfo copy = RK8BitmapInfo;
    Node->FImage->Paint(DC, copy);
}

// PaintAt skips an image that is not ready, but LoadImage and CreateImage both return nodes whose
// images are ready.
void TRK8Library::PaintImageAt(TDeviceContext& DC, const TPoint& Point, TImageNode* Node) {
    TBitmapInfo copy = RK8BitmapInfo;
    Node->FImage->PaintAt(DC, DevicePoint(Point, FDensity), copy);
}

// Ref must already point at this library, so assign the pointer before registering it; otherwise
// the call does nothing.
void TRK8Library::AddReference(TRK8Library** Ref) {
    if (Ref && *Ref == this)
        FReferences.push_back(Ref);
}

// Call this before the pointer variable goes away, because the destructor writes through each
// registered address. One entry is erased per call, so a Ref added twice needs two removals; an
// unknown one is ignored.
void TRK8Library::RemoveReference(TRK8Library** Ref) {
    const auto found = std::find(FReferences.begin(), FReferences.end(), Ref);
    if (found != FReferences.end())
        FReferences.erase(found);
}
