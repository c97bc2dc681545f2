// Every catalogue is complete and keeps what the code relies on: the
// placeholders, the keyboard accelerators, and glyphs of the bitmap font for
// every text drawn with it.

#include "controls/RK8FontMetrics.h"
#include "store/Windows1252.h"
#include "tests/support/GameLanguages.h"
#include "tests/translations/Catalogues.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The scopes whose texts the game draws with its bitmap font.
const QSet<QString> BitmapFontScopes = {"ResultText", "TStatusLine"};

QSet<QString> Placeholders(const QString& Text) {
    QSet<QString> found;
    static const QRegularExpression marker("%\\d");
    for (const auto& m : marker.globalMatch(Text))
        found.insert(m.captured());
    return found;
}

class Catalogue : public testing::TestWithParam<std::string> {};

TEST_P(Catalogue, TranslatesEveryTextAndKeepsItsPlaceholders) {
    const auto messages = ReadCatalogue(QString::fromStdString(GetParam()));
    ASSERT_FALSE(messages.empty());
    for (const TCatalogueMessage& m : messages) {
        const std::string where = (m.Scope + " \"" + m.Source + "\"").toStdString();
        EXPECT_FALSE(m.Unfinished) << where;
        EXPECT_FALSE(m.Translation.trimmed().isEmpty()) << where;
        EXPECT_EQ(Placeholders(m.Translation), Placeholders(m.Source)) << where;
        // An accelerator of its own, so the dialog keeps a key for the button.
        EXPECT_EQ(m.Source.count('&') > 0, m.Translation.count('&') > 0) << where;
    }
}

TEST_P(Catalogue, HasAGlyphForEveryCharacterDrawnWithTheBitmapFont) {
    const TRK8FontMetrics& font = GameFontMetrics();
    int checked = 0;
    for (const TCatalogueMessage& m : ReadCatalogue(QString::fromStdString(GetParam()))) {
        if (!BitmapFontScopes.contains(m.Scope))
            continue;
        ++checked;
        const std::string bytes = ToWindows1252(m.Translation);
        ASSERT_EQ(FromWindows1252(bytes), m.Translation)
            << "not in Windows-1252: " << m.Translation.toStdString();
        for (const char c : bytes) {
            const uint8_t code = static_cast<uint8_t>(c);
            const int glyph = GlyphIndex(code);
            EXPECT_TRUE(glyph >= 0 && (code == ' ' || font.Glyphs[glyph].GlyphWidth > 0))
                << "no glyph for code " << int(code) << " in " << m.Translation.toStdString();
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, testing::ValuesIn(GameLanguages()),
                         [](const auto& Info) { return Info.param; });

} // namespace
