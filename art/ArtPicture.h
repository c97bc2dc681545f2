#pragma once
// One picture of the library as the generator draws it, before the shared palette exists.

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace art {

struct ArtPicture {
    QString name;
    // Premultiplied or plain ARGB32; every pixel with alpha below 128 becomes the
    // transparent index, all others count as opaque.
    QImage image;
    // Pixels in these rectangles are mapped to their nearest palette colour without
    // dithering: flat areas the game fills with a single index, and the font.
    std::vector<QRect> exact;
    bool transparent = false;
    // How strongly the picture's colours pull on the shared palette.
    int weight = 1;
};

using ArtSet = std::vector<ArtPicture>;

} // namespace art
