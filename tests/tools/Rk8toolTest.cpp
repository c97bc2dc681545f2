// rk8tool run as a program: its output formats are read by other tests, so
// they are checked here to the character.

#include "imagelib/RK8Writer.h"
#include "tests/support/ScratchNodes.h"
#include "tests/support/SmallTmpfs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs the tool as a child process in a temporary folder and compares its exit status, standard
// output, standard error and files with exact expectations. A test writes indexed pictures and a
// text recipe, packs them into a library, and then lists, dumps or extracts that library. Run
// collects a finished process into a TResult, whose Status stays -1 if the program did not end
// normally. ExpectFailure holds most of the failing runs to a single line on standard error. Tests
// that need special nodes, an ordinary user or a mounted disk skip what the machine does not
// allow.
struct TResult {
    int Status = -1;
    std::string Out, Err;
};

struct TPng {
    const char* File;
    int Width, Height;
    std::vector<uint8_t> Pixels; // rows from the top
};

// A picture of two bands with a flat panel, a gradient and noise, and a tiny
// one whose width needs padding.
TPng BigPicture() {
    // Rows 0 to 79 are two flat halves, rows 80 to 169 a diagonal gradient of at most (299 + 169)
    // / 3 = 156, and the rest is noise.
    TPng P{"big.png", 300, 250, std::vector<uint8_t>(300 * 250)};
    // The seed is fixed, and the standard defines the generator's output, so every run packs the
    // same picture.
    std::mt19937 R(11);
    for (int Y = 0; Y < P.Height; ++Y)
        for (int X = 0; X < P.Width; ++X)
            P.Pixels[Y * P.Width + X] = Y < 80    ? uint8_t(X < 150 ? 4 : 9)
                                        : Y < 170 ? uint8_t((X + Y) / 3)
                                                  : uint8_t(R());
    return P;
}

TPng SmallPicture() {
    // The rows are a ramp, a single repeated value, and alternating extremes, so short runs, long
    // runs and the indexes 0 and 255 all occur.
    return {"small.png", 5, 3, {1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 0, 255, 0, 255, 7}};
}

// Entries differ from one another for any count up to 256. Entry 100, for example, is (100, 300 &
// 255 = 44, 155).
QList<QRgb> Colours(int Count) {
    QList<QRgb> Table;
    for (int I = 0; I < Count; ++I)
        Table.push_back(qRgb(I, (I * 3) & 255, 255 - I));
    return Table;
}

// Builds the text that dump must print: a line with the size, then one line per row from the top,
// as two-digit hex values separated by single spaces.
std::string DumpText(const TPng& P) {
    std::string Text = std::to_string(P.Width) + " " + std::to_string(P.Height) + "\n";
    // Two digits and the terminating zero need three of these bytes.
    char Hex[4];
    for (int Y = 0; Y < P.Height; ++Y)
        for (int X = 0; X < P.Width; ++X) {
            std::snprintf(Hex, sizeof Hex, "%02x", P.Pixels[Y * P.Width + X]);
            Text += Hex;
            Text += X + 1 < P.Width ? " " : "\n";
        }
    return Text;
}

// GoogleTest creates a new fixture for each test, so each gets its own folder, which QTemporaryDir
// removes at the end.
class Rk8tool : public ::testing::Test {
protected:
    std::string Path(const std::string& Name) const {
        return FDir.filePath(QString::fromStdString(Name)).toStdString();
    }

