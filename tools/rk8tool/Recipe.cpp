// Recipe format (UTF-8 text, one statement per line):
//
//   # comment                       blank lines and lines starting with # are skipped
//   palette FILE.png                optional: the library palette is this PNG's colour
//                                   table, padded to 256 entries with black; without it
//                                   the first image's table is used
//   image NAME FILE.png [transparent INDEX] [form auto|ready|plain|lines|runs]
//                                   one picture, written in recipe order; NAME is at most
//                                   8 ASCII characters, INDEX 0..255
//
// Paths are relative to the recipe's folder and contain no spaces. Every PNG
// must be 8-bit indexed; its pixel indices are stored as they are. Names are
// printable ASCII, and no two may be alike ignoring case, since the library
// finds pictures that way. A recipe holds at most MaxRecipeBytes bytes,
// lines of at most MaxLineLength characters and MaxImages images, so an
// endless or runaway input stops with a message instead of eating memory.

#include "tools/rk8tool/Recipe.h"

#include "imagelib/RK8ImageList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <set>
#include <stdexcept>
#include <string>

namespace {

// Far above any real recipe (the game's has under a hundred lines).
constexpr qint64 MaxRecipeBytes = 1 << 20;
constexpr qsizetype MaxLineLength = 1024;
constexpr size_t MaxImages = 4096;
// ASCII's last code, a control character like those below the space.
constexpr char16_t DeleteCode = 127;

class TRecipeReader {
public:
    explicit TRecipeReader(const QString& Path) : FPath(Path) {
        FFolder = QFileInfo(Path).absoluteDir();
    }

    TRecipe Read() {
        // A FIFO would block the open, a device never end.
        const QFileInfo Info(FPath);
        if (Info.exists() && !Info.isFile())
            throw std::runtime_error("recipe " + FPath.toStdString() + " is not a regular file");
        QFile File(FPath);
        if (!File.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read recipe " + FPath.toStdString());
        const QByteArray Bytes = File.read(MaxRecipeBytes + 1);
        if (File.error() != QFileDevice::NoError)
            throw std::runtime_error("cannot read recipe " + FPath.toStdString());
        if (Bytes.size() > MaxRecipeBytes)
            throw std::runtime_error("recipe " + FPath.toStdString() + " is larger than " +
                                     std::to_string(MaxRecipeBytes) + " bytes");
        QString Text = QString::fromUtf8(Bytes);
        if (Text.startsWith(QChar(0xFEFF))) // byte order mark of some editors
            Text.remove(0, 1);
        const QStringList Lines = Text.split('\n');
        TRecipe Recipe;
        for (FLine = 1; FLine <= Lines.size(); ++FLine) {
            if (Lines[FLine - 1].size() > MaxLineLength)
                Fail(QString("line longer than %1 characters").arg(MaxLineLength));
            const QString Line = Lines[FLine - 1].trimmed();
            if (Line.isEmpty() || Line.startsWith('#'))
                continue;
            const QStringList Words = Line.split(QRegularExpression("\\s+"));
            if (Words[0] == "palette")
                ReadPalette(Words, Recipe);
            else if (Words[0] == "image" && Recipe.Images.size() == MaxImages)
                Fail(QString("more than %1 images").arg(MaxImages));
            else if (Words[0] == "image")
                Recipe.Images.push_back(ReadImage(Words));
            else
                Fail("unknown keyword \"" + Words[0] + "\"");
        }
        return Recipe;
    }

private:
    [[noreturn]] void Fail(const QString& Why) const {
        throw std::runtime_error(
            QString("%1:%2: %3").arg(FPath, QString::number(FLine), Why).toStdString());
    }

    void ReadPalette(const QStringList& Words, TRecipe& Recipe) const {
        if (Words.size() != 2)
            Fail("expected: palette FILE.png");
        if (Recipe.PalettePicture)
            Fail("palette given twice");
        Recipe.PalettePicture = ReadPng(Words[1]);
    }

    TRecipeImage ReadImage(const QStringList& Words) {
        if (Words.size() < 3 || Words.size() % 2 == 0)
            Fail("expected: image NAME FILE.png [transparent INDEX] [form FORM]");
        TRecipeImage Image;
        Image.Name = Words[1];
        Image.Line = FLine;
        if (Image.Name.size() > 8)
            Fail("image name \"" + Image.Name + "\" is longer than 8 characters");
        for (QChar C : Image.Name)
            if (IsControl(C))
                Fail(QString("image name \"%1\" holds the control character 0x%2")
                         .arg(Printable(Image.Name))
                         .arg(C.unicode(), 2, 16, QChar('0')));
        for (QChar C : Image.Name)
            if (C.unicode() > 126)
                Fail("image name \"" + Image.Name + "\" is not ASCII");
        if (!FNames.insert(FoldImageName(Image.Name.toStdString())).second)
            Fail("image name \"" + Image.Name +
                 "\" is given twice (names are alike ignoring case)");
        // Options after the file, each at most once, in any order.
        for (qsizetype I = 3; I + 1 < Words.size(); I += 2) {
            const QString& Key = Words[I];
            const QString& Value = Words[I + 1];
            if (Key == "transparent" && !Image.Transparent) {
                bool Ok = false;
                const uint Index = Value.toUInt(&Ok, 10);
                if (!Ok || Index > 255)
                    Fail("transparent index \"" + Value + "\" is not 0 to 255");
                Image.Transparent = true;
                Image.TransparentIndex = uint8_t(Index);
            } else if (Key == "form" && !Image.Form) {
                try {
                    Image.Form = FormNamed(Value);
                } catch (const std::runtime_error& E) {
                    Fail(E.what());
                }
            } else {
                Fail("expected: image NAME FILE.png [transparent INDEX] [form FORM]");
            }
        }
        Image.Picture = ReadPng(Words[2]);
        if (Image.Picture.width() > 65535 || Image.Picture.height() > 65535)
            Fail(Words[2] + " is too large");
        return Image;
    }

    QImage ReadPng(const QString& Relative) const {
        const QString Path = FFolder.filePath(Relative);
        QImage Picture;
        if (!QFileInfo(Path).isFile() || !Picture.load(Path, "PNG"))
            Fail("cannot read " + Relative);
        if (Picture.format() != QImage::Format_Indexed8)
            Fail(Relative + " is not an 8-bit indexed PNG");
        return Picture;
    }

    static bool IsControl(QChar C) { return C.unicode() < ' ' || C.unicode() == DeleteCode; }

    // A name for a message: control characters shown as "?".
    static QString Printable(QString Name) {
        for (QChar& C : Name)
            if (IsControl(C))
                C = '?';
        return Name;
    }

    QString FPath;
    QDir FFolder;
    int FLine = 0;
    std::set<std::string> FNames; // folded, as the library looks them up
};

} // namespace

TRecipe ReadRecipe(const QString& Path) {
    return TRecipeReader(Path).Read();
}

TRK8Form FormNamed(const QString& Name) {
    if (Name == "auto")
        return TRK8Form::efAuto;
    if (Name == "ready")
        return TRK8Form::efReady;
    if (Name == "plain")
        return TRK8Form::efPlain;
    if (Name == "lines")
        return TRK8Form::efLines;
    if (Name == "runs")
        return TRK8Form::efRuns;
    throw std::runtime_error("unknown form \"" + Name.toStdString() + "\"");
}
