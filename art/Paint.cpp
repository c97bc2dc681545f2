/*
 * Converts view-pixel layouts to device pixels and paints the surfaces, edges and text that
 * pictures are built from. One density value drives it: NewImage sizes and tags an image with it
 * so that a QPainter scales by itself, while the loops of PaintFelt and PaintWood widen their area
 * with DeviceRect and go back through ViewCoordinate to place the pattern. SetDensity has to run
 * before the images are made, because images already drawn keep the old scale. Texture comes from
 * Noise, which depends on its arguments alone, and text reaches the painter through DrawText.
 */
#include "art/Paint.h"

#include <string>

#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <stdexcept>

namespace art {

namespace {
// Stays within 1 to 3, since SetDensity throws before storing anything else; the divisions by it
// rely on that.
int density = 1;
}

int Density() {
    return density;
}

void SetDensity(int k) {
    if (k < 1 || k > 3)
        throw std::runtime_error("density must be 1, 2 or 3");
    density = k;
}

QRect DeviceRect(const QRect& view) {
    return DeviceRect(view, density);
}

QRect DeviceRect(const QRect& view, int k) {
    // Position and size are scaled, not the inclusive right and bottom: a view rectangle at (2, 3)
    // of 4 x 5 becomes (4, 6) of 8 x 10 at k = 2, covering columns 4 to 11.
    return {view.left() * k, view.top() * k, view.width() * k, view.height() * k};
}

double ViewCoordinate(int device) {
    // At density 2, device pixels 0 and 1 give -0.25 and 0.25, evenly spread around view pixel 0.
    return (device + 0.5) / density - 0.5;
}

uint32_t DensitySeed(uint32_t seed) {
    return seed + 100 * static_cast<uint32_t>(density - 1);
}

QImage NewImage(int width, int height, QColor fill) {
    QImage image(width * density, height * density, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    image.fill(fill);
    return image;
}

QRect ViewRect(const QImage& image) {
    // Divides by the ratio stored in the image, so the current density plays no part.
    return QRect(QPoint(), image.deviceIndependentSize().toSize());
}

QImage Cut(const QImage& image, const QRect& view) {
    // The rectangle is scaled by the current density, so `image` must have been drawn at that same
    // density.
    QImage part = image.copy(DeviceRect(view));
    part.setDevicePixelRatio(density);
    return part;
}

double Noise(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates and overflowing products are well defined
    // and repeatable.
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // 24 bits divided by 2^24: the largest result is just below 1, never 1 itself.
    return (h & 0xFFFFFF) / double(0x1000000);
}

double SmoothNoise(double x, double y, int period, uint32_t seed) {
    // floor rather than a plain cast keeps fx and fy in [0, 1) for negative coordinates too.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int xi, int yi) {
        // % keeps the sign in C++, hence the second step: with period 64, -1 becomes 63. The
        // period counts lattice cells, so felt, which divides by 23, repeats after 23 * 64 = 1472
        // view pixels.
        return Noise(((xi % period) + period) % period, ((yi % period) + period) % period, seed);
    };
    // The curve is flat at both ends, so neighbouring cells join without a crease; 0.25 becomes
    // 0.156.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = at(x0, y0) * (1 - sx) + at(x0 + 1, y0) * sx;
    const double bottom = at(x0, y0 + 1) * (1 - sx) + at(x0 + 1, y0 + 1) * sx;
    return top * (1 - sy) + bottom * sy;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    // t is not clamped: outside 0 to 1 a channel can leave 0 to 255, which makes the QColor
    // invalid.
    auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor Shade(const QColor& c, double factor) {
    // Meant for factors 0 (black) to 2 (white): 0.9 keeps 90% of the colour, 1.2 goes 20% of the
    // way to white. Alpha is kept.
    if (factor <= 1)
        return Mix(QColor(0, 0, 0, c.alpha()), c, factor);
    return Mix(c, QColor(255, 255, 255, c.alpha()), factor - 1);
}

void PaintFelt(QImage& image, const QRect& area, QPoint offset) {
    static const QColor shades[4] = {{30, 90, 64}, {34, 98, 70}, {37, 104, 75}, {41, 111, 80}};
    const QRect device = DeviceRect(area);
    // The fibres are one device pixel thin at every density.
    const uint32_t fibreSeed = DensitySeed(11);
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) {
            const double vx = ViewCoordinate(x) + offset.x(), vy = ViewCoordinate(y) + offset.y();
            // Broad soft clouds plus a fine fibre speckle, folded into four shades.
            const double v =
                0.6 * SmoothNoise(vx / 23.0, vy / 23.0, 64, 7) +
                0.4 * Noise(x + offset.x() * density, y + offset.y() * density, fibreSeed);
            // v stays below 1, so the product can reach 4 and needs the clamp. The shades change
            // at v of about 0.22, 0.43 and 0.65; 0.5 gives 2.3 and so shade 2.
            const int k = std::clamp(static_cast<int>(v * 4.6) - 0, 0, 3);
            image.setPixelColor(x, y, shades[k]);
        }
}

void PaintWood(QImage& image, const QRect& area, uint32_t seed, const QColor& base) {
    const QRect device = DeviceRect(area);
    for (int dy = device.top(); dy <= device.bottom(); ++dy)
        for (int dx = device.left(); dx <= device.right(); ++dx) {
            const double x = ViewCoordinate(dx), y = ViewCoordinate(dy);
            // Dividing x by far more than y stretches the noise sideways, which makes the grain
            // run horizontally.
            const double warp = 3.0 * SmoothNoise(x / 40.0, y / 9.0, 4096, seed);
            const double ring =
                std::sin((y + warp) * 0.9 + SmoothNoise(x / 90.0, 0, 4096, seed + 1) * 6);
            // Flecks three view pixels long and one device pixel thin.
            const double fleck = Noise(dx / (3 * density), dy, DensitySeed(seed + 2));
            double f = 1.0 + 0.07 * ring - (fleck > 0.93 ? 0.06 : 0.0);
            // f lies between 0.87 and 1.07 here; steps of 0.04 leave at most six tones, 0.88 to
            // 1.08, so that wood takes few palette entries.
            f = std::round(f * 25) / 25; // a handful of grain tones
            image.setPixelColor(dx, dy, Shade(base, f));
        }
}

void GradientFace(QPainter& p, const QRectF& face, const QColor& top, const QColor& bottom,
                  const QColor& outline, double radius) {
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // The pen is centred on the edge of `face`, half inside and half outside. Pen and brush stay
    // set on the painter afterwards.
    p.setPen(QPen(outline, 1));
    p.setBrush(g);
    p.drawRoundedRect(face, radius, radius);
}

void Bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, int width,
           bool sunken) {
    const QColor& tl = sunken ? dark : light;
    const QColor& br = sunken ? light : dark;
    for (int i = 0; i < width; ++i) {
        // Each pass draws one ring a pixel further in. The bottom line is filled after the left
        // one and takes their shared corner; the right line starts one pixel down and leaves the
        // top corner to the top line.
        const QRect e = r.adjusted(i, i, -i, -i);
        p.fillRect(QRect(e.left(), e.top(), e.width(), 1), tl);
        p.fillRect(QRect(e.left(), e.top(), 1, e.height()), tl);
        p.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), br);
        p.fillRect(QRect(e.right(), e.top() + 1, 1, e.height() - 1), br);
    }
}

