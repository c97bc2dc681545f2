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
// must be 8-bit indexed; its pixel indices are stored as they are.

#include "tools/rk8tool/Recipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace {

class TRecipeReader {
public:
    explicit TRecipeReader(const QString& Path) : FPath(Path) {
        FFolder = QFileInfo(Path).absoluteDir();
    }

    TRecipe Read() {
        QFile File(FPath);
        if (!File.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read recipe " + FPath.toStdString());
        QString Text = QString::fromUtf8(File.readAll());
        if (Text.startsWith(QChar(0xFEFF))) // byte order mark of some editors
            Text.remove(0, 1);
        const QStringList Lines = Text.split('\n');
        TRecipe Recipe;
        for (FLine = 1; FLine <= Lines.size(); ++FLine) {
            const QString Line = Lines[FLine - 1].trimmed();
            if (Line.isEmpty() || Line.startsWith('#'))
                continue;
            const QStringList Words = Line.split(QRegularExpression("\\s+"));
            if (Words[0] == "palette")
                ReadPalette(Words, Recipe);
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

    TRecipeImage ReadImage(const QStringList& Words) const {
        if (Words.size() < 3 || Words.size() % 2 == 0)
            Fail("expected: image NAME FILE.png [transparent INDEX] [form FORM]");
        TRecipeImage Image;
        Image.Name = Words[1];
        Image.Line = FLine;
        if (Image.Name.size() > 8)
            Fail("image name \"" + Image.Name + "\" is longer than 8 characters");
        for (QChar C : Image.Name)
            if (C.unicode() > 126)
                Fail("image name \"" + Image.Name + "\" is not ASCII");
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

    QString FPath;
    QDir FFolder;
    int FLine = 0;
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
