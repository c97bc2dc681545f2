#pragma once
// The damage list of a surface: rectangles drawn into since they were last
// shown, kept free of entries that one other entry contains, as far as one
// pass of Add finds them.

#include "platform/Rect.h"
#include "surfaces/VelList.h"

class TDamageNode : public TVelNode {
public:
    explicit TDamageNode(const TRect& R) : FRect(R) {}
    TRect FRect;
};

class TDamageList : public TVelList {
public:
    // The first entry in list order that contains R, or that R contains,
    // decides: R is dropped, or replaces that entry in place. Otherwise R is
    // appended. Partly overlapping rectangles stay separate, and entries that
    // a replacement also covers stay in the list.
    void Add(const TRect& R);

    TDamageNode* First() const { return static_cast<TDamageNode*>(FFirst); }
    static TDamageNode* NextDamage(const TDamageNode* Node) {
        return static_cast<TDamageNode*>(Node->FNext);
    }
};
