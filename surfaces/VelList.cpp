#include "surfaces/VelList.h"

TVelList::~TVelList() {
    Clear();
}

void TVelList::Append(TVelNode* Node) {
    if (!Node)
        return;
    Node->FPrev = FLast;
    Node->FNext = nullptr;
    if (FLast)
        FLast->FNext = Node;
    else
        FFirst = Node;
    FLast = Node;
}

TVelNode* TVelList::RemoveFirst() {
    TVelNode* node = FFirst;
    if (!node)
        return nullptr;
    FFirst = node->FNext;
    if (FFirst)
        FFirst->FPrev = nullptr;
    else
        FLast = nullptr;
    node->FNext = node->FPrev = nullptr;
    return node;
}

TVelNode* TVelList::RemoveLast() {
    TVelNode* node = FLast;
    if (!node)
        return nullptr;
    FLast = node->FPrev;
    if (FLast)
        FLast->FNext = nullptr;
    else
        FFirst = nullptr;
    node->FNext = node->FPrev = nullptr;
    return node;
}

void TVelList::Remove(TVelNode* Node) {
    if (Node == FFirst) {
        RemoveFirst();
    } else if (Node == FLast) {
        RemoveLast();
    } else if (Node) {
        Node->FPrev->FNext = Node->FNext;
        Node->FNext->FPrev = Node->FPrev;
        Node->FNext = Node->FPrev = nullptr;
    }
}

bool TVelList::Contains(const TVelNode* Node) const {
    for (const TVelNode* n = FFirst; n && Node; n = n->FNext)
        if (n == Node)
            return true;
    return false;
}

void TVelList::Clear() {
    while (TVelNode* node = RemoveFirst())
        delete node;
}
