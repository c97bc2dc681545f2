#pragma once
// Errors of the bitmap font. The font reports its failures with the base
// error class of the program rather than the image code's own classes; a
// font name whose slot number is not an integer gives the conversion error.

#include <stdexcept>

class EFontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
