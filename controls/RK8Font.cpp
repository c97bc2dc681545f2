/*
 * Draws and measures text with glyph cells cut from one library picture. A metrics record must be
 * registered in its slot before a font is constructed; the constructor checks owner and slot, then
 * takes the picture from the library. Drawing needs that picture, while measuring uses only the
 * metrics, so it also works without an owner.
 */
#include "controls/RK8Font.h"

#include <array>
#include <stdexcept>

#include "controls/FontName.h"
#include "imagelib/RK8Lib.h"
#include "surfaces/RK8ImageData.h"

namespace {

// A local static is built at first use, so metrics can be registered even during the start-up of
// other static objects.
std::array<const TRK8FontMetrics*, FontMetricsSlots>& MetricsSlots() {
    static std::array<const TRK8FontMetrics*, FontMetricsSlots> table{};
    return table;
}

// The checks that must pass before any part of the font exists.
const TRK8FontMetrics& CheckedMetrics(QObject* Owner, const std::string& Name) {
    if (Owner && !qobject_cast<TRK8Library*>(Owner))
        throw EFontError("Invalid font owner");
    const int32_t slot = FontSlotNumber(Name);
    if (slot < 0 || slot >= FontMetricsSlots)
        throw EFontError("Invalid font name");
    const TRK8FontMetrics* metrics = MetricsSlots()[slot];
    if (!metrics)
        throw EFontError("Font not loaded");
    return *metrics;
}

} // namespace

void TRK8Font::RegisterMetrics(int32_t Index, const TRK8FontMetrics* Metrics) {
    if (Index < 0 || Index >= FontMetricsSlots)
        throw std::out_of_range("RegisterMetrics: slot out of range");
    MetricsSlots()[Index] = Metrics;
}

TRK8Font::TRK8Font(QObject* Owner, const std::string& Name)
    : TRK8Font(CheckedMetrics(Owner, Name), Owner, Name) {}

TRK8Font::TRK8Font(const TRK8FontMetrics& Metrics, QObject* Owner, const std::string& Name)
    : QObject(Owner), FGlyphs(&Metrics.Glyphs), FCellHeight(Metrics.CellHeight),
      FRowPitch(Metrics.RowPitch) {
    if (auto* library = qobject_cast<TRK8Library*>(Owner)) {
        FNode = library->LoadImage(Name);
        try {
            FImageData = library->GetImageData(FNode);
            // The library clears the field when it goes, so the font never
            // hands a node back to a library that is gone.
            FLibrary.Set(library);
        } catch (...) {
            // The destructor does not run for a constructor that throws, and FLibrary is not set
            // yet, so the node has to be given back here.
            library->FreeImage(FNode);
            throw;
        }
    }
}

TRK8Font::~TRK8Font() {
    if (FLibrary)
        FLibrary->FreeImage(FNode);
}

void TRK8Font::DrawText(TPoint& Pen, TRK8ImageData& Target, const std::string& Text) {
    if (Text.empty())
        return;
    // FLibrary is tested as well because it is the field that turns null when the library goes;
    // FImageData keeps its old address.
    if (!FLibrary || !FImageData)
        throw EFontError("Font not loaded");
    for (const char c : Text) {
        const int index = GlyphIndex(static_cast<uint8_t>(c));
        if (index < 0)
            continue;
        const TRK8GlyphEntry& glyph = (*FGlyphs)[index];
        // The cell takes one column on each side of the ink: GlyphLeft 10 and GlyphWidth 5 give
        // columns 9 to 15, 7 wide, which is also how far the pen moves.
        const int32_t left = glyph.GlyphLeft - 1;
        const int32_t top = index / GlyphsPerRow * FRowPitch;
        const TRect source{left, top, left + glyph.GlyphWidth + 2, top + FCellHeight};
        Target.DrawImage(Pen, *FImageData, source);
        Pen.X += glyph.GlyphWidth + 2;
    }
}

TRect TRK8Font::TextBounds(const TPoint& Pen, const std::string& Text) const {
    if (Text.empty())
        return TRect{Pen.X, Pen.Y, Pen.X, Pen.Y};
    int32_t width = 0;
    for (const char c : Text) {
        const int index = GlyphIndex(static_cast<uint8_t>(c));
        width += 2 + (index < 0 ? 0 : (*FGlyphs)[index].GlyphWidth);
    }
    return TRect{Pen.X, Pen.Y, Pen.X + width, Pen.Y + FCellHeight};
}

int32_t TRK8Font::TextWidth(const std::string& Text) const {
    return TextBounds(TPoint{0, 0}, Text).Right;
}

int32_t TRK8Font::FitText(std::string& Text, int32_t MaxWidth) const {
    // Every character widens the text, so the longest prefix that fits is
    // found by halving: dropping one character at a time is quadratic.
    if (TextWidth(Text) > MaxWidth) {
        // The first fits characters are known to fit and the first tooWide are known not to; the
        // loop ends when the two are neighbours. With five characters of width 7 and MaxWidth 20,
        // mid 2 gives 14 and fits, mid 3 gives 21 and does not, so two characters stay. If even
        // one is too wide, the text becomes empty.
        size_t fits = 0, tooWide = Text.size();
        while (tooWide - fits > 1) {
            const size_t mid = fits + (tooWide - fits) / 2;
            if (TextWidth(Text.substr(0, mid)) > MaxWidth)
                tooWide = mid;
            else
                fits = mid;
        }
        Text.resize(fits);
    }
    return TextWidth(Text);
}

uint8_t TRK8Font::BackgroundIndex() {
    if (!FLibrary || !FImageData)
        throw EFontError("Font not loaded");
    return FImageData->GetPixel(TPoint{0, 0});
}
