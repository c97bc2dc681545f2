/*
 * Wraps the application's style, replacing one pixel metric and forwarding the others.
 */
#include "dialogs/LevelBarStyle.h"

#include <QApplication>
#include <QStyleFactory>

// A new instance by name, because QProxyStyle takes ownership of its base style.
TLevelBarStyle::TLevelBarStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int TLevelBarStyle::pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                                const QWidget* Widget) const {
    if (Metric == PM_ScrollBarSliderMin)
        return 9;
    return QProxyStyle::pixelMetric(Metric, Option, Widget);
}
