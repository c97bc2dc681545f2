#pragma once
// The player's language: the game's own catalogue and Qt's (for the standard
// dialog buttons) for a locale, installed on the application while this
// object lives. English is the source language, so a locale without a
// catalogue of the game's leaves every text as it is.

#include <QLocale>
#include <QString>
#include <QTranslator>

class TLanguage {
public:
    // Looks for cubango_<language>.qm in Folder, for each of the locale's
    // languages in the desktop's order of preference.
    TLanguage(const QLocale& Locale, const QString& Folder);
    ~TLanguage();
    TLanguage(const TLanguage&) = delete;
    TLanguage& operator=(const TLanguage&) = delete;

    // The language of the game's catalogue ("de"), empty for English.
    const QString& Code() const { return FCode; }

private:
    bool LoadQtCatalogue(const QLocale& Locale);

    QTranslator FGame;
    QTranslator FQt;
    QString FCode;
};

// Where the game's catalogues sit: translations/ beside the program.
QString TranslationsFolder(const QString& ProgramFolder);

// The language the game last started in, empty for English; the picture
// library of that language overlays cbg.rk8.
const QString& CurrentLanguage();
