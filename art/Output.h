#pragma once
// Writing the indexed pictures and the packer's recipe.

#include "art/Palette.h"

#include <QString>

namespace art {

// Writes DIR/png/NAME.png for every picture, DIR/png/palette.png, and DIR/cbg.recipe.
void WriteLibrarySources(const Quantised& q, const QString& dir);
// A language's pictures: DIR/png/CODE/NAME.png and DIR/cbg.CODE.recipe, with
// the palette of DIR/png/palette.png.
void WriteLanguageSources(const Quantised& q, const QString& dir, const QString& code);

} // namespace art
