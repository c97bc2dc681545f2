#pragma once
// A device context on an image, recording every rectangle transferred, with
// a palette in which every index has its own colour.

#include <cstdint>
#include <vector>

#include <QImage>

#include "platform/DeviceContext.h"
#include "platform/Palette.h"

struct TScreen {
    QImage Image;
    std::vector<TRect> Written;
    TDeviceContext DC;
    TPalette* Palette;

    TScreen(int W, int H, int32_t Density = 1)
        : Image(W, H, QImage::Format_RGB32),
          DC(
              Image, [this](const TRect& r) { Written.push_back(r); }, Density) {
        Image.fill(0xFF123456u);
        TPaletteEntry entries[256];
        for (int i = 0; i < 256; ++i)
            entries[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
        Palette = CreatePalette(entries, 256);
        DC.SelectPalette(Palette, false);
    }
    ~TScreen() {
        DC.SelectPalette(nullptr, false);
        DeleteObject(Palette);
    }
    static uint32_t Colour(uint8_t i) { return qRgb(i, 255 - i, uint8_t(i * 3)); }
    uint32_t At(int x, int y) const { return Image.pixel(x, y); }
};
