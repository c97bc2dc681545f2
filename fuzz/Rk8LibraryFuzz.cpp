// Arbitrary bytes opened as an image library: every picture it lists is
// loaded, decoded and drawn the three ways the game draws pictures. Only
// the library's own errors are expected; anything else is a finding.

#include "imagelib/RK8Image.h"
#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"
#include "surfaces/RK8ImageData.h"
#include "surfaces/VelStd.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstring>
#include <memory>

// Pictures above this many bytes of lines are skipped, so one input cannot
// make the fuzzer spend its time in a few huge allocations.
constexpr uint32_t MaxImageBytes = 4u << 20;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // Read in place: the library only reads, and the bytes outlive it.
    auto Buffer = std::make_unique<QBuffer>();
    Buffer->setData(QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    TRK8Library Library;
    try {
        Library.Open(std::move(Buffer), "fuzz input");
    } catch (const RK8Exception&) {
        return 0;
    }
    QImage Screen(40, 30, QImage::Format_RGB32);
    TDeviceContext DC(Screen);
    DC.SelectPalette(Library.GetHPal(), false);
    // LoadImage also finds nodes made by CreateImage; a name longer than any
    // record name keeps the working surface out of the loop below.
    TImageNode* Work = Library.CreateImage("fuzz working surface", 40, 30);
    TRK8ImageData* WorkData = Library.GetImageData(Work);
    for (const auto& [Name, Offset] : Library.Directory()) {
        TRK8ImageHeader Header;
        std::memcpy(&Header, Data + Offset, sizeof Header); // Open checked it is there
        if (TRK8Image::ImageBytes(Header.Width, Header.Height) > MaxImageBytes)
            continue;
        TImageNode* Node = nullptr;
        try {
            Node = Library.LoadImage(Name);
            Library.PaintImageAt(DC, {-2, 3}, Node);
            if (TRK8ImageData* Picture = Library.GetImageData(Node)) {
                WorkData->DrawImage({-3, 5}, *Picture, Picture->GetBounds());
                Picture->Display(DC, {4, -1}, Picture->GetBounds());
            }
        } catch (const RK8Exception&) {
        }
        if (Node) {
            Library.ReleaseImageData(Node);
            Library.FreeImage(Node);
        }
    }
    Library.ReleaseImageData(Work);
    Library.FreeImage(Work);
    return 0;
}
