#pragma once
// Mouse events sent straight to a widget, as the window system delivers
// them to the widget that holds the mouse grab (points may lie outside).

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

enum class TMouse { Press, DoubleClick, Move, Release };

inline void SendMouse(QWidget& Widget, TMouse Kind, QPoint At,
                      Qt::MouseButton Button = Qt::LeftButton) {
    QEvent::Type type = QEvent::MouseButtonPress;
    Qt::MouseButton button = Button;
    Qt::MouseButtons held = Button;
    switch (Kind) {
    case TMouse::Press:
        break;
    case TMouse::DoubleClick:
        type = QEvent::MouseButtonDblClick;
        break;
    case TMouse::Move:
        type = QEvent::MouseMove;
        button = Qt::NoButton;
        break;
    case TMouse::Release:
        type = QEvent::MouseButtonRelease;
        held = Qt::NoButton;
        break;
    }
    QMouseEvent event(type, QPointF(At), Widget.mapToGlobal(QPointF(At)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&Widget, &event);
}
