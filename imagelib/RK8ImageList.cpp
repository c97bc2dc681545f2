/*
 * Looks up picture nodes by lower-cased ASCII name and releases a node's surface before its image.
 */
#include "imagelib/RK8ImageList.h"

#include "imagelib/RK8Image.h"

std::string FoldImageName(const std::string& Name) {
    std::string folded = Name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

TImageNode::~TImageNode() {
    // FImage is still alive in the destructor body; members are destroyed only afterwards, which
    // lets the image take back its surface.
    if (FImageData && FImage)
        FImage->FreeImageData(FImageData);
}

TImageNode* TImageList::FindImage(const std::string& Name) const {
    const std::string folded = FoldImageName(Name);
    for (TVelNode* node = Next(nullptr); node; node = Next(node)) {
        auto* image = static_cast<TImageNode*>(node);
        if (image->FName == folded)
            return image;
    }
    return nullptr;
}
