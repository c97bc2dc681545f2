#pragma once
// The whole view composed from the quantised pictures the way the game composes it:
// a game in progress on the left, the rules page on the right.

#include "art/Palette.h"

#include <QImage>

namespace art {

QImage RenderPreview(const Quantised& q);

} // namespace art
