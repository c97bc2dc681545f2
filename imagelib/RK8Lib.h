#pragma once
// The image library component: the one way the game reaches its pictures.
//
// It opens a library file, keeps a directory of its records by folded name,
// builds the display palette, and hands out pictures as TImageNodes that are
// read and decoded at their first LoadImage, shared by name and freed when
// the last user gives them back. A node's surface is likewise built at the
// first GetImageData and shared. Like any component, the library is freed by
// its parent. Client fields registered with AddReference are set to nullptr
// when the library goes, so that clients freed later do not call into it.

#include "imagelib/RK8FileFormat.h"
#include "imagelib/RK8ImageList.h"
#include "platform/BitmapInfo.h"
#include "platform/Rect.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QIODevice;
class TDeviceContext;
class TPalette;
class TRK8ImageData;

// The bitmap header every surface refers to: 8 bits per pixel and a colour
// table of palette indices 0..255.
extern TBitmapInfo RK8BitmapInfo;

class TRK8Library : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)

public:
    explicit TRK8Library(QObject* Owner = nullptr);
    ~TRK8Library() override;

    QString FileName() const { return FFileName; }
    // Only records the name; Open opens a file.
    void SetFileName(const QString& Name) { FFileName = Name; }

    // Opens the library file Name and reads its directory. Any failure leaves
    // the library closed and is passed on.
    void Open(const QString& Name);
    // The same for any readable random-access device, read from its start.
    // The library takes it over and opens it for reading unless it is open
    // already; Name is what FileName reports and errors name.
    void Open(std::unique_ptr<QIODevice> Device, const QString& Name);
    // Closes the file and frees every node; nodes handed out are gone.
    void Close();
    bool IsOpen() const { return FStream != nullptr; }

    // The node of the named picture (names fold A-Z to lower case), loading
    // it at first use. Raises 'Image "Name" does not exist' for a name that
    // is neither in the directory nor among the nodes.
    TImageNode* LoadImage(const std::string& Name);
    // Gives a node back; the last FreeImage frees it. nullptr is ignored.
    void FreeImage(TImageNode* Node);
    // The density of the file's pictures (see platform/Density.h): their
    // surfaces take view pixels, CreateImage's sizes are view pixels and
    // PaintImageAt's point too. 1 unless set; set it before the first surface.
    uint8_t Density() const { return FDensity; }
    void SetDensity(uint8_t Density);
    // A new blank ready picture of undefined contents, use count 0, not
    // looked up anywhere: its first FreeImage frees it.
    TImageNode* CreateImage(const std::string& Name, uint16_t Width, uint16_t Height);
    // The node's surface, built at the first call; nullptr when it cannot be
    // built (the count is raised all the same, so balance every call).
    TRK8ImageData* GetImageData(TImageNode* Node);
    void ReleaseImageData(TImageNode* Node);

    bool ImageExists(const std::string& Name) const { return ImageOffset(Name) > 0; }
    // File offset of the named record, 0 when absent.
    uint32_t ImageOffset(const std::string& Name) const;
    // Raises unless ImageExists(Name) equals MustExist.
    void CheckImage(const std::string& Name, bool MustExist) const;
    // The named record's header, read from the open file and validated as
    // Open validates it, without loading the picture. Raises as LoadImage
    // does for a name not in the directory; the file's position is kept.
    TRK8ImageHeader ImageHeader(const std::string& Name) const;

    // The display palette, built once per opened file: the display's static
    // colours at both ends, the file's colours between them. The library
    // owns it.
    TPalette* GetHPal();
    static void ValidateRK8FileHeader(const TRK8FileHeader& Header) {
        ::ValidateRK8FileHeader(Header);
    }

    // Draw the node's picture onto DC at (0, 0) or Point; select GetHPal into
    // DC first.
    void PaintImage(TDeviceContext& DC, TImageNode* Node);
    void PaintImageAt(TDeviceContext& DC, const TPoint& Point, TImageNode* Node);

    // Registers a client field that refers to this library (only when it
    // does); it is set to nullptr when the library is destroyed.
    void AddReference(TRK8Library** Ref);
    // Forgets the first registration of Ref, if any.
    void RemoveReference(TRK8Library** Ref);

    // The palette as read from the file, nullptr while closed.
    const std::array<TRK8PaletteEntry, 256>* Palette() const { return FPalette.get(); }
    const TImageList& Images() const { return FImages; }
    // Folded names in order, with their record offsets.
    const std::map<std::string, uint32_t>& Directory() const { return *FDirectory; }

private:
    struct TPaletteFree {
        void operator()(TPalette* Palette) const;
    };
    using TPaletteOwner = std::unique_ptr<TPalette, TPaletteFree>;

    // The display palette for the file's colours.
    static TPaletteOwner MakeHPal(const std::array<TRK8PaletteEntry, 256>& Colours);
    // Folded names and offsets of the records in Stream, whose size is Size.
    static std::map<std::string, uint32_t> ReadDirectory(QIODevice& Stream, uint32_t Size);

    QString FFileName;
    uint8_t FDensity = 1;
    TImageList FImages;
    std::unique_ptr<std::array<TRK8PaletteEntry, 256>> FPalette;
    TPaletteOwner FHPal;
    std::unique_ptr<std::map<std::string, uint32_t>> FDirectory;
    std::unique_ptr<QIODevice> FStream;
    uint32_t FFileSize = 0;
    std::vector<TRK8Library**> FReferences;
};
