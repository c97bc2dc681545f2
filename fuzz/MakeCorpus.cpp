// Writes the fuzzer's seed corpus: small library files in every stored form.

#include "imagelib/RK8Writer.h"

#include <cstdio>
#include <string>

namespace {

// Fills the pixels by formula, so the same arguments give the same picture. Flat gives two solid
// halves, 3 in the rows above H / 2 and 4 from there on. Otherwise a pixel is Y / 2, except where
// (X / 3 + Y) % 5 is 0: at X = 3, Y = 4 it is 3 * 7 + 4 = 25.
TRK8SourceImage Picture(const char* Name, uint16_t W, uint16_t H, bool Flat) {
    TRK8SourceImage P{Name, W, H, std::vector<uint8_t>(size_t(W) * H), false, 0};
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            P.Pixels[size_t(Y) * W + X] = Flat ? uint8_t(Y < H / 2 ? 3 : 4)
                                               : uint8_t((X / 3 + Y) % 5 == 0 ? X * 7 + Y : Y / 2);
    return P;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rk8lib_corpus FOLDER\n");
        return 1;
    }
    const std::string Folder = argv[1];
    TRK8Palette Palette;
    for (int I = 0; I < 256; ++I)
        Palette[I] = {uint8_t(I), uint8_t(255 - I), uint8_t(I / 2)};
    // The transparent index does occur here: the whole bottom row, Y = 6, holds 6 / 2 = 3.
    TRK8SourceImage Keyed = Picture("Keyed", 9, 7, false);
    Keyed.Transparent = true;
    Keyed.TransparentIndex = 3;
    const std::vector<TRK8SourceImage> Small = {Picture("tile", 13, 11, false), Keyed,
                                                Picture("one", 1, 1, false)};
    // The same three small pictures go through the different forms, so those seeds differ in
    // encoding and not in content.
    const struct {
        const char* File;
        std::vector<TRK8SourceImage> Images;
        TRK8WriteOptions Options;
    } Seeds[] = {
        {"empty.rk8", {}, {}},
        {"ready.rk8", Small, {TRK8Form::efReady, false}},
        {"plain.rk8", Small, {TRK8Form::efPlain, false}},
        {"lines.rk8", Small, {TRK8Form::efLines, false}},
        {"runs.rk8", Small, {TRK8Form::efRuns, false}},
        {"state2.rk8", Small, {TRK8Form::efAuto, true}},
        // three bands: 300 lines of 256 bytes
        {"bands.rk8", {Picture("bands", 256, 300, true)}, {TRK8Form::efRuns, false}},
        {"bandlines.rk8", {Picture("bands", 256, 300, true)}, {TRK8Form::efLines, false}},
    };
    for (const auto& Seed : Seeds)
        WriteLibraryFile(Folder + "/" + Seed.File,
                         EncodeLibrary(Palette, Seed.Images, Seed.Options));
    return 0;
}
