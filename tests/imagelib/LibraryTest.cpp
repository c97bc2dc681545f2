// The library component: opening, the directory, shared and counted
// pictures and surfaces, the display palette and client references.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"
#include "platform/DisplayInfo.h"
#include "platform/Palette.h"
#include "surfaces/RK8ImageData.h"
#include "tests/imagelib/RK8TestFiles.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>

#include <gtest/gtest.h>

namespace {

// Each test gets a closed library of its own. Nodes a test does not free go with the library.
struct LibraryFixture : testing::Test {
    // Opens a library of the given records.
    void OpenWith(const std::vector<TTestRecord>& Records) {
        // The device is handed over to the library; the name is only a label, as nothing is read
        // from disk.
        Library.Open(MemoryDevice(LibraryBytes(Records)), "lib.rk8");
    }
    TRK8Library Library;
};

// Setting the property stores a name without opening anything. Open then replaces it, and Close
// clears it.
TEST_F(LibraryFixture, FileNameIsAPublishedProperty) {
    Library.setProperty("FileName", "elsewhere.rk8");
    EXPECT_EQ(Library.FileName(), "elsewhere.rk8");
    EXPECT_FALSE(Library.IsOpen());
    OpenWith({});
    EXPECT_TRUE(Library.property("FileName").toString().endsWith("lib.rk8"));
    Library.Close();
    EXPECT_TRUE(Library.FileName().isEmpty());
}

TEST_F(LibraryFixture, EmptyLibraryHasNoImages) {
    OpenWith({});
    EXPECT_TRUE(Library.IsOpen());
    EXPECT_TRUE(Library.Directory().empty());
    EXPECT_FALSE(Library.ImageExists("tile"));
    EXPECT_RK8_ERROR(Library.LoadImage("tile"), "Image \"tile\" does not exist");
}

// Names are compared in lower case, both those stored and those asked for, but messages keep the
// caller's spelling.
TEST_F(LibraryFixture, NamesFoldToLowerCase) {
    OpenWith(
        {ReadyRecord("Title", 4, 1), ReadyRecord("EightChr", 4, 1), ReadyRecord("Ab_Z[9", 4, 1)});
    for (const char* name : {"title", "TITLE", "Title"})
        EXPECT_TRUE(Library.ImageExists(name)) << name;
    EXPECT_TRUE(Library.ImageExists("eightchr"));
    EXPECT_FALSE(Library.ImageExists("eightchrs")); // longer than any stored name
    // '[' comes right after 'Z' in ASCII. Folding by setting bit 0x20 on every character would
    // turn it into '{', so the range has to be checked.
    EXPECT_TRUE(Library.ImageExists("ab_z[9"));     // only A to Z fold
    // Offsets count from the start of the file, where the file header lies, so 0 can stand for a
    // name that is not there.
    EXPECT_EQ(Library.ImageOffset("title"), 1030u);
    EXPECT_EQ(Library.ImageOffset("nothing"), 0u);
    // The caller's spelling goes into the message.
    EXPECT_RK8_ERROR(Library.CheckImage("TiTle", false), "Image name \"TiTle\" is already in use");
    // With false, CheckImage demands that the name is free, so an unknown name passes.
    EXPECT_NO_THROW(Library.CheckImage("Other", false));
}

// ImageHeader reads the record anew on each call, so it sees changes made to the file after the
// open. It must put the file position back, even when validation throws.
TEST_F(LibraryFixture, ImageHeaderIsReadFromTheOpenFileAndValidated) {
    auto device =
        MemoryDevice(LibraryBytes({ReadyRecord("tile", 4, 1), ReadyRecord("Title", 6, 2)}));
    // Taken before the move, because the library owns the device afterwards. The pointer must not
    // be used once the library is closed.
    auto* buffer = static_cast<QBuffer*>(device.get());
    Library.Open(std::move(device), "lib.rk8");
    const TRK8ImageHeader title = Library.ImageHeader("TITLE");
    // Safe to read as a C string only because "Title" is shorter than the eight-byte field and so
    // ends in a zero.
    EXPECT_EQ(std::string(title.Name), "Title");
    EXPECT_EQ(title.Width, 6);
    EXPECT_EQ(title.Height, 2);
    EXPECT_RK8_ERROR(Library.ImageHeader("nothing"), "Image \"nothing\" does not exist");

    // A later load must not find the file moved.
    ASSERT_TRUE(buffer->seek(7));
    Library.ImageHeader("tile");
    EXPECT_EQ(buffer->pos(), 7);

    // A header spoilt since the open is refused, not handed out.
    const qsizetype version =
        static_cast<qsizetype>(Library.ImageOffset("tile") + offsetof(TRK8ImageHeader, Version));
    // buffer() returns the array itself, so this write changes what the library reads next.
    buffer->buffer()[version] = 9;
    EXPECT_RK8_ERROR(Library.ImageHeader("tile"), "Invalid RK8 image header");
    EXPECT_EQ(buffer->pos(), 7);

    Library.Close();
    EXPECT_RK8_ERROR(Library.ImageHeader("title"), "Image \"title\" does not exist");
}

TEST_F(LibraryFixture, LaterRecordOfTheSameNameWins) {
    // Both names fold to "tile", so the directory has one entry. The single-pixel values 1 and 2
    // tell which record it leads to.
    OpenWith({ReadyRecord("tile", 4, 1, [](int, int) { return 1; }),
              ReadyRecord("TILE", 4, 1, [](int, int) { return 2; })});
    EXPECT_EQ(Library.Directory().size(), 1u);
    TImageNode* node = Library.LoadImage("Tile");
    TRK8ImageData* data = Library.GetImageData(node);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixel(TPoint{0, 0}), 2);
}

