#include "dialogs/Shape.h"

#include <QPainter>
#include <algorithm>

TShape::TShape(QWidget* Parent) : QWidget(Parent) {
    // Decoration only: the pointer moves through it to the form.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetBrushColor(const QColor& Color) {
    FBrushColor = Color;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(FBrushColor);
    // The corners' curves span a quarter of the shorter side.
    const qreal radius = std::min(width(), height()) / 8.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
