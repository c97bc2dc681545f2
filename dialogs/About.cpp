/*
 * Builds and runs the About box: the constructor sets up fonts, colours, texts and connections,
 * then calls FormCreate for the starting state and starts the timer that changes the promotional
 * line. The picture is loaded from the library at its first paint and its node is kept until the
 * library is exchanged or the dialog goes. Pointer moves over the form and over the link arrive by
 * separate routes, and together they switch the link's highlight off and on. Most handlers are
 * reached through Guarded wrappers.
 */
#include "dialogs/About.h"

#include "controls/EventErrors.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/DialogFonts.h"
#include "dialogs/Guarded.h"
#include "dialogs/ScreenCentre.h"
#include "game/Random.h"
#include "imagelib/RK8Lib.h"
#include "pictures/LibraryPalette.h"
#include "platform/DeviceContext.h"
#include "platform/ScreenCursors.h"
#include "settings/GameContext.h"

#include "ui_DlgAbout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QIcon>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int FlashInterval = 4000; // ms between promotional lines
// The game's icon among the program's resources.
const char* const GameIcon = ":/icons/cubango-64.png";

void SetTextColor(QWidget& Widget, const QColor& Color) {
    QPalette palette = Widget.palette();
    palette.setColor(QPalette::WindowText, Color);
    Widget.setPalette(palette);
}

// The screen cursor is the hourglass while this lives.
class TBusyCursor {
public:
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore.
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time, hence no copying.
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace

TDlgAbout::TDlgAbout(TGameContext& Context, TRK8Library* Library, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::DlgAbout>()), FContext(Context), FLibrary(Library) {
    ui->setupUi(this);
    setFixedSize(427, 278);
    if (QFile::exists(GameIcon))
        setWindowIcon(QIcon(GameIcon));

    // Child widgets without a font of their own inherit this one; the captions below set theirs.
    setFont(DialogFont(TFontFamily::ffSans, 12));
    SetTextColor(*this, Qt::black);
    ui->Label1->setFont(DialogFont(TFontFamily::ffSerif, 48, true));
    ui->lblVersion->setFont(DialogFont(TFontFamily::ffSans, 11));
    ui->Label2->setFont(DialogFont(TFontFamily::ffSans, 16, true));
    SetTextColor(*ui->Label2, Qt::red);
    ui->lblURL->setFont(DialogFont(TFontFamily::ffSans, 16, true));
    ui->lblHomeOf->setFont(DialogFont(TFontFamily::ffSans, 16, true));
    ui->Label5->setFont(DialogFont(TFontFamily::ffSans, 11));
    ui->Label6->setFont(DialogFont(TFontFamily::ffSans, 11));
    ui->Shape1->SetBrushColor(Qt::yellow);
    ui->Shape2->SetBrushColor(Qt::yellow);
    ui->Shape3->SetBrushColor(Qt::white);

    ui->Label2->setText(tr(FreewareLine));
    ui->lblURL->setText(HomePage);
    ui->Label5->setText(tr(CopyrightLine));
    ui->Label6->setText(tr(NoticeLine));

    // Only the link and the form itself follow the pointer; the pictures
    // and captions let it through to the form.
    setMouseTracking(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->pbxAbout, ui->Label1, ui->lblVersion,
                                                      ui->Label2, ui->Label3, ui->Label8,
                                                      ui->lblHomeOf, ui->Label5, ui->Label6})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With tracking on, moves over the link arrive even when no button is held. The filter then
    // turns the label's moves and releases into link handlers.
    ui->lblURL->setMouseTracking(true);
    ui->lblURL->installEventFilter(this);

    ui->pbxAbout->OnPaint = [this] { pbxAboutPaint(); };
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The clicked signal comes from the user and not from setChecked, so filling in the box in
    // FormCreate does not write the setting back.
    connect(ui->chkShowScreen, &QCheckBox::clicked, this,
            Guarded(this, &TDlgAbout::chkShowScreenClick));

    tmrFlash = new QTimer(this);
    tmrFlash->setObjectName("tmrFlash");
    tmrFlash->setInterval(FlashInterval);
    connect(tmrFlash, &QTimer::timeout, this, Guarded(this, &TDlgAbout::tmrFlashTimer));

    // Puts up the first promotional line at once; the timer's first change comes an interval
    // later.
    FormCreate();
    tmrFlash->start();
}

TDlgAbout::~TDlgAbout() {
    // The node can be given back only while the library still exists.
    if (FLibrary)
        FLibrary->FreeImage(FAboutNode);
}

void TDlgAbout::SetImageLibrary(TRK8Library* Library) {
    // The node belongs to the old library, so it is freed before the reference moves to the new
    // one. With the node cleared, the next paint loads the picture from the new library.
    if (FLibrary)
        FLibrary->FreeImage(FAboutNode);
    FAboutNode = nullptr;
    FLibrary.Set(Library);
    ui->pbxAbout->update();
}

bool TDlgAbout::OpenWithDesktop(const QUrl& Url) {
    return QDesktopServices::openUrl(Url);
}

