/*
 * Supplies the English wordings for a finished game and puts the winner's name into a wording,
 * translated or not.
 */
#include "game/ResultText.h"

// The core has no Qt; the marker only lets the translation tools find the wordings.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(Scope, Text) Text
#endif

const char* const ResultTextScope = "ResultText";

const char* ResultWording(TResultText Text) {
    switch (Text) {
    case TResultText::Draw:
        return QT_TRANSLATE_NOOP("ResultText", "It's a draw!");
    case TResultText::Win:
        return QT_TRANSLATE_NOOP("ResultText", "%1 wins");
    }
    return "";
}

std::string ComposeResult(const std::string& Wording, const std::string& Name) {
    static const std::string Marker = "%1";
    std::string Out;
    // The inserted name is not scanned again, so a name containing "%1" comes out unchanged and
    // cannot cause endless replacement.
    for (size_t i = 0; i < Wording.size();) {
        if (Wording.compare(i, Marker.size(), Marker) == 0) {
            Out += Name;
            i += Marker.size();
        } else {
            Out += Wording[i++];
        }
    }
    return Out;
}
