#include "dialogs/ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget& Window) {
    const QScreen* screen = Window.screen() ? Window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is not known before the first showing; centre the client area.
    QRect r(QPoint(0, 0), Window.size());
    r.moveCenter(area.center());
    Window.move(r.topLeft());
}
