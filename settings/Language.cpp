#include "settings/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const char* const GameCatalogue = "cubango";
const char* const QtCatalogue = "qtbase";
const char* const Separator = "_";

QString Current;

// "pt_BR" and "pt-BR" are both Portuguese.
QString LanguageOf(const QString& Name) {
    return Name.section('_', 0, 0).section('-', 0, 0);
}

} // namespace

TLanguage::TLanguage(const QLocale& Locale, const QString& Folder) {
    if (!FGame.load(Locale, GameCatalogue, Separator, Folder))
        return;
    QCoreApplication::installTranslator(&FGame);
    FCode = LanguageOf(FGame.language());
    if (LoadQtCatalogue(Locale))
        QCoreApplication::installTranslator(&FQt);
    Current = FCode;
}

bool TLanguage::LoadQtCatalogue(const QLocale& Locale) {
    // Qt's buttons in the same language as the game's texts, never in
    // another: the locale's own variant (pt_BR), else the language's plain
    // catalogue, else any variant of it (Qt has only pt_BR for Portuguese).
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (FQt.load(Locale, QtCatalogue, Separator, folder) && LanguageOf(FQt.language()) == FCode)
        return true;
    const QString plain = QtCatalogue + QString(Separator) + FCode;
    if (FQt.load(plain, folder))
        return true;
    const QStringList variants =
        QDir(folder).entryList({plain + Separator + "*.qm"}, QDir::Files, QDir::Name);
    return !variants.isEmpty() && FQt.load(variants.first(), folder);
}

TLanguage::~TLanguage() {
    QCoreApplication::removeTranslator(&FQt);
    QCoreApplication::removeTranslator(&FGame);
    if (Current == FCode)
        Current.clear();
}

QString TranslationsFolder(const QString& ProgramFolder) {
    return ProgramFolder + "/translations";
}

const QString& CurrentLanguage() {
    return Current;
}
