/*
 * Keeps the pointer and its registration with the library in step.
 */
#include "controls/LibraryReference.h"

#include "imagelib/RK8Lib.h"

void TLibraryReference::Set(TRK8Library* Library) {
    if (Library == FLibrary)
        return;
    if (FLibrary)
        FLibrary->RemoveReference(&FLibrary);
    FLibrary = Library;
    if (Library)
        Library->AddReference(&FLibrary);
}
