/*
 * Turns a family choice, a pixel size and a weight into a QFont.
 */
#include "dialogs/DialogFonts.h"

QFont DialogFont(TFontFamily Family, int PixelSize, bool Bold) {
    QFont font(Family == TFontFamily::ffSerif ? QStringLiteral("Liberation Serif")
                                              : QStringLiteral("Liberation Sans"));
    // Guides Qt's choice of substitute when the named family is not installed.
    font.setStyleHint(Family == TFontFamily::ffSerif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    return font;
}
