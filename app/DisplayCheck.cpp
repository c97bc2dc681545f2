/*
 * Reads the primary screen's colour depth and decides from it, with a message box where needed,
 * whether the program may go on.
 */
#include "app/DisplayCheck.h"

#include "platform/MessageBox.h"

#include "platform/DisplayInfo.h"

#include <QCoreApplication>

namespace {

// The message boxes take UTF-8.
std::string Tr(const char* Text) {
    return QCoreApplication::translate("DisplayCheck", Text).toStdString();
}

} // namespace

int DisplayColourBits() {
    return CurrentDisplay().ColourDepth();
}

bool DisplayIsUsable(int ColourBits) {
    // One bit per pixel means two colours: the box only informs, and the answer is always false.
    if (ColourBits == 1) {
        ShowMessageBox(
            TMessageKind::mkError,
            Tr(QT_TRANSLATE_NOOP("DisplayCheck",
                                 "This program cannot be played on a monochrome display.")));
        return false;
    }
    // Four bits make 2^4 = 16 colours. Only a yes lets the program go on; any other answer counts
    // as a refusal.
    if (ColourBits == 4)
        return ShowMessageBox(TMessageKind::mkYesNoWarning,
                              Tr(QT_TRANSLATE_NOOP(
                                  "DisplayCheck",
                                  "This program is designed for a minimum 256-color display. You "
                                  "are running a 16-color display. This will adversely affect the "
                                  "appearance of the graphics used in the game. Continue "
                                  "anyway?"))) == TMessageAnswer::maYes;
    // Every other depth passes without a box.
    return true;
}
