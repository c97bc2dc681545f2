/*
 * Reduces a set of full-colour pictures to one shared 256-entry palette and rewrites each picture
 * as indexes into it. Quantise first counts the colours of the whole set in one weighted histogram
 * and lets libimagequant choose the picture colours, then remaps the pictures one by one. Static
 * colours fill the ten entries at each end of the palette. Dithered indexes are the default; exact
 * areas go through Nearest instead, and see-through pixels become TransparentIndex. A library
 * error or a lost fixed colour ends the run with an exception.
 */
#include "art/Palette.h"
#include "art/Paint.h"

#include <libimagequant.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace art {

const QList<QRgb>& StaticColours() {
    // The twenty static colours of a Windows palette. Order matters: Quantise puts the first ten
    // at 0 to 9 and the last ten at 246 to 255.
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192),
        qRgb(192, 220, 192), qRgb(166, 202, 240), qRgb(255, 251, 240), qRgb(160, 160, 164),
        qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255),
    };
    return colours;
}

int IndexOf(const QList<QRgb>& palette, QRgb colour) {
    // Only picture entries are searched, with alpha ignored; a colour present solely among the
    // static ones gives -1.
    for (int i = FirstPictureIndex; i <= LastPictureIndex; ++i)
        if ((palette[i] & 0xFFFFFF) == (colour & 0xFFFFFF))
            return i;
    return -1;
}

namespace {

// One deleter for all four handle types; the overload is picked by the pointer type.
struct LiqDeleter {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
    void operator()(liq_histogram* h) const { liq_histogram_destroy(h); }
    void operator()(liq_image* i) const { liq_image_destroy(i); }
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};
template <class T> using LiqPtr = std::unique_ptr<T, LiqDeleter>;

void Check(liq_error e, const char* what) {
    if (e != LIQ_OK)
        throw std::runtime_error(std::string("libimagequant: ") + what + " failed (" +
                                 std::to_string(static_cast<int>(e)) + ")");
}

// Opaque RGBA bytes for libimagequant; transparent pixels keep their colour but are
// left out of the histogram.
QImage OpaqueRgba(const QImage& image) {
    // This format stores the bytes in the order R, G, B, A on every platform, so alpha is byte 3
    // of each pixel.
    QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < rgba.height(); ++y) {
        uchar* line = rgba.scanLine(y);
        for (int x = 0; x < rgba.width(); ++x)
            line[4 * x + 3] = 255;
    }
    return rgba;
}

