/*
 * Draws the sixteen tile pictures, four sets of four, as vector shapes that can be scaled to any
 * box. A set and picture number select a list of filled layers, built from the small shape helpers
 * on a fixed design grid. Drawing maps that grid onto the box, strokes the first layer's path as
 * halo and outline, then fills the layers in order. The first layer therefore has to cover the
 * whole silhouette, and later ones add detail on top.
 */
#include "art/Symbols.h"

#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace art {

namespace {

const QColor Outline(40, 24, 16);
const QColor Halo(255, 250, 236);

// Shapes are designed on a 32 x 32 grid, centred at (16, 16).
struct Layer {
    // In the first layer this is also the path that gets the outline, so parts in another colour,
    // such as a leaf, must be united into it as well.
    QPainterPath path;
    QColor fill;
};

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    // Joins the last point to the first, so the outline stroke has no gap there.
    path.closeSubpath();
    return path;
}

// Places 2 * points corners, alternating between the outer and inner radius and 180 / points
// degrees apart: five points give ten corners 36 degrees apart. As y grows downwards, a turn of
// -90 puts the first tip at the top, for centre (16, 17) and radius 13.5 at (16, 3.5).
QPainterPath Star(QPointF c, double outer, double inner, int points, double turn = -90) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = qDegreesToRadians(turn + i * 180.0 / points);
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// Runs from the bottom tip up the left side and back down the right. The control points mirror
// each other about x = 16, so a change on one side needs its counterpart, as 5.5 has 26.5.
QPainterPath Heart() {
    QPainterPath path;
    path.moveTo(16, 27);
    path.cubicTo(4, 19, 3.5, 12, 5.5, 8.5);
    path.cubicTo(8, 4, 14, 4.5, 16, 10);
    path.cubicTo(18, 4.5, 24, 4, 26.5, 8.5);
    path.cubicTo(28.5, 12, 28, 19, 16, 27);
    path.closeSubpath();
    return path;
}

// Starts at the top tip, goes down the right side, across the foot and up the left, also mirrored
// about x = 16.
QPainterPath Spade() {
    QPainterPath path;
    path.moveTo(16, 4);
    path.cubicTo(28, 13, 29, 17, 27, 20.5);
    path.cubicTo(25, 24, 19.5, 23.5, 17.2, 20);
    path.cubicTo(17.5, 23.5, 19, 26, 21, 28);
    path.lineTo(11, 28);
    path.cubicTo(13, 26, 14.5, 23.5, 14.8, 20);
    path.cubicTo(12.5, 23.5, 7, 24, 5, 20.5);
    path.cubicTo(3, 17, 4, 13, 16, 4);
    path.closeSubpath();
    return path;
}

QPainterPath Club() {
    QPainterPath path = Ellipse(16, 10, 5.6, 5.6);
    // Uniting the discs and the foot, rather than adding them as subpaths, removes the inner edges
    // that the outline stroke would otherwise draw.
    path = path.united(Ellipse(9.6, 18, 5.6, 5.6));
    path = path.united(Ellipse(22.4, 18, 5.6, 5.6));
    path = path.united(Polygon({{14.3, 12}, {17.7, 12}, {18, 22}, {21, 28}, {11, 28}, {14, 22}}));
    return path;
}

QPainterPath Cloud() {
    QPainterPath path = Ellipse(12, 18, 6.5, 6);
    path = path.united(Ellipse(19, 13.5, 7.5, 7.5));
    path = path.united(Ellipse(24.5, 19, 5, 5));
    QPainterPath base;
    // Fills the dips between the lower puffs and gives a flat underside at y = 24.5, just below
    // their lowest point of 24.
    base.addRoundedRect(QRectF(5.5, 17, 24, 7.5), 3.7, 3.7);
    return path.united(base);
}

QPainterPath Snowflake() {
    QPainterPath path;
    for (int arm = 0; arm < 6; ++arm) {
        QTransform t;
        // Points are rotated about the origin first and then moved to the centre, so each arm is
        // designed pointing up from (0, 0). The two calls can't be swapped.
        t.translate(16, 16);
        t.rotate(arm * 60);
        QPainterPath a;
        a.addRect(QRectF(-1.3, -13, 2.6, 13));
        a.addPolygon(QPolygonF(
            {QPointF(-1, -7.5), QPointF(-4.6, -11), QPointF(-5.6, -9.8), QPointF(-1, -5.2)}));
        a.addPolygon(
            QPolygonF({QPointF(1, -7.5), QPointF(4.6, -11), QPointF(5.6, -9.8), QPointF(1, -5.2)}));
        path = path.united(t.map(a));
    }
    // Merges what is left of overlapping pieces into one clean outline for stroking.
    return path.simplified();
}

