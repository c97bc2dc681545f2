#pragma once
// The shared 256-colour palette: twenty fixed display colours at both ends, the
// pictures' own colours at 10..245, found by libimagequant over all pictures at once.

#include "art/ArtPicture.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <vector>

namespace art {

constexpr int FirstPictureIndex = 10;
constexpr int LastPictureIndex = 245;
// Transparent pixels take the magenta of the fixed colours: no picture pixel uses it.
constexpr int TransparentIndex = 253;

// The twenty colours a 256-colour display keeps for itself, at 0..9 and 246..255.
const QList<QRgb>& StaticColours();

struct IndexedPicture {
    QString name;
    QImage image; // Format_Indexed8 with the whole 256-entry palette as its colour table
    bool transparent = false;
};

struct Quantised {
    QList<QRgb> palette; // 256 entries
    std::vector<IndexedPicture> pictures;
};

// `fixed` colours appear in the palette exactly (flat fills, the font's ramp).
Quantised Quantise(const ArtSet& set, const std::vector<QRgb>& fixed);

// The palette index holding exactly `colour` among the picture indices, or -1.
int IndexOf(const QList<QRgb>& palette, QRgb colour);

} // namespace art
