// The way an artist replaces a picture: extract it from cbg.rk8, put it back in the
// generator's recipe, pack. Unchanged pictures must give back the very same file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

int Tool(const QStringList& args, QString* err = nullptr) {
    QProcess p;
    p.start(RK8TOOL_PATH, args);
    if (!p.waitForFinished(60000))
        return -1;
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ArtRepack, ExtractedPicturesPackBackToTheSameLibrary) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QDir art(CBG_ART_DIR);
    ASSERT_TRUE(QDir().mkpath(work.filePath("png")));
    ASSERT_TRUE(QFile::copy(art.filePath("cbg.recipe"), work.filePath("cbg.recipe")));
    for (const QString& png : QDir(art.filePath("png")).entryList({"*.png"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(art.filePath("png/" + png), work.filePath("png/" + png)));

    // An opaque picture and one with a transparent key, as the artist would get them.
    for (const char* name : {"panel", "title"}) {
        const QString png = work.filePath(QString("png/%1.png").arg(name));
        ASSERT_TRUE(QFile::remove(png));
        QString err;
        ASSERT_EQ(Tool({"extract", CBG_DATA_FILE, name, png}, &err), 0) << err.toStdString();
    }
    QString err;
    ASSERT_EQ(
        Tool({"pack", work.filePath("cbg.recipe"), work.filePath("cbg.rk8"), "--form", "auto"},
             &err),
        0)
        << err.toStdString();
    EXPECT_TRUE(Contents(work.filePath("cbg.rk8")) == Contents(CBG_DATA_FILE));
}

} // namespace
