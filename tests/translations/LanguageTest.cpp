// The language follows the desktop's locale: the game's catalogue and Qt's
// own for the standard buttons, English when the game has none.

#include "settings/Language.h"
#include "tests/translations/Catalogues.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct TLocaleCase {
    const char* Locale;
    const char* Code;   // the game's language, "" for English
    const char* Cancel; // Qt's own button text in it
};

TEST(Language, FollowsTheLocale) {
    const TLocaleCase cases[] = {
        {"de_DE", "de", "Abbrechen"}, {"de_AT", "de", "Abbrechen"}, {"fr_CA", "fr", "Annuler"},
        {"es_ES", "es", "Cancelar"},  {"it_IT", "it", "Annulla"},   {"nl_BE", "nl", "Annuleren"},
        {"pt_BR", "pt", "Cancelar"},  {"pt_PT", "pt", "Cancelar"},  {"en_GB", "", "Cancel"},
        {"sv_SE", "", "Cancel"},
    };
    for (const TLocaleCase& c : cases) {
        SCOPED_TRACE(c.Locale);
        {
            const TLanguage language(QLocale(c.Locale), BuiltCatalogueFolder());
            EXPECT_EQ(language.Code().toStdString(), c.Code);
            EXPECT_EQ(CurrentLanguage().toStdString(), c.Code);
            const QString result = QCoreApplication::translate("ResultText", "It's a draw!");
            EXPECT_EQ(result == "It's a draw!", QString(c.Code).isEmpty()) << result.toStdString();
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(),
                      c.Cancel);
        }
        // Gone with the object: English again.
        EXPECT_EQ(QCoreApplication::translate("ResultText", "It's a draw!"), "It's a draw!");
        EXPECT_EQ(CurrentLanguage(), "");
    }
}

TEST(Language, StaysEnglishWithoutCatalogues) {
    const TLanguage language(QLocale("de_DE"), QStringLiteral(CBG_BIN_DIR "/no-such-folder"));
    EXPECT_EQ(language.Code(), "");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
