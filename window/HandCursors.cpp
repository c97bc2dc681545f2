#include "window/HandCursors.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace {

// A pointing hand, fingertip at column 7 of the first row: X outline,
// . filling, blank transparent.
const char* const Hand[] = {
    "      XX",          "     X..X",         "     X..X",         "     X..X",
    "     X..XXX",       "     X..X..XXX",    "     X..X..X..XX",  "  XX X..X..X..X.X",
    " X..XX........X.X", " X...X..........X", "  X.............X", "  X.............X",
    "   X............X", "   X...........X",  "    X..........X",  "    X.........X",
    "     X........X",   "     X........X",   "     XXXXXXXXXX",
};

QImage DrawHand(int DX, int DY) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = DY;
    for (const char* row : Hand) {
        for (int x = 0; row[x]; ++x) {
            if (row[x] == 'X')
                image.setPixel(DX + x, y, qRgb(0, 0, 0));
            else if (row[x] == '.')
                image.setPixel(DX + x, y, qRgb(255, 255, 255));
        }
        ++y;
    }
    return image;
}

} // namespace

std::optional<QCursor> LoadHandCursor(int Id) {
    int hotX = 0;
    int hotY = 0;
    switch (Id) {
    case 3000:
        hotX = 13;
        hotY = 7;
        break;
    case 3001:
        hotX = 12;
        hotY = 5;
        break;
    default:
        return std::nullopt;
    }
    // The resources live in a static library: make sure they are linked in.
    Q_INIT_RESOURCE(GameWindow);
    // A picture in the resources wins; otherwise the hand is drawn here.
    const QString file = QString(":/cursors/hand%1.png").arg(Id);
    QImage image;
    if (QFile::exists(file)) {
        // Read as what it is: a probe of every image format plug-in would
        // load them all, which the start needs for nothing else.
        QImageReader reader(file, "PNG");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
    }
    if (image.isNull())
        image = DrawHand(hotX - 7, hotY);
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}
