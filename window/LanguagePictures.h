#pragma once
// The pictures with words in the player's language. cbg.<language>.rk8
// beside cbg.rk8 holds just those, under the same names and at the same
// sizes and in the same palette; every other picture comes from cbg.rk8.
// Without a library for the language, or with one that does not match
// cbg.rk8, the game shows the English pictures and says why on stderr.

#include <QString>
#include <string>

class QObject;
class QWidget;
class TRK8Library;

class TLanguagePictures {
public:
    // Opens Folder + "cbg." + Language + ".rk8" when Language is not empty
    // and the file is there; Owner frees the library. Base is cbg.rk8, open.
    TLanguagePictures(QObject* Owner, TRK8Library& Base, const std::string& Folder,
                      const QString& Language);
    ~TLanguagePictures();
    TLanguagePictures(const TLanguagePictures&) = delete;
    TLanguagePictures& operator=(const TLanguagePictures&) = delete;

    // The library to load Name from: the language's when it has Name, else cbg.rk8.
    TRK8Library& For(const std::string& Name) const;
    // Points every image button under Form whose picture the language has
    // at the language's library.
    void AttachButtons(QWidget& Form) const;
    bool HasLibrary() const { return FLibrary != nullptr; }

private:
    TRK8Library& FBase;
    TRK8Library* FLibrary = nullptr; // cleared when its owner frees it
};

// The file name of a language's library, "cbg.de.rk8".
std::string LanguageLibraryName(const QString& Language);
