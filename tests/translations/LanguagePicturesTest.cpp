// A language's picture library is used only when it matches cbg.rk8; any
// other file leaves the English pictures, with a line on stderr, and never
// stops the game.

#include "window/LanguagePictures.h"
#include "imagelib/RK8Lib.h"
#include "imagelib/RK8Writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TRK8SourceImage Plain(const std::string& Name, uint16_t Width, uint16_t Height) {
    return {Name, Width, Height, std::vector<uint8_t>(size_t(Width) * Height, 20), false, 0};
}

struct TCase {
    const char* What;
    std::vector<TRK8SourceImage> Images; // empty: Bytes instead
    std::string Bytes;
    bool Used;
};

TEST(LanguagePictures, TakesOnlyALibraryThatMatchesCbgRk8) {
    TRK8Library base;
    base.Open(CBG_BIN_DIR "/cbg.rk8");
    TRK8Palette palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = {(*base.Palette())[size_t(i)].Red, (*base.Palette())[size_t(i)].Green,
                              (*base.Palette())[size_t(i)].Blue};
    const TCase cases[] = {
        {"a picture of the game at its size", {Plain("rules", 184, 225)}, {}, true},
        {"a picture of another size", {Plain("rules", 184, 200)}, {}, false},
        {"a picture the game does not have",
         {Plain("rules", 184, 225), Plain("zz", 4, 4)},
         {},
         false},
        {"not a library", {}, "not a picture library at all", false},
        {"an empty file", {}, "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        QFile file(QString::fromStdString(folder + LanguageLibraryName("xx")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (!c.Images.empty()) {
            const std::vector<uint8_t> bytes = EncodeLibrary(palette, c.Images);
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        } else {
            file.write(c.Bytes.data(), qint64(c.Bytes.size()));
        }
        file.close();

        QObject owner;
        testing::internal::CaptureStderr();
        const TLanguagePictures pictures(&owner, base, folder, "xx");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(pictures.HasLibrary(), c.Used);
        EXPECT_EQ(&pictures.For("rules") != &base, c.Used);
        EXPECT_EQ(&pictures.For("panel"), &base);
        EXPECT_EQ(said.empty(), c.Used) << said;
    }
}

TEST(LanguagePictures, EnglishOrAMissingFileUsesCbgRk8Quietly) {
    TRK8Library base;
    base.Open(CBG_BIN_DIR "/cbg.rk8");
    QTemporaryDir dir;
    for (const char* language : {"", "xx"}) {
        SCOPED_TRACE(language);
        QObject owner;
        testing::internal::CaptureStderr();
        const TLanguagePictures pictures(&owner, base, dir.path().toStdString() + "/", language);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(pictures.HasLibrary());
        EXPECT_EQ(&pictures.For("rules"), &base);
    }
}

} // namespace
