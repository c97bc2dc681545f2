// The pictures for the desktop: the icon at every size, and the two hand cursors,
// whose hot spot must be the very tip of the pointing finger.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

TEST(ArtDesktop, IconsHaveTheirSizes) {
    for (int size : {48, 64, 128, 256}) {
        const QImage icon(QString("%1/icons/cubango-%2.png").arg(CBG_ART_DIR).arg(size));
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.size(), QSize(size, size));
    }
}

TEST(ArtDesktop, CursorHotSpotsAreTheFingertips) {
    struct Cursor {
        const char* file;
        int x, y;
    };
    for (const Cursor& c : {Cursor{"hand3000.png", 13, 7}, Cursor{"hand3001.png", 12, 5}}) {
        SCOPED_TRACE(c.file);
        const QImage image = QImage(QString("%1/cursors/%2").arg(CBG_ART_DIR, c.file))
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the cursor needs a transparent surround";
        EXPECT_GT(qAlpha(image.pixel(c.x, c.y)), 128);
        // Nothing of the finger reaches above the hot spot, and the tip is one pixel wide
        // there, so the click lands where the finger points.
        for (int y = 0; y < c.y; ++y)
            for (int x = c.x - 4; x <= c.x + 4; ++x)
                EXPECT_LE(qAlpha(image.pixel(x, y)), 128) << x << "," << y;
        EXPECT_LE(qAlpha(image.pixel(c.x - 2, c.y)), 128);
        EXPECT_LE(qAlpha(image.pixel(c.x + 2, c.y)), 128);
    }
}

} // namespace
