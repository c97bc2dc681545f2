#pragma once
// Writes whole image library files: header, palette and one record per
// picture, each band stored in the form asked for.

#include "imagelib/RK8Encoder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TRK8Colour {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
};
using TRK8Palette = std::array<TRK8Colour, 256>;

// One picture to store: Height rows from the top, Width palette indices each.
struct TRK8SourceImage {
    std::string Name; // at most 8 single-byte characters, stored as given
    uint16_t Width = 0;
    uint16_t Height = 0;
    std::vector<uint8_t> Pixels;
    bool Transparent = false;
    uint8_t TransparentIndex = 0;
};

struct TRK8WriteOptions {
    TRK8Form Form = TRK8Form::efAuto;
    // Records in the ready state: every band ready whatever Form says.
    bool ReadyState = false;
};

// The bytes of one image record. Raises RK8Exception for a name longer than
// 8 characters, an empty picture, pixels that do not match the size, a
// picture with more bands than a record holds, or a band too long for Form.
std::vector<uint8_t> EncodeImageRecord(const TRK8SourceImage& Image,
                                       const TRK8WriteOptions& Options = {});

// The bytes of a library file holding the pictures in the given order.
std::vector<uint8_t> EncodeLibrary(const TRK8Palette& Palette,
                                   const std::vector<TRK8SourceImage>& Images,
                                   const TRK8WriteOptions& Options = {});

// Writes Bytes to Path, replacing the file only once everything is written.
// Raises RK8Exception "WriteLibraryFile: cannot write <path>" on failure.
void WriteLibraryFile(const std::string& Path, const std::vector<uint8_t>& Bytes);
