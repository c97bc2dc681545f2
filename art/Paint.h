#pragma once
// Drawing helpers shared by the picture families: repeatable noise, the felt and wood
// surfaces, bevels and text.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <cstdint>

namespace art {

// The density the pictures are drawn at: 1, 2 or 3 device pixels to a view pixel.
// Every picture is laid out in view pixels; a painter on a NewImage draws at the
// density by itself, and pixel loops go through DeviceRect and ViewCoordinate.
int Density();
void SetDensity(int density);
QRect DeviceRect(const QRect& view);
// The same at density k, for a picture drawn at a density of its own.
QRect DeviceRect(const QRect& view, int k);
// The view coordinate at the centre of device pixel `device` (equal to it at 1x).
double ViewCoordinate(int device);
// A noise seed of its own for each density, so that one-device-pixel detail
// differs between densities while the 1x pictures keep their seeds.
uint32_t DensitySeed(uint32_t seed);

// A 32-bit ARGB image of width x height view pixels at the density, filled with one
// colour (transparent by default).
QImage NewImage(int width, int height, QColor fill = Qt::transparent);
// The whole of `image` in view pixels, whatever its density.
QRect ViewRect(const QImage& image);
// The part `view` of `image`, which keeps its density.
QImage Cut(const QImage& image, const QRect& view);

// Hash noise in [0, 1): the same arguments give the same value on every run.
double Noise(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1) that repeats every `period` pixels in both directions.
double SmoothNoise(double x, double y, int period, uint32_t seed);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor); // factor < 1 darkens, > 1 lightens

// Felt: a few close shades, so the palette is not spent on noise. `offset` is where
// the area sits in the view, so that pieces cut from different pictures line up.
void PaintFelt(QImage& image, const QRect& area, QPoint offset = {});
// Wood with long horizontal grain; `seed` picks the plank.
void PaintWood(QImage& image, const QRect& area, uint32_t seed, const QColor& base);

// A rounded face lit from above: shaded from `top` down to `bottom`, drawn with a
// one-pixel `outline`. The tiles and the planks of the buttons share it.
void GradientFace(QPainter& p, const QRectF& face, const QColor& top, const QColor& bottom,
                  const QColor& outline, double radius);

// A raised (or, with `sunken`, pressed-in) edge `width` pixels wide inside `r`.
void Bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, int width,
           bool sunken = false);

// Fonts opened straight from their files and drawn as glyph runs, so that no font
// database or fontconfig choice can change a pixel.
enum class Face { SansBold, Sans, SansCondensed, SansCondensedBold };
QRawFont LoadFont(Face face, double pixelSize);

double TextAdvance(const QRawFont& font, const QString& text);
// Throws when text is wider than width: words that do not fit need a shorter
// wording, never a smaller font.
void RequireFit(const QRawFont& font, const QString& text, double width);
// Draws `text` with its baseline starting at `origin`.
void DrawText(QPainter& p, QPointF origin, const QString& text, const QRawFont& font,
              const QColor& color);
// Text with its top-left at (x, top) of a line as tall as the font.
void LineText(QPainter& p, double x, double top, const QString& text, const QRawFont& font,
              const QColor& color);
// Text centred in `r`, with a shadow when `shadow` is valid.
void CentredText(QPainter& p, const QRectF& r, const QString& text, const QRawFont& font,
                 const QColor& color, const QColor& shadow = QColor(),
                 QPointF shadowOffset = {1, 1});

} // namespace art
