#pragma once
// A stored picture of an open library decoded into a surface, given back to
// the library when the test is done with it.

#include "imagelib/RK8Lib.h"
#include "surfaces/RK8ImageData.h"

#include <cstdint>
#include <string>

class Picture {
public:
    Picture(TRK8Library& Library, const std::string& Name)
        : library_(Library), node_(Library.LoadImage(Name)), data_(Library.GetImageData(node_)) {}
    ~Picture() {
        library_.ReleaseImageData(node_);
        library_.FreeImage(node_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    TRK8ImageData& operator*() const { return *data_; }
    explicit operator bool() const { return data_ != nullptr; }
    int Width() const { return data_->GetBounds().Right; }
    int Height() const { return data_->GetBounds().Bottom; }
    int Key() const { return data_->TransparentKey(); }
    uint8_t At(int X, int Y) const { return data_->GetPixel(TPoint{X, Y}); }

private:
    TRK8Library& library_;
    TImageNode* node_;
    TRK8ImageData* data_;
};
