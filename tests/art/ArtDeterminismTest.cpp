// The same generator and fonts give the same library, byte for byte: two runs into
// fresh folders, each packed, must agree in every file, at 1x and at 2x.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs one tool to its end; a timeout of 120 seconds, a crash or a nonzero exit code fails the
// test. The assertions leave only this function, so the caller goes on to its next step.
void RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // One OpenMP thread keeps the order of parallel work from influencing the bytes.
    env.insert("OMP_NUM_THREADS", "1");
    p.setProcessEnvironment(env);
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    // Checked first, because the exit code means nothing after a crash.
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    // An unreadable file gives empty contents. The caller rejects those for the first run, and a
    // file missing from the second run then differs from the first.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ArtGenerator, TwoRunsGiveTheSameBytes) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    for (QTemporaryDir* dir : {&first, &second}) {
        RunTool(CBG_ARTGEN_PATH, {dir->path(), "--preview", dir->filePath("preview.png")});
        // Packing reads the recipe that the generator has just written, so the order of the steps
        // matters.
        RunTool(RK8TOOL_PATH,
                {"pack", dir->filePath("cbg.recipe"), dir->filePath("cbg.rk8"), "--form", "auto"});
        RunTool(CBG_ARTGEN_PATH, {dir->filePath("2x"), "--density", "2"});
        RunTool(RK8TOOL_PATH, {"pack", dir->filePath("2x/cbg.recipe"),
                               dir->filePath("2x/cbg@2x.rk8"), "--form", "auto"});
    }
    int compared = 0;
    QDirIterator it(first.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(first.path()).relativeFilePath(path);
        const QByteArray a = Contents(path), b = Contents(second.filePath(relative));
        EXPECT_FALSE(a.isEmpty()) << relative.toStdString();
        EXPECT_TRUE(a == b) << relative.toStdString() << " differs between runs";
        ++compared;
    }
    // Guards against passing without having compared anything, as an empty folder would skip the
    // loop.
    EXPECT_GT(compared, 50); // pictures, recipes, libraries, icons, cursors, preview
}

// Only the densities the game opens libraries for are drawn.
TEST(ArtGenerator, RefusesADensityWithoutALibrary) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Just below the range, just above it, and not a number.
    for (const char* density : {"0", "4", "two"}) {
        SCOPED_TRACE(density);
        QProcess p;
        p.start(CBG_ARTGEN_PATH, {dir.path(), "--density", density});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 1);
        // The leading newline requires the message to stand on a line of its own after earlier
        // output.
        EXPECT_TRUE(p.readAllStandardError().endsWith("\ncbg_artgen: density must be 1, 2 or 3\n"));
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing written";
    }
}

} // namespace
