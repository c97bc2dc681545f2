#pragma once
// What the drawing code needs to know about the screen: its depth, whether it
// works through a hardware palette with static colours reserved by the
// system, and the system palette. A true-colour display reserves none, so
// every colour of a picture's palette can be used.

#include <cstdint>

#include "platform/Palette.h"

class QScreen;

struct TDisplayInfo {
    int32_t BitsPerPixel = 24;
    int32_t Planes = 1;
    // Colours of the device's fixed palette; -1 when it has no palette.
    int32_t NumColors = -1;
    // The system keeps NumColors static colours, half at each end of the
    // system palette (the SYSPAL_STATIC case).
    bool StaticColours = false;
    // The system palette as it is now; a foreground palette realised on a
    // palette display writes its free entries here.
    TPaletteEntries SystemPalette = StandardSystemPalette();

    bool HasPalette() const { return BitsPerPixel * Planes <= 8; }
    int32_t ColourDepth() const { return BitsPerPixel * Planes; }
};

// A display without a palette, e.g. 24 or 32 bits per pixel.
TDisplayInfo TrueColourDisplay(int32_t BitsPerPixel = 24);
// A 256-colour display whose system reserves the 20 standard colours.
TDisplayInfo StaticColourDisplay();
// The description of Screen; a true-colour display when Screen is nullptr.
TDisplayInfo ReadScreenDisplay(const QScreen* Screen);

// The display the program draws on: the override of a TDisplayOverride in
// force, else the primary screen, read at the first call once a GUI
// application exists (a true-colour display before).
TDisplayInfo& CurrentDisplay();

// Lets a test describe the display; restores the previous one when it ends.
class TDisplayOverride {
public:
    explicit TDisplayOverride(const TDisplayInfo& Info);
    ~TDisplayOverride();
    TDisplayOverride(const TDisplayOverride&) = delete;
    TDisplayOverride& operator=(const TDisplayOverride&) = delete;

private:
    TDisplayInfo FDisplay;
    TDisplayInfo* FPrevious;
};
