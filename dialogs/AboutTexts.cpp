/*
 * Holds the texts and colours that the About box shows. The captions are stored untranslated and
 * only marked for the translation tools; the dialog passes them through tr when it displays them,
 * so their context must stay TDlgAbout.
 */
#include "dialogs/AboutTexts.h"

#include "CubangoVersion.h"

#include <QtGlobal>

#ifndef CUBANGO_HOME_PAGE
#error "CUBANGO_HOME_PAGE must name the web site shown in the About box"
#endif

// Not marked for translation, since the dialog opens the displayed text as an address.
const char* const HomePage = CUBANGO_HOME_PAGE;

// The dialog steps through these in order, starting with the second.
const std::array<const char*, 3> PromoLines = {
    QT_TRANSLATE_NOOP("TDlgAbout", "Home of Lanternfall, the tile-sliding puzzle"),
    QT_TRANSLATE_NOOP("TDlgAbout", "Home of Skipjack Sails, a race on the waves"),
    QT_TRANSLATE_NOOP("TDlgAbout", "Home of Mossgarden, the patient card game"),
};

const std::array<QColor, 6> PromoColors = {
    QColor(0, 0, 0),   QColor(128, 0, 0), QColor(0, 0, 128),
    QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
};

const char* const FreewareLine =
    QT_TRANSLATE_NOOP("TDlgAbout", "Cubango is freeware from our web site");
const char* const CopyrightLine =
    QT_TRANSLATE_NOOP("TDlgAbout", "Copyright (c) 2026 the Cubango developers");
const char* const NoticeLine = QT_TRANSLATE_NOOP(
    "TDlgAbout", "Thanks for playing! Tell your friends where they can find Cubango.");

const char* const VersionText = CubangoVersion;
