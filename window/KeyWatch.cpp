/*
 * Filters the whole application's events and calls back for key presses and releases aimed at
 * widgets inside one window, letting the event go on.
 */
#include "window/KeyWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TKeyWatch::TKeyWatch(QWidget& Window, std::function<void()> OnKey)
    : QObject(&Window), FWindow(Window), FOnKey(std::move(OnKey)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TKeyWatch::~TKeyWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TKeyWatch::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type type = Event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // The window's own keys reach its handlers; only its controls' are heard here.
    auto* widget = qobject_cast<QWidget*>(Watched);
    // Qt offers an unused key to each parent in turn, so one press can call FOnKey repeatedly.
    if (widget && widget != &FWindow && FWindow.isAncestorOf(widget) && FOnKey)
        FOnKey();
    return false;
}
