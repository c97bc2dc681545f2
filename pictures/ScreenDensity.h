#pragma once
// The picture library for the screen the window opens on: the one drawn at the
// density the screen's device pixel ratio asks for (platform/Density.h), or
// cbg.rk8 at 1x where that library is not installed.

#include <cstdint>
#include <string>

struct TLibraryChoice {
    std::string File;
    int32_t Density = 1;
};

// The library file name of a density: "cbg.rk8", "cbg@2x.rk8", "cbg@3x.rk8".
std::string LibraryFileName(int32_t Density);

// Folder ends with a slash, as the program folder does.
TLibraryChoice LibraryForScreen(const std::string& Folder, double DevicePixelRatio);
