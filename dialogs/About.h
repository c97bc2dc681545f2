#pragma once
// TDlgAbout: the modal About box, with the library picture "about", a link
// to the maker's web site, a promotional line that changes every four
// seconds, shown or not, and the check box that decides whether the box
// opens when the game starts (the context's ShowSplashScreen, saved at exit).
//
// The library may go before the dialog: the dialog registers its reference
// with it and then draws no picture.

#include "controls/LibraryReference.h"
#include "dialogs/DialogHooks.h"

#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>

class QTimer;
class TImageNode;
class TRK8Library;
struct TGameContext;

namespace Ui {
class DlgAbout;
}

class TDlgAbout : public QDialog, public IAboutDialog {
    Q_OBJECT

public:
    // Context's ShowSplashScreen is the check box's setting.
    TDlgAbout(TGameContext& Context, TRK8Library* Library, QWidget* Parent = nullptr);
    ~TDlgAbout() override;

    void ShowModal() override { exec(); }
    // Gives the picture back to the old library (while it is there) and
    // draws from Library.
    void SetImageLibrary(TRK8Library* Library) override;
    // Centred on the screen each time it opens.
    void setVisible(bool Visible) override;

    // Form events and handlers of the controls; tests call them directly.
    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormMouseMove();
    void WMQueryNewPalette();
    // The answer to a palette change made by Changer; 0 when it was this box.
    int WMPaletteChanged(QWidget* Changer);
    void SetLinkHighlight(bool Hot);
    void NextPromoLine();
    void tmrFlashTimer();
    void chkShowScreenClick();
    void pbxAboutPaint();
    void lblURLClick();
    void lblURLMouseMove();

    bool LinkHot() const { return FLinkHot; }
    QTimer* tmrFlash = nullptr;
    // The timer's Tag: the index of the promotional line shown.
    int tmrFlashTag = 0;

    // Opens a web address; the desktop's default handler unless a test
    // replaces it.
    std::function<bool(const QUrl&)> OpenUrl = [](const QUrl& Url) { return OpenWithDesktop(Url); };

protected:
    void changeEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    static bool OpenWithDesktop(const QUrl& Url);

    std::unique_ptr<Ui::DlgAbout> ui;
    TGameContext& FContext;
    TLibraryReference FLibrary;
    TImageNode* FAboutNode = nullptr;
    bool FLinkHot = false;
};