void TDlgAbout::setVisible(bool Visible) {
    // Centres only on the change from hidden to visible, so showing an open box again leaves it
    // where the user dragged it.
    if (Visible && !isVisible())
        CentreOnScreen(*this);
    QDialog::setVisible(Visible);
}

void TDlgAbout::FormCreate() {
    // Disabled and transparent, the frame passes the pointer to the form.
    ui->Bevel1->setEnabled(false);
    ui->Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->lblURL->setCursor(ScreenCursor(1));
    ui->lblVersion->setText(VersionText);
    ui->chkShowScreen->setChecked(FContext.ShowSplashScreen);
    setWindowTitle(tr("%1: About").arg(QGuiApplication::applicationDisplayName()));
    // Comes before NextPromoLine, which already draws a random colour.
    Randomize();
    NextPromoLine();
}

void TDlgAbout::FormActivate() {
    RealizeLibraryPalette(this, FLibrary);
}

void TDlgAbout::FormPaint() {
    RealizeLibraryPalette(this, FLibrary);
}

void TDlgAbout::WMQueryNewPalette() {
    RealizeLibraryPalette(this, FLibrary);
}

int TDlgAbout::WMPaletteChanged(QWidget* Changer) {
    // A palette change made by this box itself needs no colour update here.
    if (Changer != this)
        UpdateLibraryColors(FLibrary);
    return 0;
}

void TDlgAbout::FormMouseMove() {
    SetLinkHighlight(false);
}

void TDlgAbout::SetLinkHighlight(bool Hot) {
    // Pointer moves come in great numbers, so the font and palette are touched only when the state
    // really flips.
    if (Hot == FLinkHot)
        return;
    FLinkHot = Hot;
    QFont font = ui->lblURL->font();
    font.setBold(true);
    font.setUnderline(Hot);
    ui->lblURL->setFont(font);
    SetTextColor(*ui->lblURL, Hot ? Qt::blue : Qt::black);
}

void TDlgAbout::NextPromoLine() {
    const int index = (tmrFlashTag + 1) % static_cast<int>(PromoLines.size());
    ui->lblHomeOf->setText(tr(PromoLines[index]));
    // The colour is drawn independently of the line, so the same one can come twice in a row.
    SetTextColor(*ui->lblHomeOf, PromoColors[Random(static_cast<int32_t>(PromoColors.size()))]);
    tmrFlashTag = index;
}

void TDlgAbout::tmrFlashTimer() {
    NextPromoLine();
}

void TDlgAbout::chkShowScreenClick() {
    // Saved with the other settings at exit.
    FContext.ShowSplashScreen = ui->chkShowScreen->isChecked();
}

void TDlgAbout::pbxAboutPaint() {
    if (!FLibrary)
        return;
    TDeviceContext* dc = ui->pbxAbout->DC();
    // Loaded at the first paint and kept; a library without the picture
    // fails every paint with its own message.
    if (!FAboutNode)
        FAboutNode = FLibrary->LoadImage("about");
    // Without a device context there is nothing to draw on, but the picture has been loaded by now
    // and is ready for the next paint.
    if (!dc)
        return;
    const TPaletteScope palette(*dc, FLibrary->GetHPal());
    FLibrary->PaintImage(*dc, FAboutNode);
}

void TDlgAbout::lblURLClick() {
    // Restores the cursor on every way out, including an exception from OpenUrl.
    const TBusyCursor busy;
    // The outcome is not examined: the desktop reports its own failures.
    OpenUrl(QUrl::fromUserInput(ui->lblURL->text()));
}

void TDlgAbout::lblURLMouseMove() {
    SetLinkHighlight(true);
}

void TDlgAbout::changeEvent(QEvent* Event) {
    // Activation changes arrive on gaining and on losing the focus; the second test keeps only the
    // gain.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded(this, &TDlgAbout::FormActivate)();
    QDialog::changeEvent(Event);
}

void TDlgAbout::paintEvent(QPaintEvent* Event) {
    QDialog::paintEvent(Event);
    RunPaintHandler([this] { FormPaint(); });
}

void TDlgAbout::mouseMoveEvent(QMouseEvent* Event) {
    // A move that reaches the form is not over the link, so the highlight goes off.
    Guarded(this, &TDlgAbout::FormMouseMove)();
    QDialog::mouseMoveEvent(Event);
}

bool TDlgAbout::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == ui->lblURL) {
        if (Event->type() == QEvent::MouseMove) {
            Guarded(this, &TDlgAbout::lblURLMouseMove)();
            // Stops the move here. If the label passed it on to the form, mouseMoveEvent would
            // switch the highlight straight off again.
            return true;
        }
        if (Event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(Event);
            // The label still receives the release after a press on it was dragged elsewhere, so
            // the position decides whether it counts as a click.
            if (mouse->button() == Qt::LeftButton &&
                ui->lblURL->rect().contains(mouse->position().toPoint()))
                Guarded(this, &TDlgAbout::lblURLClick)();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