QPainterPath Umbrella() {
    QPainterPath canopy;
    canopy.moveTo(3, 16);
    canopy.cubicTo(3, 7, 9, 3.5, 16, 3.5);
    canopy.cubicTo(23, 3.5, 29, 7, 29, 16);
    // The lower edge returns in four scallops, through x = 22.8, 16 and 9.2 to 3.
    canopy.cubicTo(27, 14.3, 25, 14.3, 22.8, 16);
    canopy.cubicTo(20.5, 14.3, 18.3, 14.3, 16, 16);
    canopy.cubicTo(13.7, 14.3, 11.5, 14.3, 9.2, 16);
    canopy.cubicTo(7, 14.3, 5, 14.3, 3, 16);
    canopy.closeSubpath();
    // The stick is an open line, so it is turned into an area 2.6 wide; only then can it be united
    // with the canopy and filled like it.
    QPainterPathStroker stroker;
    stroker.setWidth(2.6);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath stick;
    stick.moveTo(16, 14);
    stick.lineTo(16, 24.5);
    stick.cubicTo(16, 28.5, 10.5, 28.5, 10.5, 24.8);
    return canopy.united(stroker.createStroke(stick));
}

// Each picture: the outline shape, and the layers painted inside it.
std::vector<Layer> Pictures(int set, int picture) {
    // Both numbers are expected in 0..3: set 2, picture 1 gives 9, the pear. A picture number of 4
    // or more would run into the next set, and values without a case end at the snowflake, whose
    // regular number is 15.
    switch (set * 4 + picture) {
    case 0: // circle
        return {{Ellipse(16, 16, 11, 11), {222, 44, 44}},
                {Ellipse(12.5, 12, 3.5, 2.6), {255, 150, 140}}};
    case 1: { // square
        QPainterPath sq;
        sq.addRoundedRect(QRectF(6, 6, 20, 20), 2, 2);
        QPainterPath shine;
        shine.addRect(QRectF(8.5, 8.5, 6, 3));
        return {{sq, {40, 168, 70}}, {shine, {140, 226, 150}}};
    }
    case 2: // triangle
        return {{Polygon({{16, 3.5}, {29, 27}, {3, 27}}), {146, 70, 200}},
                {Polygon({{16, 9}, {19, 14.5}, {13, 14.5}}), {206, 160, 240}}};
    case 3: // star
        return {{Star({16, 17}, 13.5, 5.6, 5), {255, 200, 20}},
                {Star({16, 17}, 5.5, 2.5, 5), {255, 238, 150}}};
    case 4:
        return {{Spade(), {34, 34, 44}}};
    case 5:
        return {{Heart(), {222, 30, 48}}, {Ellipse(10, 10.5, 2.4, 1.8), {255, 140, 150}}};
    case 6:
        return {{Polygon({{16, 3}, {26.5, 16}, {16, 29}, {5.5, 16}}), {222, 30, 48}},
                {Polygon({{16, 7}, {19, 11}, {16, 13}, {13, 11}}), {255, 140, 150}}};
    case 7:
        return {{Club(), {34, 34, 44}}};
    case 8: { // apple with a leaf
        QPainterPath apple = Ellipse(11.5, 18, 8.5, 9).united(Ellipse(20.5, 18, 8.5, 9));
        QPainterPath leaf;
        leaf.moveTo(16.5, 9);
        leaf.cubicTo(17.5, 3.5, 23, 2.5, 26, 4);
        leaf.cubicTo(24, 8.5, 20, 10, 16.5, 9);
        // The leaf is part of the red silhouette so that the outline runs round it, and is then
        // painted over in green.
        return {{apple.united(leaf), {210, 30, 36}},
                {leaf, {70, 160, 50}},
                {Ellipse(10.5, 14.5, 2.6, 3.2), {250, 130, 120}}};
    }
    case 9: { // pear
        QPainterPath pear = Ellipse(16, 21, 9.5, 8).united(Ellipse(16, 11.5, 5.5, 6.5));
        QPainterPath stem;
        stem.addRect(QRectF(15, 2.5, 2.2, 4));
        return {{pear.united(stem), {176, 206, 50}},
                {stem, {110, 70, 36}},
                {Ellipse(12.5, 20, 2.5, 3.5), {226, 240, 140}}};
    }
    case 10: { // cherries
        QPainterPathStroker stroker;
        stroker.setWidth(1.8);
        QPainterPath stems;
        stems.moveTo(9.5, 19);
        stems.cubicTo(11, 12, 15, 7, 21, 4);
        // Starts a second stem; both end at (21, 4), where the cherries hang together.
        stems.moveTo(22, 21);
        stems.cubicTo(21.5, 13, 21, 8, 21, 4);
        const QPainterPath stemShape = stroker.createStroke(stems);
        QPainterPath berries = Ellipse(9.5, 22, 6, 6).united(Ellipse(22, 23, 6, 6));
        return {{berries.united(stemShape), {206, 16, 40}},
                {stemShape, {70, 130, 40}},
                {Ellipse(7.5, 20, 1.8, 1.8), {255, 140, 150}},
                {Ellipse(20, 21, 1.8, 1.8), {255, 140, 150}}};
    }
    case 11: { // grapes: a bunch narrowing downwards, with a stem and a leaf
        QPainterPath bunch;
        // Rows of three, two and one. Neighbours in a row are 6.6 apart with a radius of 3.9, so
        // they overlap and unite into one bunch.
        const QPointF berries[] = {{9.4, 12.5},  {16, 12.5},   {22.6, 12.5},
                                   {12.7, 18.5}, {19.3, 18.5}, {16, 24.5}};
        for (QPointF c : berries)
            bunch = bunch.united(Ellipse(c.x(), c.y(), 3.9, 3.9));
        QPainterPath leaf;
        leaf.moveTo(16.5, 8);
        leaf.cubicTo(18, 3.5, 23.5, 2.5, 27, 4.5);
        leaf.cubicTo(24.5, 8.5, 20.5, 9.5, 16.5, 8);
        QPainterPath stem;
        stem.addRect(QRectF(15, 3, 2.2, 6));
        QPainterPath shine;
        for (QPointF c : berries)
            shine.addEllipse(QPointF(c.x() - 1.3, c.y() - 1.4), 1.2, 1.2);
        return {{bunch.united(leaf).united(stem), {122, 54, 170}},
                {stem, {110, 70, 36}},
                {leaf, {70, 160, 50}},
                {shine, {196, 150, 236}}};
    }
    case 12: { // sun
        // The star's inner radius equals the disc's, so only the eight rays stand out from the
        // round body.
        QPainterPath sun = Star({16, 16}, 14, 8.5, 8, -90).united(Ellipse(16, 16, 8.5, 8.5));
        return {{sun, {255, 166, 0}}, {Ellipse(16, 16, 7, 7), {255, 222, 40}}};
    }
    case 13: // cloud
        return {{Cloud(), {236, 242, 250}}, {Ellipse(18.5, 12.5, 3.5, 2.4), {255, 255, 255}}};
    case 14:
        return {{Umbrella(), {214, 40, 150}}};
    default:
        return {{Snowflake(), {70, 190, 240}}};
    }
}

} // namespace

