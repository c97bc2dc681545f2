// The main window's pictures: the libraries of the density the screen asks
// for and every surface drawn from them, opened at start and again when the
// window moves to a screen of another density. Geometry stays in view
// pixels throughout; only the pictures and the surfaces change.

#include "controls/RK8Font.h"
#include "controls/RK8FontMetrics.h"
#include "controls/RK8Tile.h"
#include "controls/VelButton.h"
#include "imagelib/RK8Lib.h"
#include "pictures/LanguagePictures.h"
#include "pictures/LibraryCheck.h"
#include "pictures/LibraryPalette.h"
#include "pictures/LibraryProblem.h"
#include "pictures/ScreenDensity.h"
#include "platform/Density.h"
#include "settings/GameContext.h"
#include "settings/Language.h"
#include "settings/Startup.h"
#include "surfaces/RK8ImageData.h"
#include "ui_FormCBG.h"
#include "window/Cbg_main.h"
#include "window/StatusLine.h"
#include "window/ViewPictures.h"

#include <cstdio>
#include <stdexcept>

namespace {

// The picture a surface was made from must give one; a node without a
// surface cannot be drawn from.
TRK8ImageData* SurfaceOf(TRK8Library& Library, TImageNode* Node, const char* Name) {
    TRK8ImageData* data = Library.GetImageData(Node);
    if (!data)
        throw std::runtime_error(std::string("Unable to build the surface of \"") + Name + "\"");
    return data;
}

} // namespace

TViewPictures TFormCBG::OpenPicturesOf(const TLibraryChoice& Choice) {
    TViewPictures made;
    made.Library = std::make_unique<TRK8Library>(this);
    TRK8Library& library = *made.Library;
    library.SetDensity(static_cast<uint8_t>(Choice.Density));
    library.Open(QString::fromStdString(Choice.File));
    CheckGameLibrary(library);
    made.Language = std::make_unique<TLanguagePictures>(&library, library, FContext.ProgramFolder,
                                                        CurrentLanguage());

    TViewSurfaces& s = made.Surfaces;
    s.FTilesNode = library.LoadImage("tileset2");
    s.FPanelNode = library.LoadImage("panel");
    s.FBoxNode = library.LoadImage("eurobox");
    s.FWorkNode = library.CreateImage("_WORK_", static_cast<uint16_t>(ui->pbxMain->width()),
                                      static_cast<uint16_t>(ui->pbxMain->height()));
    s.FTiles = SurfaceOf(library, s.FTilesNode, "tileset2");
    s.FPanel = SurfaceOf(library, s.FPanelNode, "panel");
    s.FBox = SurfaceOf(library, s.FBoxNode, "eurobox");
    s.FWork = SurfaceOf(library, s.FWorkNode, "_WORK_");

    // The title is composed into the background once.
    TRK8Library& titleLibrary = made.Language->For("title");
    TImageNode* titleNode = titleLibrary.LoadImage("title");
    TRK8ImageData* title = SurfaceOf(titleLibrary, titleNode, "title");
    s.FPanel->DrawImage(TitleAt, *title, title->GetBounds());
    titleLibrary.FreeImage(titleNode);

    const uint8_t background = s.FPanel->GetPixel(TPoint{s.FPanel->GetBounds().Right - 1, 0});
    s.FWork->FillRect(s.FWork->GetBounds(), background);
    s.FWork->DrawImage(TPoint{0, 0}, *s.FPanel, s.FPanel->GetBounds());

    TRK8Font::RegisterMetrics(7, &GameFontMetrics());
    s.FFont = new TRK8Font(&library, GameFontPicture);
    return made;
}

TViewPictures TFormCBG::OpenPictures(const TLibraryChoice& Choice) {
    try {
        return OpenPicturesOf(Choice);
    } catch (const std::exception& e) {
        throw ELibraryUnusable(Choice.File, e);
    }
}

void TFormCBG::UsePictures(TViewPictures&& View) {
    // What was drawn from the old libraries goes back while they are there.
    FTurnNodes.clear();
    for (TVelButton* b : findChildren<TVelButton*>())
        b->ReleaseImages();
    for (TTileBG* t : findChildren<TTileBG*>())
        t->ReleaseImages();
    if (AboutDialog)
        AboutDialog->SetImageLibrary(View.Library.get());
    Pictures.reset();
    // The window's one library; it clears every reference to it as it goes.
    delete FGameLibrary;

    FGameLibrary = View.Library.release();
    FGameLibrary->AddReference(&FGameLibrary);
    SetDrawingDensity(FGameLibrary->Density());
    Pictures = std::move(View.Language);
    static_cast<TViewSurfaces&>(*this) = View.Surfaces;
    TTileBG::SetGlobalImageLibrary(FGameLibrary);
    TVelButton::SetGlobalImageLibrary(FGameLibrary);
    Status->Attach(FWork, FFont, ResultStripLeft, ResultStripWidth, ResultStripTop);
}

void TFormCBG::ScreenRatioChanged(double Ratio) {
    if (!FGameLibrary || FContext.StartupFailed)
        return;
    const TLibraryChoice choice = LibraryForScreen(FContext.ProgramFolder, Ratio);
    if (choice.Density == FGameLibrary->Density())
        return;
    TViewPictures pictures;
    try {
        pictures = OpenPictures(choice);
    } catch (const ELibraryUnusable& e) {
        std::fprintf(stderr, "cubango: %s: %s; the view stays drawn at %dx\n", e.File().c_str(),
                     e.Problem().c_str(), static_cast<int>(FGameLibrary->Density()));
        return;
    }
    UsePictures(std::move(pictures));
    RedrawView();
}

void TFormCBG::RedrawView() {
    // The controls take their pictures from the new libraries.
    Pictures->AttachButtons(*this);
    for (TTileBG* t : findChildren<TTileBG*>())
        t->SetImageLibrary(FGameLibrary);

    // The working surface holds the background: the game goes on it as it
    // was last drawn.
    if (FGame.FRulesMode)
        DrawRulesPage();
    RedrawBoard();
    // A flash step that drew the highlight last.
    if (FGame.FFlashing && FGame.FFlashPhase)
        FGame.DrawMarkCells(false);
    Hint.Redraw(FGame);
    if (FGame.FGameState == TGameState::gsOver && !FGame.FStatusText.empty())
        DrawStatusText(FGame.FStatusText);

    RealizeLibraryPalette(this, FGameLibrary);
    FlushDisplay();
    update();
}