    // Writes rows one at a time because QImage pads its lines to a multiple of four bytes; the 5
    // pixel wide picture would be skewed by one block copy. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void WritePng(const TPng& P, int ColourCount = 256) const {
        QImage Image(P.Width, P.Height, QImage::Format_Indexed8);
        Image.setColorTable(Colours(ColourCount));
        for (int Y = 0; Y < P.Height; ++Y)
            std::copy_n(P.Pixels.begin() + Y * P.Width, P.Width, Image.scanLine(Y));
        ASSERT_TRUE(Image.save(QString::fromStdString(Path(P.File))));
    }

    // The file is closed when File goes out of scope, so its contents are on disk before a later
    // Run reads them.
    void WriteFile(const std::string& Name, const std::string& Text) const {
        QFile File(QString::fromStdString(Path(Name)));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text.data(), qint64(Text.size()));
    }

    // Runs the tool with the given arguments and waits up to 60 seconds. If it cannot start or
    // does not finish in time, the result keeps Status -1, and the QProcess destructor kills what
    // is still running. No working directory is set, so a relative path in Args starts from the
    // test's own.
    TResult Run(const QStringList& Args) const {
        QProcess Process;
        Process.start(RK8TOOL_PATH, Args);
        TResult R;
        if (!Process.waitForFinished(60000))
            return R;
        // A crash also counts as -1, so it cannot be mistaken for the tool's own exit status 1.
        R.Status = Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
        R.Out = Process.readAllStandardOutput().toStdString();
        R.Err = Process.readAllStandardError().toStdString();
        return R;
    }

    // A failed run: status 1, nothing on stdout, exactly one line on stderr.
    void ExpectFailure(const TResult& R, const std::string& Line) const {
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, "");
        // Compares the whole of standard error, so an extra warning fails the test as well.
        EXPECT_EQ(R.Err, "rk8tool: " + Line + "\n");
    }

    QTemporaryDir FDir;
};

TEST_F(Rk8tool, PackThenDumpGivesBackEveryPictureInEveryForm) {
    const TPng Big = BigPicture(), Small = SmallPicture();
    WritePng(Big);
    WritePng(Small);
    // The recipe gives bare file names although the tool is not started in this folder, so they
    // must be found next to the recipe.
    WriteFile("r.txt", "image big big.png\nimage small small.png\n");
    for (const char* Form : {"auto", "ready", "plain", "lines", "runs"}) {
        SCOPED_TRACE(Form);
        const QString Out = QString::fromStdString(Path(std::string(Form) + ".rk8"));
        const TResult Pack =
            Run({"pack", QString::fromStdString(Path("r.txt")), Out, "--form", Form});
        ASSERT_EQ(Pack.Status, 0) << Pack.Err;
        // A successful pack prints nothing on either stream.
        EXPECT_EQ(Pack.Out + Pack.Err, "");
        const TResult BigDump = Run({"dump", Out, "big"});
        ASSERT_EQ(BigDump.Status, 0) << BigDump.Err;
        // EXPECT_EQ would print both texts on a mismatch, and each has more than 225,000
        // characters (300 * 250 pixels at three each).
        EXPECT_TRUE(BigDump.Out == DumpText(Big));
        // The capitals check that a name is found whatever its case.
        const TResult SmallDump = Run({"dump", Out, "SMALL"});
        EXPECT_EQ(SmallDump.Out, "5 3\n01 02 03 04 05\n05 05 05 05 05\n00 ff 00 ff 07\n");
    }
}

// A picture's own form wins over the pack's: the file equals one packed in
// that form throughout.
TEST_F(Rk8tool, PictureFormOverridesThePackForm) {
    WritePng(BigPicture());
    // Packs a recipe and returns the bytes of the library. The lambda returns a value, so it must
    // use EXPECT, because ASSERT works only in functions returning void. The output is named after
    // the form, and r.txt is overwritten by each call.
    auto Pack = [this](const std::string& Recipe, const char* Form) {
        WriteFile("r.txt", Recipe);
        const QString Out = QString::fromStdString(Path(std::string("out-") + Form + ".rk8"));
        const TResult R = Run({"pack", QString::fromStdString(Path("r.txt")), Out, "--form", Form});
        EXPECT_EQ(R.Status, 0) << R.Err;
        QFile File(Out);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    };
    const QByteArray Own = Pack("image big big.png form ready\n", "lines");
    // Comparing whole files relies on pack writing the same bytes for the same input.
    EXPECT_EQ(Own, Pack("image big big.png\n", "ready"));
    // Shows that the form really changes the file; if it were ignored, the equality above would
    // hold as well.
    EXPECT_NE(Own, Pack("image big big.png\n", "runs"));
}

