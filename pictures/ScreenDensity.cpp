/*
 * Pairs a library file with the density it is drawn at, so that the two agree after a fallback
 * too.
 */
#include "pictures/ScreenDensity.h"

#include "platform/Density.h"

#include <QFileInfo>
#include <QString>

std::string LibraryFileName(int32_t Density) {
    return Density <= 1 ? "cbg.rk8" : "cbg@" + std::to_string(Density) + "x.rk8";
}

TLibraryChoice LibraryForScreen(const std::string& Folder, double DevicePixelRatio) {
    const int32_t density = DensityForRatio(DevicePixelRatio);
    const std::string dense = Folder + LibraryFileName(density);
    if (density > 1 && QFileInfo(QString::fromStdString(dense)).isFile())
        return {dense, density};
    // A missing 3x library leads straight here, even where a 2x one is installed.
    return {Folder + LibraryFileName(1), 1};
}
