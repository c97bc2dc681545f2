#pragma once
// The game's emblem (a block of four tiles), the title, and the desktop icons.

#include "art/ArtPicture.h"

#include <QImage>
#include <QPainter>

namespace art {

constexpr int EmblemSize = 68;

// The emblem drawn to fill a square of `size` pixels (68 is one block of the board).
QImage EmblemImage(int size);

ArtPicture MakeAbout(); // "about"
ArtPicture MakeTitle(); // "title", drawn onto the panel by the game
constexpr int TitleWidth = 82;
constexpr int TitleHeight = 121;

} // namespace art
