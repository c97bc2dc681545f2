/*
 * Brings events of the widget, screen changes of its window handle and scale changes of its screen
 * together in one callback, Report. Showing the window leads through FollowWindow to FollowScreen,
 * and each of these drops its old connection before it makes a new one.
 */
#include "pictures/ScreenRatioWatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

TScreenRatioWatch::TScreenRatioWatch(QWidget& Window, TRatioEvent OnRatio)
    : QObject(&Window), FWindow(Window), FOnRatio(std::move(OnRatio)) {
    Window.installEventFilter(this);
}

bool TScreenRatioWatch::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &FWindow) {
        switch (Event->type()) {
        case QEvent::Show:
            // The handle differs at the first showing and when the native window was made anew;
            // showing a hidden window again with the same handle reports nothing.
            if (FWindow.windowHandle() != FHandle) {
                FollowWindow();
                Report();
            }
            break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Also a change of scale that the screen signals do not carry.
        case QEvent::DevicePixelRatioChange:
            Report();
            break;
#endif
        default:
            break;
        }
    }
    // The event is only observed: the base class returns false, so the window still receives it.
    return QObject::eventFilter(Watched, Event);
}

void TScreenRatioWatch::FollowWindow() {
    disconnect(FScreenChanged);
    FHandle = FWindow.windowHandle();
    if (!FHandle)
        return;
    FScreenChanged = connect(FHandle, &QWindow::screenChanged, this, [this](QScreen* Screen) {
        FollowScreen(Screen);
        Report();
    });
    // The signal tells only of later moves, so the present screen has to be followed here.
    FollowScreen(FHandle->screen());
}

void TScreenRatioWatch::FollowScreen(QScreen* Screen) {
    disconnect(FScreenScaled);
    // The ratio follows the screen's logical resolution where the platform
    // derives it from that.
    if (Screen)
        FScreenScaled =
            connect(Screen, &QScreen::logicalDotsPerInchChanged, this, &TScreenRatioWatch::Report);
}

void TScreenRatioWatch::Report() {
    if (FOnRatio)
        FOnRatio(FWindow.devicePixelRatioF());
}
