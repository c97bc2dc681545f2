#pragma once
// Intrusive doubly linked list under every list of the image code.
// A linked node belongs to its list; an unlinked one to whoever unlinked it.

class TVelNode {
public:
    virtual ~TVelNode() = default;
    TVelNode* FNext = nullptr;
    TVelNode* FPrev = nullptr;
};

class TVelList {
public:
    TVelList() = default;
    TVelList(const TVelList&) = delete;
    TVelList& operator=(const TVelList&) = delete;
    virtual ~TVelList();

    void Append(TVelNode* Node);
    // Node must be linked in this list or nil; the list does not check it.
    void Remove(TVelNode* Node);
    TVelNode* Next(TVelNode* Node) const { return Node ? Node->FNext : FFirst; }
    bool Contains(const TVelNode* Node) const;
    void Clear();

    TVelNode* FFirst = nullptr;
    TVelNode* FLast = nullptr;
};
