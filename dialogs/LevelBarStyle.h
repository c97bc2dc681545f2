#pragma once
// The style of the Players dialog's small level bar: the application's
// style with a short slider, so that the bar's five positions can be told
// apart in its narrow groove.

#include <QProxyStyle>

class TLevelBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    TLevelBarStyle();
    int pixelMetric(PixelMetric Metric, const QStyleOption* Option = nullptr,
                    const QWidget* Widget = nullptr) const override;
};