QRawFont LoadFont(Face face, double pixelSize) {
    // Indexed by the value of Face, so the order here must match the enum.
    static const char* const files[] = {
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    };
    const char* file = files[static_cast<int>(face)];
    QRawFont font(QString::fromUtf8(file), pixelSize, QFont::PreferFullHinting);
    if (!font.isValid())
        throw std::runtime_error(std::string("cannot load font ") + file);
    return font;
}

namespace {

// Places each glyph at the sum of the advances before it: advances 10, 8 and 6 give positions 0,
// 10 and 18.
QGlyphRun Run(const QRawFont& font, const QString& text) {
    QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    QPointF pen;
    for (const QPointF& a : advances) {
        positions.push_back(pen);
        pen += a;
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

} // namespace

double TextAdvance(const QRawFont& font, const QString& text) {
    double width = 0;
    // Adds up the same advances that Run uses, so the measured width matches what is drawn.
    for (const QPointF& a : font.advancesForGlyphIndexes(font.glyphIndexesForString(text)))
        width += a.x();
    return width;
}

void RequireFit(const QRawFont& font, const QString& text, double width) {
    const double need = TextAdvance(font, text);
    // A text exactly as wide as its place still fits.
    if (need > width)
        throw std::runtime_error("\"" + text.toStdString() + "\" is " +
                                 std::to_string(static_cast<int>(std::ceil(need))) +
                                 " pixels wide; its place has " +
                                 std::to_string(static_cast<int>(width)));
}

void DrawText(QPainter& p, QPointF origin, const QString& text, const QRawFont& font,
              const QColor& color) {
    // Saved and restored so that the text colour does not leak into the caller's pen.
    p.save();
    p.setPen(color);
    p.drawGlyphRun(origin, Run(font, text));
    p.restore();
}

void LineText(QPainter& p, double x, double top, const QString& text, const QRawFont& font,
              const QColor& color) {
    // Rounding the ascent keeps the baseline on a whole view pixel whenever `top` is whole.
    DrawText(p, QPointF(x, top + std::round(font.ascent())), text, font, color);
}

void CentredText(QPainter& p, const QRectF& r, const QString& text, const QRawFont& font,
                 const QColor& color, const QColor& shadow, QPointF shadowOffset) {
    // Whole pixels: hinted stems stay sharp.
    const double x = std::round(r.left() + (r.width() - TextAdvance(font, text)) / 2);
    const double height = font.ascent() + font.descent();
    // With r from 75, 24 high, an ascent of 17 and a descent of 4, this is 75 + 1.5 + 17 = 93.5,
    // rounded to 94.
    const double baseline = std::round(r.top() + (r.height() - height) / 2 + font.ascent());
    // The shadow goes first so that the text covers it; the default QColor is invalid and means no
    // shadow.
    if (shadow.isValid())
        DrawText(p, QPointF(x, baseline) + shadowOffset, text, font, shadow);
    DrawText(p, QPointF(x, baseline), text, font, color);
}

} // namespace art
