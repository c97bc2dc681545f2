#pragma once
// The pictures with words in the player's language. cbg.<language>.rk8
// beside cbg.rk8 (cbg@2x.<language>.rk8 beside cbg@2x.rk8, ...) holds just
// those, under the same names and at the same sizes and in the same palette;
// every other picture comes from the density's library. Without a library
// for the language, or with one that does not match, the game shows the
// English pictures and says why on stderr.

#include <QString>
#include <cstdint>
#include <string>

class QObject;
class QWidget;
class TRK8Library;

class TLanguagePictures {
public:
    // Opens Folder + LanguageLibraryName(Language, Base's density) when
    // Language is not empty and the file is there; Owner frees the library.
    // Base is the game's library, open and at its density.
    TLanguagePictures(QObject* Owner, TRK8Library& Base, const std::string& Folder,
                      const QString& Language);
    ~TLanguagePictures();
    TLanguagePictures(const TLanguagePictures&) = delete;
    TLanguagePictures& operator=(const TLanguagePictures&) = delete;

    // The library to load Name from: the language's when it has Name, else Base.
    TRK8Library& For(const std::string& Name) const;
    // Points every image button under Form at the library of its picture,
    // For its name, and so loads its pictures now: one left to load at its
    // first paint would take its size there and paint a second time.
    void AttachButtons(QWidget& Form) const;
    bool HasLibrary() const { return FLibrary != nullptr; }

private:
    TRK8Library& FBase;
    TRK8Library* FLibrary = nullptr; // cleared when its owner frees it
};

// The file name of a language's library at a density: "cbg.de.rk8",
// "cbg@2x.de.rk8".
std::string LanguageLibraryName(const QString& Language, int32_t Density);
