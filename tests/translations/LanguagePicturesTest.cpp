// A language's picture library is used only when it matches the game's
// library of its density; any other file leaves the English pictures, with a
// line on stderr, and never stops the game.

#include "pictures/LanguagePictures.h"
#include "imagelib/RK8Lib.h"
#include "imagelib/RK8Writer.h"
#include "surfaces/RK8ImageData.h"
#include "tests/support/GameLanguages.h"
#include "tests/support/Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One flat picture, with the value 20 in each pixel. Width is widened to size_t before the
// multiplication, so the pixel count is not computed in a narrower type.
TRK8SourceImage Plain(const std::string& Name, uint16_t Width, uint16_t Height) {
    return {Name, Width, Height, std::vector<uint8_t>(size_t(Width) * Height, 20), false, 0};
}

struct TCase {
    const char* What;
    std::vector<TRK8SourceImage> Images; // empty: Bytes instead
    std::string Bytes;
    bool Used;
    const char* Note = ""; // what the line on stderr says is wrong
};

// Built from the iterator range, so zero bytes inside the library survive in the string.
std::string Text(const std::vector<uint8_t>& Bytes) {
    return std::string(Bytes.begin(), Bytes.end());
}

TEST(LanguagePictures, TakesOnlyALibraryThatMatchesCbgRk8) {
    TRK8Library base;
    base.Open(CBG_BIN_DIR "/cbg.rk8");
    // The test libraries get the palette of cbg.rk8 itself, so a case fails for the one thing it
    // changes and not for its colours. The palette case passes a default TRK8Palette instead.
    TRK8Palette palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = {(*base.Palette())[size_t(i)].Red, (*base.Palette())[size_t(i)].Green,
                              (*base.Palette())[size_t(i)].Blue};
    // Stored line by line, with a line code no picture has.
    std::string damaged =
        Text(EncodeLibrary(palette, {Plain("rules", 184, 225)}, {TRK8Form::efLines, false}));
    // The index is fixed at 1030 + 18 + 4 + 3 = 1055, so it holds only for the way EncodeLibrary
    // lays out this single picture. A change of layout would move the line code elsewhere.
    damaged[1030 + 18 + 4 + 3] = 7;
    // One bad picture is enough to refuse the whole file: the case with "zz" also holds a "rules"
    // of the right size, 184 by 225, and still must not be used.
    const TCase cases[] = {
        {"a picture of the game at its size", {Plain("rules", 184, 225)}, {}, true},
        {"a picture of another size", {Plain("rules", 184, 200)}, {}, false},
        {"a picture the game does not have",
         {Plain("rules", 184, 225), Plain("zz", 4, 4)},
         {},
         false},
        {"not a library", {}, "not a picture library at all", false, "it is not a picture library"},
        {"an empty file", {}, "", false, "the file is cut short"},
        {"another palette",
         {},
         Text(EncodeLibrary(TRK8Palette{}, {Plain("rules", 184, 225)})),
         false,
         "its palette is not the one of the game's pictures"},
        {"a picture that cannot be decoded",
         {},
         damaged,
         false,
         "the data of a picture in it is damaged"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A new folder for each case, so no library of an earlier case can be picked up.
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        // The base library was opened without setting a density, so the file takes the name for
        // density 1.
        QFile file(QString::fromStdString(folder + LanguageLibraryName("xx", 1)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (!c.Images.empty()) {
            const std::vector<uint8_t> bytes = EncodeLibrary(palette, c.Images);
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        } else {
            file.write(c.Bytes.data(), qint64(c.Bytes.size()));
        }
        // QFile buffers what is written; closing puts the bytes on the disk before the library is
        // opened below.
        file.close();

        // Declared before the pictures, so it is destroyed after them.
        QObject owner;
        // The capture spans just the constructor, so the complaint has to come while the library
        // is being loaded, not at the first use of a picture.
        testing::internal::CaptureStderr();
        const TLanguagePictures pictures(&owner, base, folder, "xx");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(pictures.HasLibrary(), c.Used);
        // The addresses tell which library answers. An accepted file serves "rules", which it
        // holds, while "panel", which is in none of these files, comes from the base in each case.
        EXPECT_EQ(&pictures.For("rules") != &base, c.Used);
        EXPECT_EQ(&pictures.For("panel"), &base);
        EXPECT_EQ(said.empty(), c.Used) << said;
        EXPECT_NE(said.find(c.Note), std::string::npos) << said;
    }
}

// Nothing is ever written to the folder. A missing file must be silent, unlike the present but
// unusable files of the test above, which must leave a line on stderr.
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

// Density 1 has no mark in the name; above it, "@2x" or "@3x" goes before the language code.
TEST(LanguagePictures, NamesTheLibraryOfEachDensity) {
    EXPECT_EQ(LanguageLibraryName("de", 1), "cbg.de.rk8");
    EXPECT_EQ(LanguageLibraryName("de", 2), "cbg@2x.de.rk8");
    EXPECT_EQ(LanguageLibraryName("pt", 3), "cbg@3x.pt.rk8");
}

// On a screen of density 2 the words come from the built cbg@2x.<language>.rk8,
// at twice the 1x size; a folder with only the 1x language library leaves the
// English pictures, which match the dense background.
TEST(LanguagePictures, ADenseScreenTakesTheLanguageLibraryOfItsDensity) {
    constexpr int32_t Density = 2;
    TRK8Library base;
    base.SetDensity(Density);
    base.Open(CBG_BIN_DIR "/cbg@2x.rk8");
    for (const std::string& code : GameLanguages()) {
        SCOPED_TRACE(code);
        const QString language = QString::fromStdString(code);
        QObject owner;
        testing::internal::CaptureStderr();
        const TLanguagePictures pictures(&owner, base, CBG_BIN_DIR "/", language);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // An ASSERT, because the checks that follow read from the language's own library and would
        // mean nothing on the base.
        ASSERT_TRUE(pictures.HasLibrary());
        TRK8Library& words = pictures.For("rules");
        ASSERT_NE(&words, &base);
        EXPECT_EQ(QFileInfo(words.FileName()).fileName().toStdString(),
                  LanguageLibraryName(language, Density));
        EXPECT_EQ(words.Density(), Density);
        const Picture rules(words, "rules");
        ASSERT_TRUE(rules);
        // Surfaces measure view pixels: the 1x size, drawn from twice the pixels.
        EXPECT_EQ(rules.Width(), 184);
        EXPECT_EQ(rules.Height(), 225);
        EXPECT_EQ(&pictures.For("panel"), &base);
    }

    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // If the copy failed unnoticed, the folder would be empty and the checks below would pass
    // without testing a library of the wrong density.
    ASSERT_TRUE(QFile::copy(CBG_BIN_DIR "/" + QString::fromStdString(LanguageLibraryName("de", 1)),
                            folder + QString::fromStdString(LanguageLibraryName("de", 1))));
    QObject owner;
    testing::internal::CaptureStderr();
    const TLanguagePictures pictures(&owner, base, folder.toStdString(), "de");
    // The base still has density 2, so the 1x file is passed over like a missing one, without a
    // complaint.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(pictures.HasLibrary());
    EXPECT_EQ(&pictures.For("rules"), &base);
}

} // namespace