int Nearest(const QList<QRgb>& palette, QRgb c) {
    int best = FirstPictureIndex;
    long bestDistance = -1;
    for (int i = FirstPictureIndex; i <= LastPictureIndex; ++i) {
        const long dr = qRed(palette[i]) - qRed(c), dg = qGreen(palette[i]) - qGreen(c),
                   db = qBlue(palette[i]) - qBlue(c);
        // Green weighs most and blue least: a difference of 10 costs 400 in green, 300 in red and
        // 200 in blue. On a tie the lowest index stays.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

// Makes two passes over the set, one to count and one to remap. The pictures come out in the order
// of `set`, which Generate relies on when it slices the result by position.
Quantised Quantise(const ArtSet& set, const std::vector<QRgb>& fixed) {
    LiqPtr<liq_attr> attr(liq_attr_create());
    // Fixed speed and quality: the same pictures always give the same palette.
    Check(liq_set_max_colors(attr.get(), LastPictureIndex - FirstPictureIndex + 1), "max colours");
    // Speed 1 is the slowest and most thorough setting; a minimum quality of 0 means that no
    // result is refused as too poor.
    Check(liq_set_speed(attr.get(), 1), "speed");
    Check(liq_set_quality(attr.get(), 0, 100), "quality");

    // Our own histogram, so that each picture can be weighted; std::map keeps the
    // order of the entries independent of hashing.
    std::map<QRgb, unsigned> counts;
    // Kept until the end because libimagequant reads these pixels in place instead of copying
    // them; rgba[k] belongs to set[k].
    std::vector<QImage> rgba;
    for (const ArtPicture& pic : set) {
        rgba.push_back(OpaqueRgba(pic.image));
        const QImage argb = pic.image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb c = argb.pixel(x, y);
                // Such pixels end up as TransparentIndex, by the same test in the remapping loop,
                // so their hidden colour must not use up palette entries.
                if (pic.transparent && qAlpha(c) < 128)
                    continue;
                // Alpha is forced to 255 so that equal colours share one entry. With weight 4 a
                // pixel counts as much as four pixels of weight 1.
                counts[c | 0xFF000000u] += static_cast<unsigned>(pic.weight);
            }
    }
    std::vector<liq_histogram_entry> entries;
    entries.reserve(counts.size());
    for (const auto& [c, n] : counts)
        entries.push_back(
            {{static_cast<unsigned char>(qRed(c)), static_cast<unsigned char>(qGreen(c)),
              static_cast<unsigned char>(qBlue(c)), 255},
             n});

    LiqPtr<liq_histogram> hist(liq_histogram_create(attr.get()));
    Check(liq_histogram_add_colors(hist.get(), attr.get(), entries.data(),
                                   static_cast<int>(entries.size()), 0),
          "histogram");
    // Fixed colours are handed over separately so that they survive unchanged, however few pixels
    // use them.
    for (QRgb c : fixed)
        Check(liq_histogram_add_fixed_color(hist.get(),
                                            {static_cast<unsigned char>(qRed(c)),
                                             static_cast<unsigned char>(qGreen(c)),
                                             static_cast<unsigned char>(qBlue(c)), 255},
                                            0),
              "fixed colour");
    liq_result* raw = nullptr;
    Check(liq_histogram_quantize(hist.get(), attr.get(), &raw), "quantise");
    // The raw result is ours to free, so it gets an owner before the next call that can throw.
    LiqPtr<liq_result> result(raw);
    Check(liq_set_dithering_level(result.get(), 0.5f), "dithering level");

    Quantised out;
    out.palette = QList<QRgb>(256, qRgb(0, 0, 0));
    const QList<QRgb>& fixedColours = StaticColours();
    // i = 0 fills entries 0 and 246, i = 9 fills entries 9 and 255.
    for (int i = 0; i < 10; ++i) {
        out.palette[i] = fixedColours[i];
        out.palette[246 + i] = fixedColours[10 + i];
    }

    // Filled once, after the first remapping, and then used for every picture.
    std::vector<int> indexOf; // liq index -> library index
    for (size_t k = 0; k < set.size(); ++k) {
        const ArtPicture& pic = set[k];
        const int w = pic.image.width(), h = pic.image.height();
        // The call expects rows without padding, which holds because each RGBA pixel takes four
        // bytes.
        LiqPtr<liq_image> img(liq_image_create_rgba(attr.get(), rgba[k].constBits(), w, h, 0));
        if (!img)
            throw std::runtime_error("libimagequant: cannot take picture " +
                                     pic.name.toStdString());
        std::vector<unsigned char> pixels(static_cast<size_t>(w) * h);
        Check(liq_write_remapped_image(result.get(), img.get(), pixels.data(), pixels.size()),
              "remap");
        if (indexOf.empty()) {
            // The palette is final once the first picture is remapped.
            const liq_palette* pal = liq_get_palette(result.get());
            // The library may return fewer colours than the maximum, so its own count sets the
            // limit.
            for (unsigned i = 0; i < pal->count; ++i) {
                const liq_color& c = pal->entries[i];
                out.palette[FirstPictureIndex + i] = qRgb(c.r, c.g, c.b);
                indexOf.push_back(FirstPictureIndex + static_cast<int>(i));
            }
            // Unused picture entries repeat the first colour rather than add a stray one.
            for (int i = FirstPictureIndex + static_cast<int>(pal->count); i <= LastPictureIndex;
                 ++i)
                out.palette[i] = out.palette[FirstPictureIndex];
        }

        IndexedPicture ip;
        ip.name = pic.name;
        ip.transparent = pic.transparent;
        ip.image = QImage(w, h, QImage::Format_Indexed8);
        // Has to follow the block above: before the first remapping the table would lack the
        // picture colours.
        ip.image.setColorTable(out.palette);
        const QImage argb = pic.image.convertToFormat(QImage::Format_ARGB32);
        // The exact areas are given in view pixels.
        const int density = qRound(pic.image.devicePixelRatio());
        std::vector<QRect> exactAreas;
        for (const QRect& r : pic.exact)
            exactAreas.push_back(DeviceRect(r, density));
        for (int y = 0; y < h; ++y) {
            // Rows of an 8-bit QImage can be padded, so each is fetched by itself, while `pixels`
            // is packed and indexed as y * w + x.
            uchar* line = ip.image.scanLine(y);
            for (int x = 0; x < w; ++x) {
                const QRgb c = argb.pixel(x, y);
                // Three choices in rising priority: the dithered index, the nearest entry in an
                // exact area, then transparency.
                int index = indexOf[pixels[static_cast<size_t>(y) * w + x]];
                bool exact = false;
                for (const QRect& r : exactAreas)
                    exact = exact || r.contains(x, y);
                // No dithering here: a colour that is in the picture entries has distance 0 and
                // maps to itself, which keeps flat areas flat.
                if (exact)
                    index = Nearest(out.palette, c);
                // Comes last so that a see-through pixel stays see-through even inside an exact
                // area.
                if (pic.transparent && qAlpha(c) < 128)
                    index = TransparentIndex;
                line[x] = static_cast<uchar>(index);
            }
        }
        out.pictures.push_back(std::move(ip));
    }

    // Checked by exact RGB value, since even a slightly shifted fixed colour would count as lost.
    for (QRgb c : fixed)
        if (IndexOf(out.palette, c) < 0)
            throw std::runtime_error("fixed colour missing from the palette");
    return out;
}

} // namespace art
