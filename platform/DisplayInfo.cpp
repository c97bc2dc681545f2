#include "platform/DisplayInfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

TDisplayInfo* Override = nullptr;

} // namespace

TDisplayInfo TrueColourDisplay(int32_t BitsPerPixel) {
    TDisplayInfo d;
    d.BitsPerPixel = BitsPerPixel;
    return d;
}

TDisplayInfo StaticColourDisplay() {
    TDisplayInfo d;
    d.BitsPerPixel = 8;
    d.NumColors = 20;
    d.StaticColours = true;
    return d;
}

TDisplayInfo ReadScreenDisplay(const QScreen* Screen) {
    if (!Screen)
        return TrueColourDisplay();
    const int depth = Screen->depth();
    if (depth == 8)
        return StaticColourDisplay();
    TDisplayInfo d = TrueColourDisplay(depth);
    if (depth < 8)
        d.NumColors = 1 << depth; // a fixed palette of 2 or 16 colours
    return d;
}

TDisplayInfo& CurrentDisplay() {
    if (Override)
        return *Override;
    // Read once a GUI application exists; until then a true-colour display.
    // qGuiApp is a plain cast: under a QCoreApplication it is not a GUI one.
    static TDisplayInfo screen = TrueColourDisplay();
    static bool read = false;
    if (!read && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        screen = ReadScreenDisplay(QGuiApplication::primaryScreen());
        read = true;
    }
    return screen;
}

TDisplayOverride::TDisplayOverride(const TDisplayInfo& Info) : FDisplay(Info), FPrevious(Override) {
    Override = &FDisplay;
}

TDisplayOverride::~TDisplayOverride() {
    Override = FPrevious;
}
