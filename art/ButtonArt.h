#pragma once
// The image buttons: each picture holds its frames stacked from the top (normal,
// pressed or checked, disabled), drawn over what lies behind the button in the view.

#include "art/ArtPicture.h"
#include "art/Paint.h"

#include <QImage>
#include <QPainter>

namespace art {

enum class Look { Normal, Pressed, Disabled };

// Stacks `frames` copies of `background` and lets `draw` paint frame k into each.
template <class Draw> QImage StackFrames(const QImage& background, int frames, Draw draw) {
    QImage image(background.width(), background.height() * frames,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(background.devicePixelRatio());
    const int height = ViewRect(background).height();
    QPainter p(&image);
    for (int k = 0; k < frames; ++k) {
        p.drawImage(0, k * height, background);
        p.save();
        p.translate(0, k * height);
        draw(p, k);
        p.restore();
    }
    return image;
}

ArtPicture MakeCommandButton(const QString& name, const QString& label, QPoint at);
ArtPicture MakeTileSetButton(int set);                 // "t1_btn" .. "t4_btn"
ArtPicture MakeExampleButton(const QImage& rulesPage); // "xmpl_btn"
ArtPicture MakeExchangeButton(const QImage& view);     // "exch_btn"

constexpr int CommandButtonWidth = 160;
constexpr int CommandButtonHeight = 26;
constexpr int ExampleButtonSize = 14;
constexpr int ExchangeWidth = 16;
constexpr int ExchangeHeight = 16;

} // namespace art
