#include "controls/BackingStore.h"

#include <QPainter>
#include <QWidget>

TBackingStore::TBackingStore(QWidget& Owner) : FOwner(Owner) {}

TBackingStore::~TBackingStore() = default;

void TBackingStore::Resize() {
    if (FDC && FImage.size() == FOwner.size())
        return;
    // The context refers to the image, so it goes before the image changes.
    FDC.reset();
    if (FOwner.width() <= 0 || FOwner.height() <= 0) {
        FImage = QImage();
        return;
    }
    FImage = QImage(FOwner.size(), QImage::Format_RGB32);
    FImage.fill(Qt::black);
    QWidget* owner = &FOwner;
    FDC = std::make_unique<TDeviceContext>(FImage, [owner](const TRect& r) {
        owner->update(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    });
}

void TBackingStore::Present(const QRect& Area) {
    if (FImage.isNull())
        return;
    QPainter painter(&FOwner);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = Area & FImage.rect();
    painter.drawImage(area, FImage, area);
}
