#pragma once
// One named picture in use, with its use counts, and the list of them.

#include "surfaces/VelList.h"

#include <cstdint>
#include <memory>
#include <string>

class TRK8Image;
class TRK8ImageData;

// Folds ASCII letters A to Z to lower case; other bytes stay as they are.
std::string FoldImageName(const std::string& Name);

class TImageNode : public TVelNode {
public:
    TImageNode() = default;
    // Frees the surface through the image, then the image.
    ~TImageNode() override;

    std::string FName;      // folded
    int32_t FUseCount = 0;  // LoadImage calls not yet given back; 0 after CreateImage
    int32_t FDataCount = 0; // GetImageData calls not yet given back
    TRK8ImageData* FImageData = nullptr;
    std::unique_ptr<TRK8Image> FImage;
};

class TImageList : public TVelList {
public:
    // The first node, in list order, whose name is Name folded.
    TImageNode* FindImage(const std::string& Name) const;
};