// A second load of the same name, in any case, returns the same node and raises its use count.
// Each load needs its own FreeImage, and the node goes when the count reaches 0.
TEST_F(LibraryFixture, LoadImageSharesOneNodeByName) {
    OpenWith({ReadyRecord("tile", 4, 1)});
    TImageNode* first = Library.LoadImage("Tile");
    TImageNode* second = Library.LoadImage("tile");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->FUseCount, 2);
    EXPECT_EQ(first->FName, "tile");
    EXPECT_EQ(first->FImage->State(), isReady);
    Library.FreeImage(first);
    EXPECT_TRUE(Library.Images().Contains(first));
    EXPECT_EQ(first->FUseCount, 1);
    Library.FreeImage(first);
    // The list head is checked because first points to a freed node by now.
    EXPECT_EQ(Library.Images().FFirst, nullptr);
    Library.FreeImage(nullptr);
}

// CreateImage makes a node with use count 0, and FreeImage removes such a node at once. LoadImage
// adds to the count, also for a created picture.
TEST_F(LibraryFixture, CreatedImagesAreFoundFirstAndFreedAtOnce) {
    OpenWith({ReadyRecord("tile", 4, 1)});
    TImageNode* loaded = Library.LoadImage("tile");
    TImageNode* made = Library.CreateImage("TILE", 10, 5);
    EXPECT_EQ(made->FUseCount, 0);
    EXPECT_EQ(made->FName, "tile");
    EXPECT_EQ(made->FImage->State(), isReady);
    // The folded name is kept in the node; the picture's own header gets an empty one.
    EXPECT_EQ(std::string(made->FImage->FHeader.Name, 8), std::string(8, '\0'));
    // For a name in the directory LoadImage returns the node loaded from the file, although a
    // created one has the same name.
    EXPECT_EQ(Library.LoadImage("tile"), loaded);
    EXPECT_EQ(loaded->FUseCount, 2);

    TImageNode* work = Library.CreateImage("_WORK_", 592, 413);
    EXPECT_EQ(Library.LoadImage("_work_"), work); // not in the directory
    Library.FreeImage(work);                      // use count 1 -> 0
    TImageNode* blank = Library.CreateImage("blank", 3, 3);
    Library.FreeImage(blank);
    // The node is gone, so its pointer may only be compared, not followed.
    EXPECT_FALSE(Library.Images().Contains(blank));
    EXPECT_TRUE(Library.Images().Contains(made));
}

