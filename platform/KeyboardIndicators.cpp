/*
 * Asks the X server for the Caps Lock indicator, first by name and then through the core
 * keyboard's state bits, and answers false without an X11 display or the XKB header.
 */
#include "platform/KeyboardIndicators.h"

#include <QGuiApplication>

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#define CBG_HAVE_XKB 1
#endif

bool IsCapsLockOn() {
#ifdef CBG_HAVE_XKB
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    // Look the indicator up by name: its index differs between keymaps.
    const Atom caps = XInternAtom(display, "Caps Lock", False);
    Bool on = False;
    if (caps != None && XkbGetNamedIndicator(display, caps, nullptr, &on, nullptr, nullptr))
        return on;
    // Bit 0 is read as Caps Lock when the lookup by name fails.
    unsigned int state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) == Success)
        return (state & 1u) != 0;
#endif
    return false;
}
