// The generated sounds as a player's sound server gets them: each a short
// mono 48 kHz WAV file peaking at -3 dBFS with silent ends, slot 2's click
// a little higher than slot 1's, and the same bytes from every run.

#include "sound/EventSounds.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QString BuiltFolder = QString(CBG_BIN_DIR) + "/sounds";

struct TWave {
    int Channels = 0, Rate = 0, Bits = 0;
    std::vector<int16_t> Samples;
};

uint32_t Le(const QByteArray& B, int At, int Bytes) {
    uint32_t v = 0;
    for (int i = Bytes - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(B[At + i]);
    return v;
}

// The canonical 44-byte PCM header and its samples; empty on anything else.
TWave ReadWave(const QString& Path) {
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 8) != "WAVEfmt " ||
        b.mid(36, 4) != "data" || Le(b, 4, 4) != uint32_t(b.size() - 8) ||
        Le(b, 40, 4) != uint32_t(b.size() - 44) || Le(b, 20, 2) != 1)
        return {};
    TWave w{int(Le(b, 22, 2)), int(Le(b, 24, 4)), int(Le(b, 34, 2)), {}};
    for (int i = 44; i + 1 < b.size(); i += 2)
        w.Samples.push_back(int16_t(Le(b, i, 2)));
    return w;
}

double Ms(const TWave& W, size_t Samples) {
    return 1000.0 * double(Samples) / W.Rate;
}

int Peak(const std::vector<int16_t>& S, size_t From, size_t To) {
    int p = 0;
    for (size_t i = From; i < To; ++i)
        p = std::max(p, std::abs(int(S[i])));
    return p;
}

// Upward crossings of zero per second: the pitch, near enough for a click.
double Crossings(const TWave& W) {
    int n = 0;
    for (size_t i = 1; i < W.Samples.size(); ++i)
        n += W.Samples[i - 1] < 0 && W.Samples[i] >= 0;
    return n / (Ms(W, W.Samples.size()) / 1000);
}

TEST(SoundFiles, EachIsShortMono48kHzPeakingAtMinus3dBWithSilentEnds) {
    // Full scale is 32767; -3 dBFS of it, and the ends' first and last 0.25 ms.
    constexpr int MinusThreeDb = 23197;
    constexpr size_t EdgeSamples = 12;
    for (const TEventSoundFile& File : EventSoundFiles) {
        SCOPED_TRACE(std::string(File.Name));
        const TWave w = ReadWave(BuiltFolder + "/" + QString::fromLatin1(File.Name));
        ASSERT_FALSE(w.Samples.empty()) << "not a PCM WAV file";
        EXPECT_EQ(w.Channels, 1);
        EXPECT_EQ(w.Rate, 48000);
        EXPECT_EQ(w.Bits, 16);
        EXPECT_GE(Ms(w, w.Samples.size()), 30);
        EXPECT_LE(Ms(w, w.Samples.size()), 600);
        EXPECT_NEAR(Peak(w.Samples, 0, w.Samples.size()), MinusThreeDb, 1);
        // Faded in and out: no step at either end for the speaker to click on.
        EXPECT_EQ(w.Samples.front(), 0);
        EXPECT_EQ(w.Samples.back(), 0);
        EXPECT_LT(Peak(w.Samples, 0, EdgeSamples), MinusThreeDb / 4);
        EXPECT_LT(Peak(w.Samples, w.Samples.size() - EdgeSamples, w.Samples.size()),
                  MinusThreeDb / 100);
    }
}

TEST(SoundFiles, EachSoundIsItsOwnAndSlotTwoClicksHigher) {
    std::vector<QByteArray> seen;
    for (const TEventSoundFile& File : EventSoundFiles) {
        QFile f(BuiltFolder + "/" + QString::fromLatin1(File.Name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << File.Name;
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), bytes), 0)
            << File.Name << " repeats another";
        seen.push_back(bytes);
    }
    const double one = Crossings(ReadWave(BuiltFolder + "/place1.wav"));
    const double two = Crossings(ReadWave(BuiltFolder + "/place2.wav"));
    // Slightly: more than a semitone, less than a third.
    EXPECT_GT(two / one, 1.06);
    EXPECT_LT(two / one, 1.26);
}

TEST(SoundFiles, TheGeneratorWritesTheSameBytesOnEveryRun) {
    QTemporaryDir first, second;
    for (const QTemporaryDir* dir : {&first, &second})
        ASSERT_EQ(QProcess::execute(CBG_SOUNDGEN_PATH, {dir->path()}), 0);
    // Exactly the listed files, and those as the build has them.
    QStringList listed;
    for (const TEventSoundFile& File : EventSoundFiles)
        listed << QString::fromLatin1(File.Name);
    listed.sort();
    EXPECT_EQ(QDir(first.path()).entryList(QDir::Files, QDir::Name), listed);
    for (const QString& name : listed) {
        QFile a(first.filePath(name)), b(second.filePath(name)), built(BuiltFolder + "/" + name);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) &&
                    built.open(QIODevice::ReadOnly))
            << name.toStdString();
        const QByteArray bytes = a.readAll();
        EXPECT_EQ(bytes, b.readAll()) << name.toStdString() << " differs between runs";
        EXPECT_EQ(bytes, built.readAll()) << name.toStdString() << " differs from the build's";
    }
}

TEST(SoundFiles, TheGeneratorSaysWhatItCannotWrite) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    QProcess gen;
    gen.start(CBG_SOUNDGEN_PATH, {dir.filePath("file")});
    ASSERT_TRUE(gen.waitForFinished());
    EXPECT_NE(gen.exitCode(), 0);
    EXPECT_TRUE(gen.readAllStandardError().startsWith("cbg_soundgen: "));
}

} // namespace