TEST_F(Rk8tool, ListShowsTheDirectoryInNameOrder) {
    WritePng(BigPicture());
    WritePng(SmallPicture());
    // The comment and the blank line must be skipped, and the names are given neither in order nor
    // in lower case. The list below shows them sorted and in lower case.
    WriteFile("r.txt", "# pictures\n\nimage Zeta big.png\nimage alpha small.png\n"
                       "image Mid small.png transparent 7\n");
    ASSERT_EQ(
        Run({"pack", QString::fromStdString(Path("r.txt")), QString::fromStdString(Path("a.rk8"))})
            .Status,
        0);
    const TResult List = Run({"list", QString::fromStdString(Path("a.rk8"))});
    EXPECT_EQ(List.Status, 0);
    // The last column is the transparent index, or a dash without one. The fourth is the number of
    // bands, 2 for the picture of 250 lines.
    EXPECT_EQ(List.Out, "alpha 5 3 1 1 -\n"
                        "mid 5 3 1 1 7\n"
                        "zeta 300 250 2 1 -\n");
    EXPECT_EQ(List.Err, "");

    // Records stored ready show their stored state.
    TRK8SourceImage Ready{"ready", 2, 1, {3, 4}, true, 0};
    WriteLibraryFile(Path("b.rk8"), EncodeLibrary({}, {Ready}, {TRK8Form::efAuto, true}));
    EXPECT_EQ(Run({"list", QString::fromStdString(Path("b.rk8"))}).Out, "ready 2 1 1 2 0\n");
}

TEST_F(Rk8tool, ExtractWritesTheIndexedPictureWithTheFilePalette) {
    const TPng Small = SmallPicture();
    WritePng(Small);
    WriteFile("r.txt", "image small small.png\n");
    const QString Lib = QString::fromStdString(Path("a.rk8"));
    ASSERT_EQ(Run({"pack", QString::fromStdString(Path("r.txt")), Lib}).Status, 0);
    const QString Png = QString::fromStdString(Path("out.png"));
    const TResult R = Run({"extract", Lib, "small", Png});
    ASSERT_EQ(R.Status, 0) << R.Err;
    QImage Back(Png);
    // A file that could not be loaded would give a null image with an invalid format, so this also
    // stops the test before any pixel is read.
    ASSERT_EQ(Back.format(), QImage::Format_Indexed8);
    // The colours went from the picture into the library and out again, so each of the 256 entries
    // must survive both steps.
    EXPECT_EQ(Back.colorTable(), Colours(256));
    ASSERT_EQ(Back.size(), QSize(5, 3));
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 5; ++X)
            EXPECT_EQ(Back.pixelIndex(X, Y), Small.Pixels[Y * 5 + X]) << X << "," << Y;
}

// The palette line wins over the first picture's table, and a short table
// is padded with black.
TEST_F(Rk8tool, PaletteLineGivesTheLibraryPalette) {
    TPng Colours4{"pal.png", 1, 1, {0}};
    WritePng(Colours4, 4);
    WritePng(SmallPicture(), 256);
    // The palette line comes after the image line, so it must win whatever the order.
    WriteFile("r.txt", "image small small.png\npalette pal.png\n");
    const QString Lib = QString::fromStdString(Path("a.rk8"));
    ASSERT_EQ(Run({"pack", QString::fromStdString(Path("r.txt")), Lib}).Status, 0);
    ASSERT_EQ(Run({"extract", Lib, "small", QString::fromStdString(Path("o.png"))}).Status, 0);
    const QList<QRgb> Table = QImage(QString::fromStdString(Path("o.png"))).colorTable();
    ASSERT_EQ(Table.size(), 256);
    // The first four entries are the same in both pictures' tables, so this alone cannot tell
    // which table was used. Entry 4 decides it: the small picture has (4, 12, 251) there, and
    // padding gives black.
    EXPECT_EQ(Table.mid(0, 4), Colours(4));
    EXPECT_EQ(Table[4], qRgb(0, 0, 0));
}