void DrawSymbol(QPainter& p, int set, int picture, const QRectF& box, bool halo) {
    const std::vector<Layer> layers = Pictures(set, picture);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // Scaling comes after the translation, so the box position stays in the caller's units and
    // only the design grid is scaled.
    p.scale(box.width() / 32.0, box.height() / 32.0);
    // Keeps line widths the same at every size: a box 64 wide doubles the grid, unit is 0.5, and
    // the 2.2 pen becomes 1.1 design units, again 2.2 in the caller's units. The width must not be
    // zero, and a box that isn't square gets its lines from the width alone.
    const double unit = 32.0 / box.width(); // one output pixel in design units
    const QPainterPath& outline = layers.front().path;
    p.setBrush(Qt::NoBrush);
    if (halo) {
        // The order of halo, outline and fills matters, because each covers the inner part of the
        // one before. Strokes lie half outside the path, so the 2.2 outline shows 1.1 and the 4.2
        // halo shows 2.1 - 1.1 = 1 beyond it.
        p.setPen(QPen(Halo, 4.2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(outline);
    }
    p.setPen(QPen(Outline, 2.2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    // Without this each layer, highlights included, would get its own dark edge.
    p.setPen(Qt::NoPen);
    for (const Layer& layer : layers) {
        p.setBrush(layer.fill);
        p.drawPath(layer.path);
    }
    p.restore();
}

} // namespace art
