#pragma once
// What every control that shows pictures of a library by name has in
// common: its own library, or at first need the class-wide one of its kind
// (each kind keeps its own); the picture's name; and loading again when
// either changes. The control says what to load and free, and how to show it.
//
// The pictures load when the name or the library is set, by ReloadImages,
// and at the first Redraw or paint when the class-wide library came later
// (a form sets the name before any library exists).

#include <string>

#include <QString>

#include "controls/LibraryReference.h"

class TRK8ImageData;
class TRK8Library;

class TLibraryPictures {
public:
    TLibraryPictures(const TLibraryPictures&) = delete;
    TLibraryPictures& operator=(const TLibraryPictures&) = delete;

    // Drops the pictures of the old library and reloads from the new one.
    void SetImageLibrary(TRK8Library* Library);
    // Attaches the class-wide library first when the control has none.
    TRK8Library* GetImageLibrary();

    QString ImageName() const { return FImageName; }
    // Reloads the pictures; a name the library does not hold leaves the
    // control without them. A load failure releases them and passes on.
    void SetImageName(const QString& Name);
    // Loads ImageName again from the control's library, as after the
    // library opened another file, and shows the result. Closing a file
    // frees what was loaded from it: release the pictures before.
    void ReloadImages();

    // The surface the control shows; nullptr until loaded and once the
    // library has gone. Never loads.
    virtual TRK8ImageData* GetImageData() const = 0;
    // Gives the pictures back to the library.
    virtual void ReleaseImages() = 0;

protected:
    explicit TLibraryPictures(const TLibraryReference& ClassWide) : FClassWide(ClassWide) {}
    virtual ~TLibraryPictures() = default;

    // Attaches the class-wide library and loads when nothing is loaded;
    // whether the control has its surface now.
    bool LoadImagesIfNeeded();
    // nullptr until a library is set or attached, and once it has gone.
    TRK8Library* Library() const { return FLibrary; }

private:
    // Takes the pictures for Name, which Library holds; raises what the
    // library raises.
    virtual void LoadImages(TRK8Library& Library, const std::string& Name) = 0;
    // Called after a load that raised nothing.
    virtual void ShowImages() = 0;

    const TLibraryReference& FClassWide;
    TLibraryReference FLibrary;
    QString FImageName;
};

// The class-wide library of one kind of control.
template <class TKind> class TClassWidePictures : public TLibraryPictures {
public:
    // The library of controls of this kind that were given none; those
    // that have one keep it.
    static void SetGlobalImageLibrary(TRK8Library* Library) { FGlobalLibrary.Set(Library); }
    static TRK8Library* GlobalImageLibrary() { return FGlobalLibrary; }

protected:
    TClassWidePictures() : TLibraryPictures(FGlobalLibrary) {}

private:
    static inline TLibraryReference FGlobalLibrary;
};
