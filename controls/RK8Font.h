#pragma once
// TRK8Font: single lines of text in a proportional bitmap font whose glyphs
// are cells of one library picture. Where each glyph lies comes from a
// metrics record registered under a slot number before the font is made
// (RegisterMetrics); a font's name starts with that number as two digits
// and is also the name of its picture. Text is 8-bit Windows-1252 codes and
// is drawn into a surface, never onto a window.
//
// The library that owns a font frees it. Construction failures raise
// EFontError ("Invalid font owner", "Invalid font name", "Font not loaded")
// or EConvertError for a name that does not start with a number; a missing
// picture raises the library's own error.

#include <cstdint>
#include <string>

#include <QObject>

#include "controls/FontErrors.h"
#include "controls/LibraryReference.h"
#include "controls/RK8FontMetrics.h"
#include "platform/Rect.h"

class TImageNode;
class TRK8ImageData;
class TRK8Library;

constexpr int32_t FontMetricsSlots = 41;

class TRK8Font : public QObject {
    Q_OBJECT

public:
    // Stores Metrics (not owned; it must live for the whole run) in slot
    // Index, 0..40; nullptr empties the slot. Fonts made earlier keep the
    // record they took. Another Index raises std::out_of_range.
    static void RegisterMetrics(int32_t Index, const TRK8FontMetrics* Metrics);

    // Owner: the library that serves the picture and frees the font, or
    // nullptr for a font that can only measure.
    TRK8Font(QObject* Owner, const std::string& Name);
    ~TRK8Font() override;
    TRK8Font(const TRK8Font&) = delete;
    TRK8Font& operator=(const TRK8Font&) = delete;

    // Draws Text into Target with the top-left of its first glyph cell at
    // Pen, honouring the picture's transparency, and moves Pen.X past every
    // glyph drawn. Characters without a glyph are skipped. Raises
    // "Font not loaded" on a font without a picture.
    void DrawText(TPoint& Pen, TRK8ImageData& Target, const std::string& Text);
    // What DrawText covers from Pen: CellHeight high, 2 pixels plus the ink
    // width for every character (2 also for one without a glyph, which
    // DrawText skips). Empty text gives the empty rectangle at Pen.
    TRect TextBounds(const TPoint& Pen, const std::string& Text) const;
    int32_t TextWidth(const std::string& Text) const;
    // Cuts Text to its longest prefix no wider than MaxWidth; returns the
    // width of what is left.
    int32_t FitText(std::string& Text, int32_t MaxWidth) const;
    // The palette index of the picture's top-left pixel, with which callers
    // erase text drawn before. Raises "Font not loaded" without a picture.
    uint8_t BackgroundIndex();

    int32_t CellHeight() const { return FCellHeight; }
    int32_t RowPitch() const { return FRowPitch; }

private:
    TRK8Font(const TRK8FontMetrics& Metrics, QObject* Owner, const std::string& Name);

    TLibraryReference FLibrary;
    TImageNode* FNode = nullptr;
    TRK8ImageData* FImageData = nullptr;
    const std::array<TRK8GlyphEntry, GlyphCount>* FGlyphs = nullptr;
    int32_t FCellHeight = 0;
    int32_t FRowPitch = 0;
};