TEST_F(Rk8tool, FailuresPrintOneLineAndExitWithStatusOne) {
    WritePng(SmallPicture());
    WriteFile("r.txt", "image small small.png\n");
    const QString Lib = QString::fromStdString(Path("a.rk8"));
    ASSERT_EQ(Run({"pack", QString::fromStdString(Path("r.txt")), Lib}).Status, 0);

    // Line 0 of a line-coded band starting with a repeat of the line below.
    TRK8SourceImage Bad{"bad", 4, 2, {1, 2, 3, 4, 5, 6, 7, 8}, false, 0};
    std::vector<uint8_t> File = EncodeLibrary({}, {Bad}, {TRK8Form::efLines, false});
    // Damages one byte of the encoded lines. The offset depends on the layout EncodeLibrary gives
    // a library with this one image, so it has to follow any change of that layout.
    File[1030 + 18 + 4 + 3] = 7;
    WriteLibraryFile(Path("bad.rk8"), File);

    // Each command stops before it writes, so the relative names x.png and x.rk8 never come into
    // being. A name that is not found is repeated as it was typed, and an unknown command gets the
    // usage text with the same prefix and status as other failures.
    const struct {
        QStringList Args;
        std::string Line;
    } Cases[] = {
        {{"dump", Lib, "nosuch"}, "Image \"nosuch\" does not exist"},
        {{"extract", Lib, "Nosuch", "x.png"}, "Image \"Nosuch\" does not exist"},
        {{"list", QString::fromStdString(Path("r.txt"))}, "ValidateRK8FileHeader: header invalid"},
        {{"dump", QString::fromStdString(Path("bad.rk8")), "bad"}, "Decode: invalid line code"},
        {{"pack", QString::fromStdString(Path("r.txt")), "x.rk8", "--form", "fast"},
         "unknown form \"fast\""},
        {{"frobnicate"},
         "usage: rk8tool list FILE | dump FILE NAME | extract FILE NAME OUT.png | pack RECIPE "
         "OUT.rk8 [--form auto|ready|plain|lines|runs]"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Args.join(' ').toStdString());
        ExpectFailure(Run(C.Args), C.Line);
    }
}

// Outputs that are not files are refused and stay as they were: a device
// node replaced by a regular file would break the system for everyone.
TEST_F(Rk8tool, OutputsThatAreNotFilesAreRefusedAndLeftAlone) {
    using namespace ScratchNodes;
    WritePng(SmallPicture());
    WriteFile("r.txt", "image small small.png\n");
    const QString Recipe = QString::fromStdString(Path("r.txt"));
    const QString Lib = QString::fromStdString(Path("a.rk8"));
    // Packed to an ordinary file first, so that extract has a good library and can fail only on
    // its output.
    ASSERT_EQ(Run({"pack", Recipe, Lib}).Status, 0);
    const QString Out = QString::fromStdString(Path("out"));
    const struct {
        const char* Kind;
        // Creates the node at Out and returns false where the system does not permit it.
        std::function<bool()> Make;
        const char* Reason;
    } Outputs[] = {
        {"device", [&] { return MakeCharDevice(Out, MemoryMajor, NullMinor); },
         "it is a device, not a regular file"},
        {"FIFO", [&] { return MakeFifo(Out); }, "it is a FIFO, not a regular file"},
        {"folder", [&] { return QDir().mkpath(Out); }, "it is a folder, not a regular file"},
    };
    for (const auto& O : Outputs) {
        for (const QStringList& Command :
             {QStringList{"pack", Recipe, Out}, QStringList{"extract", Lib, "small", Out}}) {
            SCOPED_TRACE(std::string(O.Kind) + " " + Command[0].toStdString());
            // Clears what the previous round left: this call removes a folder, the next one a
            // device node or a FIFO.
            QDir(Out).removeRecursively();
            QFile::remove(Out);
            // Making a device node usually needs privileges, so a refusal skips this combination
            // and not the whole test.
            if (!O.Make()) {
                std::printf("[ SKIPPED  ] cannot make a %s here\n", O.Kind);
                continue;
            }
            const TNode Before = NodeAt(Out);
            // Both commands give the same reason, but pack reports it through WriteLibraryFile,
            // whose name comes first.
            const std::string Prefix =
                Command[0] == "pack" ? "WriteLibraryFile: cannot write " : "cannot write ";
            ExpectFailure(Run(Command), Prefix + Out.toStdString() + ": " + O.Reason);
            // The node must be the same as before the run; a regular file put in its place would
            // differ.
            EXPECT_EQ(NodeAt(Out), Before);
        }
    }
}

