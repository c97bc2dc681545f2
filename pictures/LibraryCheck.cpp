#include "pictures/LibraryCheck.h"

#include "controls/RK8FontMetrics.h"
#include "imagelib/RK8FileFormat.h"
#include "imagelib/RK8Lib.h"
#include "surfaces/VelStd.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Sizes the form's layout, the board's drawing and the dialogs rely on.
const TNeededPicture NeededPictures[] = {
    {"panel", 592, 413, 1},   {"tileset2", 128, 544, 1}, {"eurobox", 34, 34, 1},
    {"title", 82, 121, 1},    {"rules", 184, 225, 1},    {"about", 68, 68, 1},
    {"tile", 0, 0, 1},        {"p1turn", 92, 24, 1},     {"p1turnx", 92, 24, 1},
    {"p2turn", 92, 24, 1},    {"p2turnx", 92, 24, 1},    {"strt_btn", 160, 78, 3},
    {"exit_btn", 160, 78, 3}, {"rule_btn", 160, 78, 3},  {"player1", 150, 120, 2},
    {"player2", 150, 120, 2}, {"xmpl_btn", 14, 42, 3},   {"exch_btn", 16, 48, 3},
    {"t1_btn", 39, 117, 3},   {"t2_btn", 39, 117, 3},    {"t3_btn", 39, 117, 3},
    {"t4_btn", 39, 117, 3},
};

std::string Size(int Width, int Height) {
    return std::to_string(Width) + " x " + std::to_string(Height);
}

[[noreturn]] void Fail(const std::string& Name, const std::string& What) {
    throw std::runtime_error("picture \"" + Name + "\" " + What);
}

// The stored header of Name; throws naming it when it is not there.
TRK8ImageHeader HeaderOf(const TRK8Library& Library, const std::string& Name) {
    if (!Library.ImageExists(Name))
        Fail(Name, "is missing");
    try {
        return Library.ImageHeader(Name);
    } catch (const RK8Exception&) {
        Fail(Name, "cannot be read");
    }
}

bool SameColours(const std::array<TRK8PaletteEntry, 256>& A,
                 const std::array<TRK8PaletteEntry, 256>& B) {
    return std::equal(A.begin(), A.end(), B.begin(), [](const auto& a, const auto& b) {
        return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
    });
}

} // namespace

// The picture the game's font is drawn from (metrics slot 7).
const char* const GameFontPicture = "07ma16bt";

std::span<const TNeededPicture> NeededGamePictures() {
    return NeededPictures;
}

void FontPictureSize(const TRK8FontMetrics& Metrics, int& Width, int& Height) {
    Width = Height = 0;
    for (int i = 0; i < GlyphCount; ++i) {
        const TRK8GlyphEntry& g = Metrics.Glyphs[size_t(i)];
        // A glyph is drawn with a blank column on either side of its ink.
        Width = std::max(Width, g.GlyphLeft + g.GlyphWidth + 1);
        Height = std::max(Height, i / GlyphsPerRow * Metrics.RowPitch + Metrics.CellHeight);
    }
}

void CheckGameLibrary(const TRK8Library& Library) {
    // A library of density k holds every picture at k times its size.
    const int k = Library.Density();
    for (const TNeededPicture& p : NeededPictures) {
        const TRK8ImageHeader h = HeaderOf(Library, p.Name);
        const int width = k * p.Width, height = k * p.Height;
        const bool fits = (width == 0 || h.Width == width) && (height == 0 || h.Height == height);
        if (fits)
            continue;
        std::string needed = width == 0 ? "a picture of some size" : Size(width, height);
        if (p.Frames > 1)
            needed += " (" + std::to_string(p.Frames) + " frames of " +
                      std::to_string(height / p.Frames) + ")";
        Fail(p.Name, "is " + Size(h.Width, h.Height) + " pixels; the game needs " + needed);
    }
    int width, height;
    FontPictureSize(GameFontMetrics(), width, height);
    width *= k;
    height *= k;
    const TRK8ImageHeader font = HeaderOf(Library, GameFontPicture);
    if (font.Width < width || font.Height < height)
        Fail(GameFontPicture, "is " + Size(font.Width, font.Height) +
                                  " pixels, too small for the glyphs of its font (at least " +
                                  Size(width, height) + ")");
}

void CheckLanguageLibrary(TRK8Library& Language, const TRK8Library& Base) {
    // Its pictures are drawn with the game's palette.
    if (!SameColours(*Language.Palette(), *Base.Palette()))
        throw std::runtime_error("its palette is not the one of the game's pictures");
    for (const auto& [name, offset] : Language.Directory()) {
        if (!Base.ImageExists(name))
            Fail(name, "is not a picture of the game");
        const TRK8ImageHeader l = HeaderOf(Language, name);
        const TRK8ImageHeader b = HeaderOf(Base, name);
        if (l.Width != b.Width || l.Height != b.Height)
            Fail(name, "is " + Size(l.Width, l.Height) + " pixels; the game's is " +
                           Size(b.Width, b.Height));
        // Decoded once here, so that a damaged picture is found before the
        // game draws from the library.
        TImageNode* node = Language.LoadImage(name);
        const bool drawable = Language.GetImageData(node) != nullptr;
        Language.ReleaseImageData(node);
        Language.FreeImage(node);
        if (!drawable)
            Fail(name, "cannot be drawn");
    }
}