// A node builds its surface on the first GetImageData and hands out the same one after that.
// FDataCount goes 1, 2, 1, 0, and the surface is freed at 0, independently of the node's use
// count.
TEST_F(LibraryFixture, SurfaceIsSharedAndCounted) {
    OpenWith({ReadyRecord("tile", 4, 1)});
    TImageNode* node = Library.LoadImage("tile");
    Library.ReleaseImageData(node); // no surface: nothing happens
    TRK8ImageData* first = Library.GetImageData(node);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FBitmapInfo, &RK8BitmapInfo);
    EXPECT_EQ(Library.GetImageData(node), first);
    EXPECT_EQ(node->FDataCount, 2);
    Library.ReleaseImageData(node);
    EXPECT_EQ(node->FImageData, first);
    Library.ReleaseImageData(node);
    EXPECT_EQ(node->FImageData, nullptr);
    EXPECT_EQ(node->FDataCount, 0);
    // Freeing the node frees a surface it still has.
    Library.GetImageData(node);
    Library.FreeImage(node);
}

TEST_F(LibraryFixture, SurfaceThatCannotBeBuiltIsNoneButCounted) {
    OpenWith({EncodedRecord("bad", 4, 2, TTestSegment{9, 8, 0, {6, 1, 7}})});
    // Decoding at load succeeds: code 7 in line 1 is fine.
    TImageNode* node = Library.LoadImage("bad");
    ASSERT_NE(Library.GetImageData(node), nullptr);
    Library.ReleaseImageData(node);

    TImageNode* blank = Library.CreateImage("x", 4, 4);
    blank->FImage->FreeSegments(); // an image without bands cannot give a surface
    EXPECT_EQ(Library.GetImageData(blank), nullptr);
    // The get is counted although it returned null, so a caller that makes one release for each
    // get keeps the count even.
    EXPECT_EQ(blank->FDataCount, 1);
    EXPECT_EQ(Library.GetImageData(nullptr), nullptr);
}

// Code 7 in the first line makes decoding fail after the node has been made. The node must leave
// the list and its blocks must be freed, and the library must still be able to load other
// pictures.
TEST_F(LibraryFixture, FailedLoadFreesTheHalfMadeNode) {
    OpenWith({EncodedRecord("bad", 4, 1, TTestSegment{9, 8, 0, {7}}), ReadyRecord("ok", 4, 1)});
    // Taken after the open, so only what the failed load leaves behind can change it.
    const std::size_t blocks = MemBlocksInUse();
    EXPECT_RK8_ERROR(Library.LoadImage("bad"), "Decode: invalid line code");
    EXPECT_EQ(Library.Images().FFirst, nullptr);
    EXPECT_EQ(MemBlocksInUse(), blocks);
    EXPECT_NE(Library.LoadImage("ok"), nullptr);
}

// Close frees nodes whatever their use count, so pointers from LoadImage are dead afterwards.
// Palette then returns null, while GetHPal throws.
TEST_F(LibraryFixture, CloseForgetsEverything) {
    OpenWith({ReadyRecord("tile", 4, 1)});
    Library.LoadImage("tile");
    Library.Close();
    EXPECT_FALSE(Library.IsOpen());
    EXPECT_EQ(Library.Images().FFirst, nullptr);
    EXPECT_EQ(Library.Palette(), nullptr);
    EXPECT_RK8_ERROR(Library.LoadImage("tile"), "Image \"tile\" does not exist");
    EXPECT_RK8_ERROR(Library.GetHPal(), "GetHPal: global palette unavailable");
}

// A failed open does not bring back the library that was open before: its name and directory are
// gone as well.
TEST_F(LibraryFixture, OpenOfAMissingFileLeavesItClosed) {
    OpenWith({ReadyRecord("tile", 4, 1)});
    // A fresh empty folder makes sure that the file does not exist.
    const QTemporaryDir folder;
    EXPECT_THROW(Library.Open(folder.filePath("missing.rk8")), RK8Exception);
    EXPECT_FALSE(Library.IsOpen());
    EXPECT_TRUE(Library.FileName().isEmpty());
    EXPECT_FALSE(Library.ImageExists("tile"));
}

// A pipe-like device: records cannot be reached by their offsets.
class TSequentialBuffer : public QBuffer {
public:
    bool isSequential() const override { return true; }
};

