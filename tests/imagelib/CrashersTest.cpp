// Malformed library files kept in crashers/: each must fail cleanly with an
// RK8Exception, at Open for faults the directory scan sees and at LoadImage
// for faults inside a record. Files added there without an entry below are
// still opened, loaded, decoded and drawn, and must merely not misbehave.
// Some are damaged in ways that loading lets through, so that drawing and
// showing them is tried too.

#include "imagelib/RK8Lib.h"
#include "platform/DeviceContext.h"
#include "surfaces/RK8ImageData.h"
#include "tests/imagelib/RK8TestFiles.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

enum TStage { stOpen, stLoad };

struct TCrasher {
    const char* File;
    TStage Stage;
    const char* Message;
};

const TCrasher Crashers[] = {
    {"short_header.rk8", stOpen, "Open: file too short"},
    {"short_palette.rk8", stOpen, "Open: file too short"},
    {"bad_magic.rk8", stOpen, "ValidateRK8FileHeader: header invalid"},
    {"record_header_cut.rk8", stOpen, "Open: record runs past the end of the file"},
    {"segment_table_cut.rk8", stOpen, "Open: record runs past the end of the file"},
    {"record_length_zero.rk8", stOpen, "Open: invalid record length"},
    {"record_length_no_advance.rk8", stOpen, "Open: invalid record length"},
    {"record_past_end.rk8", stOpen, "Open: record runs past the end of the file"},
    {"segment_count_mismatch.rk8", stOpen, "Invalid RK8 image header"},
    {"line_wider_than_a_band.rk8", stOpen, "Invalid RK8 image header"},
    {"ready_segment_short.rk8", stLoad, "LoadFromStream: ready segment shorter than its lines"},
    {"segment_table_backwards.rk8", stLoad, "LoadFromStream: invalid segment table"},
    {"segment_too_long.rk8", stLoad, "LoadFromStream: invalid segment table"},
    {"copy_in_line0.rk8", stLoad, "Decode: copy from the preceding line in line 0"},
    {"code7_in_line0.rk8", stLoad, "Decode: invalid line code"},
    {"run_past_line_end.rk8", stLoad, "Decode: output line overflow"},
    {"stream_cut_short.rk8", stLoad, "Decode: source buffer overflow"},
};

// Files whose pictures load despite their damage, and so are drawn.
const char* const LoadedDespiteDamage[] = {
    "ready_flags_say_encoded.rk8", // a ready picture whose bands claim to be encoded
    "ready_padding_garbage.rk8",   // line padding that is not zero
    "ready_band_overlong.rk8",     // a band with bytes past its lines
    "encoded_trailing_bytes.rk8",  // bytes left over after the last line
    "encoded_unknown_flags.rk8",   // segment flag bits the format does not use
    "wider_than_the_screen.rk8",   // 3000 pixels wide, transparent flag 0x7F
    "last_run_past_the_band.rk8",  // two bands in two forms, the last run too long
    "same_name_twice.rk8",         // two records whose names fold together
    "odd_name_bytes.rk8",          // a name of control and high bytes, no NUL
};

QString CrasherPath(const char* File) {
    return QDir(RK8_CRASHERS_DIR).filePath(File);
}

class KnownCrashers : public testing::TestWithParam<TCrasher> {};

TEST_P(KnownCrashers, FailCleanlyWhereTheFaultIsSeen) {
    const TCrasher& c = GetParam();
    ASSERT_TRUE(QFile::exists(CrasherPath(c.File))) << c.File;
    TRK8Library library;
    if (c.Stage == stOpen) {
        EXPECT_RK8_ERROR(library.Open(CrasherPath(c.File)), c.Message);
        EXPECT_FALSE(library.IsOpen());
        return;
    }
    library.Open(CrasherPath(c.File));
    ASSERT_EQ(library.Directory().size(), 1u);
    const std::string name = library.Directory().begin()->first;
    EXPECT_RK8_ERROR(library.LoadImage(name), c.Message);
    EXPECT_EQ(library.Images().FFirst, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, KnownCrashers, testing::ValuesIn(Crashers),
                         [](const testing::TestParamInfo<TCrasher>& Case) {
                             std::string name = Case.param.File;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

// Whatever a file holds: open it, and load, decode, draw and show every
// picture it lists. Only RK8Exceptions may come out.
TEST(Crashers, EveryFileInTheFolderIsHandled) {
    const QStringList files = QDir(RK8_CRASHERS_DIR).entryList(QDir::Files);
    EXPECT_GE(files.size(), static_cast<qsizetype>(std::size(Crashers)));
    QImage target(64, 64, QImage::Format_RGB32);
    TDeviceContext dc(target);
    std::set<std::string> drawn;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        TRK8Library library;
        try {
            library.Open(QDir(RK8_CRASHERS_DIR).filePath(file));
        } catch (const RK8Exception&) {
            continue;
        }
        for (const auto& [name, offset] : library.Directory()) {
            try {
                TImageNode* node = library.LoadImage(name);
                TRK8ImageData* data = library.GetImageData(node);
                if (data) {
                    TRK8ImageData* work = library.GetImageData(library.CreateImage("w", 64, 64));
                    work->DrawImage(TPoint{0, 0}, *data, data->GetBounds());
                    work->DisplayDamage(dc, TPoint{0, 0});
                }
                library.PaintImage(dc, node);
                if (data)
                    drawn.insert(file.toStdString());
            } catch (const RK8Exception&) {
            }
        }
    }
    for (const char* file : LoadedDespiteDamage)
        EXPECT_TRUE(drawn.count(file)) << file << " was not drawn and shown";
}

} // namespace
