#include "art/Output.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <stdexcept>

namespace art {

namespace {

// Every picture takes its smallest form, which for ours is nearly always
// line-coded; three small ones are given the other forms, so that each start
// of the game decodes all four stored forms.
QByteArray StoredFormOf(const QString& name) {
    if (name == "eurobox")
        return " form ready";
    if (name == "xmpl_btn")
        return " form plain";
    if (name == "tile")
        return " form runs";
    return {};
}

void WritePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    // No gamma, no text, no time stamp: the same picture gives the same bytes.
    writer.setCompression(9);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}

// Writes each picture into DIR/FOLDER and the recipe DIR/NAME.recipe.
void WriteRecipe(const Quantised& q, const QString& dir, const QString& name,
                 const QString& folder) {
    QByteArray recipe;
    recipe += "# Pictures drawn by cbg_artgen. Paths are relative to this file.\n";
    recipe += "palette png/palette.png\n";
    for (const IndexedPicture& p : q.pictures) {
        const QString file = folder + "/" + p.name + ".png";
        WritePng(p.image, dir + "/" + file);
        recipe += "image " + p.name.toUtf8() + " " + file.toUtf8();
        if (p.transparent)
            recipe += " transparent " + QByteArray::number(TransparentIndex);
        recipe += StoredFormOf(p.name);
        recipe += "\n";
    }
    QFile f(dir + "/" + name + ".recipe");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(recipe) != recipe.size())
        throw std::runtime_error("cannot write " + f.fileName().toStdString());
}

} // namespace

void WriteLibrarySources(const Quantised& q, const QString& dir) {
    if (!QDir().mkpath(dir + "/png"))
        throw std::runtime_error("cannot create " + dir.toStdString() + "/png");

    QImage swatch(16, 16, QImage::Format_Indexed8);
    swatch.setColorTable(q.palette);
    for (int i = 0; i < 256; ++i)
        swatch.setPixel(i % 16, i / 16, static_cast<uint>(i));
    WritePng(swatch, dir + "/png/palette.png");

    WriteRecipe(q, dir, "cbg", "png");
}

void WriteLanguageSources(const Quantised& q, const QString& dir, const QString& code) {
    if (!QDir().mkpath(dir + "/png/" + code))
        throw std::runtime_error("cannot create " + dir.toStdString() + "/png/" +
                                 code.toStdString());
    WriteRecipe(q, dir, "cbg." + code, "png/" + code);
}

} // namespace art