TEST_F(LibraryFixture, OpensAnyReadableRandomAccessDeviceFromItsStart) {
    const TBytes bytes = LibraryBytes({ReadyRecord("tile", 4, 1)});
    auto midway = MemoryDevice(bytes);
    ASSERT_TRUE(midway->open(QIODevice::ReadOnly));
    // Open must go back to the start itself, or it would look for the file header at byte 100.
    ASSERT_TRUE(midway->seek(100));
    Library.Open(std::move(midway), "midway");
    EXPECT_TRUE(Library.ImageExists("tile"));
    EXPECT_EQ(Library.FileName(), "midway");

    auto writeOnly = MemoryDevice(bytes);
    ASSERT_TRUE(writeOnly->open(QIODevice::WriteOnly));
    auto sequential = std::make_unique<TSequentialBuffer>();
    sequential->setData(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<qsizetype>(bytes.size())));
    // The devices can be moved but not copied, so the loop below takes each case by reference and
    // moves its device into Open.
    struct {
        const char* Name;
        std::unique_ptr<QIODevice> Device;
    } refused[] = {{"write-only", std::move(writeOnly)}, {"sequential", std::move(sequential)}};
    for (auto& c : refused) {
        SCOPED_TRACE(c.Name);
        // A good library is opened before each case, so the checks after the refusal show that the
        // old directory was dropped too.
        OpenWith({ReadyRecord("tile", 4, 1)});
        EXPECT_RK8_ERROR(Library.Open(std::move(c.Device), c.Name),
                         ("Cannot open file \"" + std::string(c.Name) +
                          "\": not a readable random-access device")
                             .c_str());
        EXPECT_FALSE(Library.IsOpen());
        EXPECT_FALSE(Library.ImageExists("tile"));
    }
}

// All records are checked during the open, not when they are loaded. The good record comes first,
// so its entry must be thrown away when the second one fails.
TEST_F(LibraryFixture, BadRecordAnywhereFailsTheOpen) {
    TTestRecord bad = ReadyRecord("bad", 4, 1);
    bad.Version = 2;
    EXPECT_RK8_ERROR(OpenWith({ReadyRecord("fine", 4, 1), bad}), "Invalid RK8 image header");
    EXPECT_FALSE(Library.IsOpen());
    EXPECT_FALSE(Library.ImageExists("fine"));
}

TEST_F(LibraryFixture, HeaderReservedByteIsNotChecked) {
    TBytes bytes = LibraryBytes({ReadyRecord("tile", 4, 1)});
    // Byte 3 follows the two magic letters and the bits per pixel.
    bytes[3] = 0xFF;
    Library.Open(MemoryDevice(bytes), "r.rk8");
    EXPECT_TRUE(Library.ImageExists("tile"));
}

// The ends of the palette follow the display and the middle comes from the file. With Half 1 the
// file keeps entries 1 to 254, with Half 10 only 10 to 245. File entries carry PC_NOCOLLAPSE,
// which stops the system from merging them with colours it already has; the end entries have no
// flags.
TEST_F(LibraryFixture, PaletteKeepsTheFileColoursBetweenTheDisplaysOwn) {
    struct TCase {
        TDisplayInfo Display;
        int Half; // system colours at each end
    };
    for (const TCase& c : {TCase{TrueColourDisplay(), 1}, TCase{StaticColourDisplay(), 10}}) {
        SCOPED_TRACE(c.Half);
        // Must be in place before the library is opened and its palette requested, as the palette
        // depends on the display.
        TDisplayOverride display(c.Display);
        OpenWith({});
        TPalette* palette = Library.GetHPal();
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(Library.GetHPal(), palette);
        ASSERT_EQ(palette->Count(), 256);
        const TPaletteEntries& e = palette->Entries();
        // For i = 10 the expected colour is red 0x0A ^ 0x55 = 95, green 245 and blue 10.
        for (int i = c.Half; i <= 255 - c.Half; ++i) {
            // The fixture's file colour i: blue i, green 255 - i, red i ^ 0x55.
            ASSERT_EQ(e[i], (TPaletteEntry{uint8_t(i ^ 0x55), uint8_t(255 - i), uint8_t(i),
                                           PC_NOCOLLAPSE}))
                << i;
        }
        if (c.Half == 1) {
            EXPECT_EQ(e[0], (TPaletteEntry{0, 0, 0, 0}));
            EXPECT_EQ(e[255], (TPaletteEntry{255, 255, 255, 0}));
        } else {
            const TPaletteEntries& system = c.Display.SystemPalette;
            for (int i = 0; i < 10; ++i) {
                EXPECT_EQ(e[i], (TPaletteEntry{system[i].Red, system[i].Green, system[i].Blue, 0}));
                EXPECT_EQ(e[255 - i], (TPaletteEntry{system[255 - i].Red, system[255 - i].Green,
                                                     system[255 - i].Blue, 0}));
            }
        }
        // Drops the palette, so the next case builds one for its own display.
        Library.Close();
    }
}

