/*
 * Append and Remove relink neighbours through the nodes' own pointers without walking the list,
 * and whatever is still linked at destruction is deleted.
 */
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

void TVelList::Remove(TVelNode* Node) {
    if (!Node)
        return;
    (Node->FPrev ? Node->FPrev->FNext : FFirst) = Node->FNext;
    (Node->FNext ? Node->FNext->FPrev : FLast) = Node->FPrev;
    Node->FNext = Node->FPrev = nullptr;
}

bool TVelList::Contains(const TVelNode* Node) const {
    for (const TVelNode* n = FFirst; n && Node; n = n->FNext)
        if (n == Node)
            return true;
    return false;
}

void TVelList::Clear() {
    while (TVelNode* node = FFirst) {
        // Unlinking first moves FFirst on, so the loop ends and never reads a deleted node.
        Remove(node);
        delete node;
    }
}
