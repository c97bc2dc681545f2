/*
 * Draws a white pointing hand with a black outline on a transparent 32 x 32 image, placed so that
 * its fingertip falls on the pixel the caller names.
 */
#include "art/CursorArt.h"

#include <QPainter>
#include <QPainterPath>

namespace art {

// The hand reaches 13 pixels right and 23 down from the tip, and the image's edge cuts off the
// rest: a tip below row 7 loses part of the wrist.
QImage HandCursor(QPoint tip, bool pressing) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates from the fingertip.
    p.translate(tip.x() + 0.5, tip.y() + 1); // the outline's top pixel is the tip
    QPainterPath hand;
    hand.moveTo(-2.5, 12);
    hand.lineTo(-2.5, 2);
    // The curve does not reach its control points at -0.7: its top is at (2 - 2.1 - 2.1 + 2) / 8,
    // about 0, which is the origin.
    hand.cubicTo(-2.5, -0.7, 2.5, -0.7, 2.5, 2);
    hand.lineTo(2.5, 9);
    hand.cubicTo(2.5, 7.2, 6.5, 7.2, 6.5, 9.5);
    hand.cubicTo(6.5, 8.2, 10, 8.2, 10, 10.5);
    hand.cubicTo(10, 9.5, 13, 9.5, 13, 11.5);
    hand.lineTo(13, 17);
    hand.cubicTo(13, 20, 11.5, 21.5, 10.5, 22.5);
    hand.lineTo(10.5, 23);
    hand.lineTo(-0.5, 23);
    hand.lineTo(-0.5, 22.5);
    hand.cubicTo(-3, 21, -5, 19, -7, 15.5);
    hand.cubicTo(-8.3, 13.3, -6, 11.7, -4.3, 13.2);
    hand.lineTo(-2.5, 15);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Knuckle creases.
    p.setPen(QPen(QColor(90, 90, 90), 0.9));
    // Each crease starts 1 below the point where two finger curves meet.
    p.drawLine(QPointF(6.5, 10.5), QPointF(6.5, 13.5));
    p.drawLine(QPointF(10, 11.5), QPointF(10, 14));
    if (pressing) {
        // Three short strokes round the tip: the finger taps.
        p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-5.5, 1), QPointF(-7.5, -1));
        p.drawLine(QPointF(5.5, 1), QPointF(7.5, -1));
        p.drawLine(QPointF(-6, 4.5), QPointF(-8.5, 4.5));
    }
    p.end();
    return image;
}

} // namespace art