// Painting writes band sizes into the bitmap header it is given, so the library must use a copy
// and leave the shared RK8BitmapInfo alone.
TEST_F(LibraryFixture, PaintImageDrawsThroughAPrivateHeader) {
    OpenWith({ReadyRecord("pic", 5, 3, [](int x, int y) { return uint8_t(10 * y + x); })});
    TImageNode* node = Library.LoadImage("pic");
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(0xFF000000);
    TDeviceContext dc(target);
    dc.SelectPalette(Library.GetHPal(), false);
    Library.PaintImage(dc, node);
    Library.PaintImageAt(dc, TPoint{10, 10}, node);
    // Deselected while the palette still exists, since it belongs to the library.
    dc.SelectPalette(nullptr, false);
    const TPaletteEntries& e = Library.GetHPal()->Entries();
    const auto colour = [&](int index) {
        return qRgb(e[index].Red, e[index].Green, e[index].Blue);
    };
    // Pixel (4, 2) has the value 10 * 2 + 4 = 24.
    EXPECT_EQ(target.pixel(4, 2), colour(24));
    // Drawn at (10, 10), target pixel (11, 10) is picture pixel (1, 0), with the value 1.
    EXPECT_EQ(target.pixel(11, 10), colour(1));
    EXPECT_EQ(target.pixel(14, 12), colour(24));
    EXPECT_EQ(RK8BitmapInfo.Header.Width, 0); // the shared header is untouched
    EXPECT_EQ(RK8BitmapInfo.Header.Height, 0);
}

TEST(Library, SharedBitmapHeaderIndexesThePalette) {
    // The 40-byte header is followed by 256 colour entries of 2 bytes each: 40 + 512. The entries
    // are palette indices, not colours, and each is its own number, so a pixel value selects the
    // palette entry of the same number.
    EXPECT_EQ(sizeof RK8BitmapInfo, 552u);
    EXPECT_EQ(RK8BitmapInfo.Header.Size, 40u);
    EXPECT_EQ(RK8BitmapInfo.Header.Planes, 1);
    EXPECT_EQ(RK8BitmapInfo.Header.BitCount, 8);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(RK8BitmapInfo.Colours[i], i);
}

// A client that keeps a registered reference to the library and gives its
// node back when it goes, as the controls do.
struct TClient {
    TRK8Library* Library = nullptr;
    TImageNode* Node = nullptr;
    // Gives the node back only while the library is there. This relies on the library setting a
    // registered field to null when it goes.
    ~TClient() {
        if (Library)
            Library->FreeImage(Node);
    }
};

// The library keeps the addresses of client fields and clears them when it is destroyed. Clients
// that go later then skip FreeImage instead of calling into a deleted object.
TEST(Library, DestructionClearsRegisteredFieldsBeforeFreeingNodes) {
    TClient early, late, unregistered;
    auto* library = new TRK8Library;
    library->Open(MemoryDevice(LibraryBytes({ReadyRecord("a", 4, 1)})), "l.rk8");
    for (TClient* c : {&early, &late}) {
        // Set before AddReference, which ignores a field that does not point to this library.
        c->Library = library;
        c->Node = library->LoadImage("a");
        library->AddReference(&c->Library);
    }
    library->AddReference(&late.Library); // twice is allowed
    // Takes back one of the two registrations; the field must still be cleared at the end.
    library->RemoveReference(&late.Library);
    TRK8Library* other = nullptr;
    library->AddReference(&other); // not referring to this library: ignored
    unregistered.Library = library;
    library->RemoveReference(&unregistered.Library); // never added: nothing happens
    delete library;
    EXPECT_EQ(early.Library, nullptr);
    EXPECT_EQ(late.Library, nullptr);
    unregistered.Library = nullptr; // it would have called into a freed library
}

// Deleting the parent QObject deletes the library as its child, and the registered field is
// cleared on that path as well.
TEST(Library, ParentFreesTheLibrary) {
    auto* owner = new QObject;
    TRK8Library* field = new TRK8Library(owner);
    field->AddReference(&field);
    delete owner;
    EXPECT_EQ(field, nullptr);
}

} // namespace
