/*
 * Ties a control's pictures to its library and image name: a change of either releases what is
 * held, loads again and shows the result through the virtual methods of the control.
 */
#include "controls/LibraryPictures.h"

#include "imagelib/RK8Lib.h"

void TLibraryPictures::SetImageLibrary(TRK8Library* Library) {
    // The pictures go back while FLibrary still names the library they came from; after Set it
    // would be the new one.
    if (FLibrary)
        ReleaseImages();
    FLibrary.Set(Library);
    if (Library)
        ReloadImages();
}

TRK8Library* TLibraryPictures::GetImageLibrary() {
    if (!FLibrary)
        SetImageLibrary(FClassWide);
    return FLibrary;
}

void TLibraryPictures::SetImageName(const QString& Name) {
    FImageName = Name;
    ReloadImages();
}

void TLibraryPictures::ReloadImages() {
    ReleaseImages();
    const std::string name = FImageName.toStdString();
    if (!FLibrary || !FLibrary->ImageExists(name))
        return;
    try {
        LoadImages(*FLibrary, name);
    } catch (...) {
        ReleaseImages();
        throw;
    }
    ShowImages();
}

bool TLibraryPictures::LoadImagesIfNeeded() {
    // Without a library whatever was held went with it: never use it.
    if (!GetImageLibrary()) {
        ReleaseImages();
        return false;
    }
    if (!GetImageData())
        ReloadImages();
    return GetImageData() != nullptr;
}
