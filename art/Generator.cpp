#include "art/Generator.h"

#include "art/BoardArt.h"
#include "art/ButtonArt.h"
#include "art/CursorArt.h"
#include "art/EmblemArt.h"
#include "art/GlyphSheet.h"
#include "art/Output.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/PlayerArt.h"
#include "art/Preview.h"
#include "art/RulesArt.h"
#include "art/Theme.h"
#include "art/Words.h"

#include <QDir>
#include <QPainter>
#include <stdexcept>

namespace art {

namespace {

ArtSet DrawAll() {
    ArtSet set;
    set.push_back(MakePanel());
    set.push_back(MakeTitle());
    set.push_back(MakeRules());
    set.push_back(MakeExampleButton(RulesImage()));
    set.push_back(MakeCommandButton("strt_btn", Words().start, theme::StartAt));
    set.push_back(MakeCommandButton("exit_btn", Words().exit, theme::ExitAt));
    set.push_back(MakeCommandButton("rule_btn", Words().rules, theme::RulesButtonAt));
    set.push_back(MakePlayerPanel(1));
    const ArtPicture second = MakePlayerPanel(2);
    set.push_back(second);
    for (int slot = 1; slot <= 2; ++slot) {
        set.push_back(MakeTurnIndicator(slot, true));
        set.push_back(MakeTurnIndicator(slot, false));
    }
    // The exchange button overlaps the top of the second panel: draw it over both.
    QImage view = PanelImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&view);
        p.drawImage(theme::Player2At, second.image,
                    DeviceRect(QRect(0, 0, PlayerWidth, PlayerHeight)));
    }
    set.push_back(MakeExchangeButton(view));
    for (int i = 0; i < 4; ++i)
        set.push_back(MakeTileSetButton(i));
    set.push_back(MakeTileSet());
    set.push_back(MakeEurobox());
    set.push_back(MakeWallpaper());
    set.push_back(MakeAbout());
    set.push_back(MakeGlyphSheet());
    return set;
}

void Save(const QImage& image, const QString& path) {
    if (!image.save(path, "png"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Desktop icons and cursors: full colour with alpha, not part of the library.
void WriteDesktopPictures(const QString& outDir) {
    if (!QDir().mkpath(outDir + "/icons") || !QDir().mkpath(outDir + "/cursors"))
        throw std::runtime_error("cannot create the icon and cursor folders");
    for (int size : {48, 64, 128, 256})
        Save(EmblemImage(size).convertToFormat(QImage::Format_ARGB32),
             QString("%1/icons/cubango-%2.png").arg(outDir).arg(size));
    Save(HandCursor(Cursor3000HotSpot, false), outDir + "/cursors/hand3000.png");
    Save(HandCursor(Cursor3001HotSpot, true), outDir + "/cursors/hand3001.png");
}

} // namespace

// The pictures of each language whose words change them, after the English
// set; all share the density's palette, so that a language's pictures show
// in the colours of the library they stand in for.
struct LanguageSet {
    QString code;
    size_t first = 0, count = 0; // in the combined set
};

void Generate(const QString& outDir, const QString& preview) {
    const ArtSet english = DrawAll();
    ArtSet set = english;
    std::vector<LanguageSet> languages;
    for (const PictureWords& words : AllWords()) {
        if (words.code.isEmpty())
            continue;
        SelectWords(words);
        LanguageSet language{words.code, set.size(), 0};
        const ArtSet drawn = DrawAll();
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].image != english[i].image) {
                set.push_back(drawn[i]);
                ++language.count;
            }
        languages.push_back(language);
    }
    SelectWords(AllWords().front());

    std::vector<QRgb> fixed = GlyphRamp();
    Quantised all = Quantise(set, fixed);
    auto slice = [&all](size_t first, size_t count) {
        Quantised part{all.palette, {}};
        part.pictures.assign(all.pictures.begin() + static_cast<std::ptrdiff_t>(first),
                             all.pictures.begin() + static_cast<std::ptrdiff_t>(first + count));
        return part;
    };
    const Quantised q = slice(0, english.size());
    WriteLibrarySources(q, outDir);
    for (const LanguageSet& language : languages)
        WriteLanguageSources(slice(language.first, language.count), outDir, language.code);
    if (Density() > 1)
        return; // the desktop pictures and the preview are drawn once, at 1x
    WriteDesktopPictures(outDir);
    if (!preview.isEmpty())
        Save(RenderPreview(q), preview);
}

} // namespace art
