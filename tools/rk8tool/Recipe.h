#pragma once
// The packer's recipe: which PNG files go into a library file, and the
// palette they share. The format is described in Recipe.cpp.

#include "imagelib/RK8Encoder.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

struct TRecipeImage {
    QString Name;
    QImage Picture; // Format_Indexed8
    bool Transparent = false;
    uint8_t TransparentIndex = 0;
    std::optional<TRK8Form> Form; // this picture's form, else the pack's
    int Line = 0;                 // recipe line, for messages
};

struct TRecipe {
    std::optional<QImage> PalettePicture; // from the palette line, if any
    std::vector<TRecipeImage> Images;     // in recipe order
};

// Reads and checks the recipe and every PNG it names. Raises
// std::runtime_error "<recipe>:<line>: <problem>" for the first fault found.
TRecipe ReadRecipe(const QString& Path);

// The form named auto, ready, plain, lines or runs; raises std::runtime_error
// "unknown form "<name>"" for any other name.
TRK8Form FormNamed(const QString& Name);
