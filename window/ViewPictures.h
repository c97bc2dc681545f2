#pragma once
// TViewPictures: everything the main window's view draws from, made from
// one library at one density: the library, the pictures of the player's
// language over it, and the surfaces. The surfaces and the language's
// library belong to the library and go with it; the window takes the whole
// set in place of the one in use.

#include "imagelib/RK8Lib.h"
#include "pictures/LanguagePictures.h"
#include "window/ViewSurfaces.h"

#include <memory>

struct TViewPictures {
    std::unique_ptr<TRK8Library> Library;
    std::unique_ptr<TLanguagePictures> Language;
    TViewSurfaces Surfaces;
};
