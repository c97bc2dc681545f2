#pragma once
// A field that refers to a picture library and is registered with it, so
// that a library which goes first clears the field instead of leaving it
// dangling. The library keeps the field's address: the reference is never
// copied or moved.

class TRK8Library;

class TLibraryReference {
public:
    constexpr TLibraryReference() = default;
    explicit TLibraryReference(TRK8Library* Library) { Set(Library); }
    ~TLibraryReference() { Set(nullptr); }
    TLibraryReference(const TLibraryReference&) = delete;
    TLibraryReference& operator=(const TLibraryReference&) = delete;

    // Leaves the library held and registers with Library instead.
    void Set(TRK8Library* Library);
    operator TRK8Library*() const { return FLibrary; }
    TRK8Library* operator->() const { return FLibrary; }

private:
    TRK8Library* FLibrary = nullptr;
};