// A folder the user may not write to: one line, the old file kept. Root
// writes anywhere, so this runs again as an ordinary user.
TEST_F(Rk8tool, AnUnwritableTargetGivesOneLineAndKeepsTheOldFile) {
    // Permission bits do not stop root, so the writes below would succeed and the test would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere; runs as a player";
    WritePng(SmallPicture());
    WriteFile("r.txt", "image small small.png\n");
    const QString Lib = QString::fromStdString(Path("a.rk8"));
    ASSERT_EQ(Run({"pack", QString::fromStdString(Path("r.txt")), Lib}).Status, 0);
    QDir().mkpath(QString::fromStdString(Path("shut")));
    WriteFile("shut/old.png", "old");
    const QString Png = QString::fromStdString(Path("shut/old.png"));
    // Only the folder loses its write permission, after the old file has been put in it. The file
    // itself stays writable, so a tool that overwrote it in place would succeed here and lose the
    // old contents.
    QFile::setPermissions(QString::fromStdString(Path("shut")), QFile::ReadOwner | QFile::ExeOwner);
    ExpectFailure(Run({"extract", Lib, "small", Png}),
                  "cannot write " + Png.toStdString() + ": Permission denied");
    ExpectFailure(Run({"pack", QString::fromStdString(Path("r.txt")), Png}),
                  "WriteLibraryFile: cannot write " + Png.toStdString() + ": Permission denied");
    // Without write permission the temporary folder could not be emptied and removed.
    // ExpectFailure uses EXPECT checks, so this line is reached even after a mismatch.
    QFile::setPermissions(QString::fromStdString(Path("shut")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile Old(Png);
    ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
    EXPECT_EQ(Old.readAll(), "old");
}

TEST_F(Rk8tool, BadRecipesNameTheirLine) {
    WritePng(SmallPicture());
    // Saved as a true-colour PNG: a readable picture, but without the colour indexes that pack
    // needs.
    QImage Rgb(2, 2, QImage::Format_RGB32);
    Rgb.fill(Qt::red);
    ASSERT_TRUE(Rgb.save(QString::fromStdString(Path("rgb.png"))));
    WriteFile("broken.png", "not a picture");
    // The text with the byte 0x01 is split into two literals because a hex escape takes every hex
    // digit after it, so "\x01b" would be the single character 0x1b. In the messages a control
    // character appears as a question mark, which keeps it off the terminal.
    const struct {
        const char* Line3;
        const char* Problem;
    } Cases[] = {
        {"image ninechars small.png", "image name \"ninechars\" is longer than 8 characters"},
        {"image gone missing.png", "cannot read missing.png"},
        {"image broken broken.png", "cannot read broken.png"},
        {"image rgb rgb.png", "rgb.png is not an 8-bit indexed PNG"},
        {"picture small small.png", "unknown keyword \"picture\""},
        {"image small small.png transparent 300", "transparent index \"300\" is not 0 to 255"},
        {"image small", "expected: image NAME FILE.png [transparent INDEX] [form FORM]"},
        {"image small small.png form fast", "unknown form \"fast\""},
        {"image small small.png form ready form lines",
         "expected: image NAME FILE.png [transparent INDEX] [form FORM]"},
        {"image small small.png transparent",
         "expected: image NAME FILE.png [transparent INDEX] [form FORM]"},
        {"palette rgb.png", "rgb.png is not an 8-bit indexed PNG"},
        {"image a\x01"
         "b small.png",
         "image name \"a?b\" holds the control character 0x01"},
        {"image a\x7f small.png", "image name \"a?\" holds the control character 0x7f"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Line3);
        const std::string Recipe = Path("bad.txt");
        // The bad line comes third, after a comment and a blank line, so the number in the message
        // must count skipped lines too. The good line after it must not lead to an output file.
        WriteFile("bad.txt", std::string("# first two lines are skipped\n\n") + C.Line3 +
                                 "\nimage ok small.png\n");
        const QString Out = QString::fromStdString(Path("out.rk8"));
        ExpectFailure(Run({"pack", QString::fromStdString(Recipe), Out}),
                      Recipe + ":3: " + C.Problem);
        EXPECT_FALSE(QFile::exists(Out));
    }
}

// Two names the library cannot tell apart would leave one picture unreachable.
TEST_F(Rk8tool, NamesAlikeIgnoringCaseAreRefusedAtTheSecond) {
    WritePng(SmallPicture());
    // An exact repeat and two that differ only in case are refused alike.
    for (const char* Second : {"small", "SMALL", "Small"}) {
        SCOPED_TRACE(Second);
        WriteFile("r.txt", std::string("image small small.png\nimage ") + Second + " small.png\n");
        const QString Out = QString::fromStdString(Path("out.rk8"));
        ExpectFailure(Run({"pack", QString::fromStdString(Path("r.txt")), Out}),
                      Path("r.txt") + ":2: image name \"" + Second +
                          "\" is given twice (names are alike ignoring case)");
        EXPECT_FALSE(QFile::exists(Out));
    }
}

// An endless or runaway recipe stops with a message, not with all memory.
TEST_F(Rk8tool, RecipesAreCappedInSizeLineLengthAndImageCount) {
    WritePng(SmallPicture());
    std::string Many;
    // Counting from 0 to 4096 gives 4097 images, one above the limit, so the last line is the one
    // reported. All the names are different and at most five characters long, so no other name
    // rule applies first.
    for (int I = 0; I <= 4096; ++I)
        Many += "image p" + std::to_string(I) + " small.png\n";
    WriteFile("many.txt", Many);
    // The limit holds for comments too: this line has 1102 characters.
    WriteFile("long.txt", "# " + std::string(1100, 'x') + "\n");
    // Two mebibytes on one line break both the size and the line limit. The size is expected in
    // the message, so it must be checked before lines are read.
    WriteFile("huge.txt", "#" + std::string(size_t(1) << 21, ' ') + "\n");
    const struct {
        const char* Recipe;
        std::string Line;
    } Cases[] = {
        {"many.txt", Path("many.txt") + ":4097: more than 4096 images"},
        {"long.txt", Path("long.txt") + ":1: line longer than 1024 characters"},
        {"huge.txt", "recipe " + Path("huge.txt") + " is larger than 1048576 bytes"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Recipe);
        ExpectFailure(Run({"pack", QString::fromStdString(Path(C.Recipe)),
                           QString::fromStdString(Path("out.rk8"))}),
                      C.Line);
    }
}

// A FIFO or a device as a recipe or a library would block the tool or never
// end: each is refused at once with one line.
TEST_F(Rk8tool, InputsThatAreNotFilesAreRefusedAtOnce) {
    using namespace ScratchNodes;
    const QString Fifo = QString::fromStdString(Path("fifo"));
    const QString Zero = QString::fromStdString(Path("zero"));
    ASSERT_TRUE(MakeFifo(Fifo));
    // Creating a device node may be refused, so the result is kept and the device cases are
    // skipped below; the FIFO is required.
    const bool HaveZero = MakeCharDevice(Zero, MemoryMajor, 5);
    const QString Out = QString::fromStdString(Path("out"));
    for (const QString& Input : {Fifo, Zero}) {
        if (Input == Zero && !HaveZero) {
            std::printf("[ SKIPPED  ] mknod is not permitted here\n");
            continue;
        }
        // The three commands that read a library share this message, while pack has its own for
        // the recipe.
        const std::string Library =
            "Cannot open file \"" + Input.toStdString() + "\": it is not a regular file";
        const struct {
            QStringList Args;
            std::string Line;
        } Cases[] = {
            {{"pack", Input, Out}, "recipe " + Input.toStdString() + " is not a regular file"},
            {{"list", Input}, Library},
            {{"dump", Input, "small"}, Library},
            {{"extract", Input, "small", Out}, Library},
        };
        for (const auto& C : Cases) {
            SCOPED_TRACE(C.Args.join(' ').toStdString());
            // Opening a FIFO for reading normally waits for a writer. A tool that tried it would
            // run into the time limit in Run and show up here as status -1.
            ExpectFailure(Run(C.Args), C.Line);
            EXPECT_FALSE(QFile::exists(Out));
        }
    }
}

// A runaway argument is shown by its start and end, so the one line stays a line.
TEST_F(Rk8tool, ARunawayArgumentIsCutInTheMessage) {
    WritePng(SmallPicture());
    WriteFile("r.txt", "image small small.png\n");
    const QString Lib = QString::fromStdString(Path("a.rk8"));
    ASSERT_EQ(Run({"pack", QString::fromStdString(Path("r.txt")), Lib}).Status, 0);
    const QString Long(100000, 'x');
    // The long text is used once as an image name and once as a form, two messages that both
    // repeat what the user typed.
    for (const QStringList& Args :
         {QStringList{"dump", Lib, Long},
          QStringList{"pack", QString::fromStdString(Path("r.txt")), Lib, "--form", Long}}) {
        SCOPED_TRACE(Args[0].toStdString());
        const TResult R = Run(Args);
        EXPECT_EQ(R.Status, 1);
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(R.Err.rfind("rk8tool: ", 0), 0u);
        // The ellipsis needs x on both sides, which shows that the start and the end of the
        // argument were kept.
        EXPECT_NE(R.Err.find("xxx\u2026xxx"), std::string::npos);
        // The limit counts bytes and includes the prefix and the fixed words. Only the first 200
        // are printed on failure, as an uncut message would have 100,000.
        EXPECT_LT(R.Err.size(), 400u) << R.Err.substr(0, 200);
        EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1);
    }
}

// Outputs under a page on a disk that is full: the old file stays whole and
// the failure is the usual one line.
TEST_F(Rk8tool, AFullDiskKeepsTheOldOutputAndGivesOneLine) {
    const TSmallTmpfs Disk;
    if (!Disk.Mounted())
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    WritePng(SmallPicture());
    WriteFile("r.txt", "image small small.png\n");
    const QString Recipe = QString::fromStdString(Path("r.txt"));
    // This library is on the ordinary disk, so extract can read it and fails only when writing its
    // picture.
    const QString Lib = QString::fromStdString(Path("a.rk8"));
    ASSERT_EQ(Run({"pack", Recipe, Lib}).Status, 0);
    // The same recipe is packed onto the full disk below, so this bounds the size of the output
    // that must fail there.
    ASSERT_LT(QFileInfo(Lib).size(), 16 * 1024);
    Disk.Write("old.rk8", "old library");
    Disk.Write("old.png", "old picture");
    // The old files have to be written before this, while there is still room for them.
    Disk.Fill();
    // Taken from the system, because the wording of the error is not the same everywhere.
    const std::string Full = std::strerror(ENOSPC);
    ExpectFailure(Run({"pack", Recipe, Disk.Path("old.rk8")}),
                  "WriteLibraryFile: cannot write " + Disk.Path("old.rk8").toStdString() + ": " +
                      Full);
    ExpectFailure(Run({"extract", Lib, "small", Disk.Path("old.png")}),
                  "cannot write " + Disk.Path("old.png").toStdString() + ": " + Full);
    // A tool that emptied the target before finding the disk full would leave these files short or
    // empty.
    EXPECT_EQ(Disk.Read("old.rk8"), "old library");
    EXPECT_EQ(Disk.Read("old.png"), "old picture");
}

} // namespace
