/*
 * Keeps an image and a device context that match the owner widget's size and the drawing density,
 * and paints parts of that image onto the widget. Resize must run before drawing, since it builds
 * both or drops both.
 */
#include "controls/BackingStore.h"

#include <QPainter>
#include <QWidget>

TBackingStore::TBackingStore(QWidget& Owner) : FOwner(Owner) {}

TBackingStore::~TBackingStore() = default;

void TBackingStore::Resize() {
    const int32_t k = DrawingDensity();
    if (FDC && FImage.size() == FOwner.size() * k && FDC->Density() == k)
        return;
    // The context refers to the image, so it goes before the image changes.
    FDC.reset();
    if (FOwner.width() <= 0 || FOwner.height() <= 0) {
        FImage = QImage();
        return;
    }
    FImage = QImage(FOwner.size() * k, QImage::Format_RGB32);
    FImage.setDevicePixelRatio(k);
    FImage.fill(Qt::black);
    QWidget* owner = &FOwner;
    FDC = std::make_unique<TDeviceContext>(
        FImage,
        [owner](const TRect& r) {
            owner->update(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        },
        k);
}

void TBackingStore::Present(const QRect& Area) {
    if (FImage.isNull())
        return;
    QPainter painter(&FOwner);
    const int32_t k = FDC ? FDC->Density() : 1;
    const double ratio = FOwner.devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !IsWholeRatio(ratio / k));
    const QRect area = Area & FOwner.rect();
    // The target is in view pixels and the source in image pixels: at k = 2 an area at (10, 5) of
    // 20 by 10 reads from (20, 10), 40 by 20.
    painter.drawImage(area, FImage, QRect(area.topLeft() * k, area.size() * k));
}
