/*
 * Chooses, picture by picture, between the game's library and an optional one in the player's
 * language. The constructor leaves FLibrary null unless the language's file exists, opens and
 * matches Base, so a null pointer is all that For has to test before falling back to FBase.
 * AttachButtons applies the same choice to a form's buttons.
 */
#include "pictures/LanguagePictures.h"

#include "controls/VelButton.h"
#include "imagelib/RK8Lib.h"
#include "pictures/LibraryCheck.h"
#include "pictures/LibraryProblem.h"
#include "pictures/ScreenDensity.h"

#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <memory>

std::string LanguageLibraryName(const QString& Language, int32_t Density) {
    // The density's library name with the language before its extension.
    const std::string base = LibraryFileName(Density);
    const size_t extension = base.rfind('.');
    return base.substr(0, extension) + "." + Language.toStdString() + base.substr(extension);
}

TLanguagePictures::TLanguagePictures(QObject* Owner, TRK8Library& Base, const std::string& Folder,
                                     const QString& Language)
    : FBase(Base) {
    if (Language.isEmpty())
        return;
    const std::string file = Folder + LanguageLibraryName(Language, Base.Density());
    if (!QFileInfo(QString::fromStdString(file)).isFile())
        return;
    // Held here until every check has passed, so that a library that fails one is freed on return
    // and does not linger until Owner goes.
    auto library = std::make_unique<TRK8Library>(Owner);
    try {
        library->SetDensity(Base.Density());
        library->Open(QString::fromStdString(file));
        CheckLanguageLibrary(*library, Base);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cubango: %s: %s; the pictures stay in English\n", file.c_str(),
                     LibraryProblemInWords(e.what()).toLocal8Bit().constData());
        return;
    }
    // From here on Owner frees it.
    FLibrary = library.release();
    // The library is given the address of FLibrary, not its value, so this object must stay where
    // it is; the destructor withdraws the address.
    FLibrary->AddReference(&FLibrary);
}

TLanguagePictures::~TLanguagePictures() {
    if (FLibrary)
        FLibrary->RemoveReference(&FLibrary);
}

TRK8Library& TLanguagePictures::For(const std::string& Name) const {
    return FLibrary && FLibrary->ImageExists(Name) ? *FLibrary : FBase;
}

void TLanguagePictures::AttachButtons(QWidget& Form) const {
    for (TVelButton* button : Form.findChildren<TVelButton*>())
        button->SetImageLibrary(&For(button->ImageName().toStdString()));
}
