#include "window/MainFrame.h"

#include "dialogs/ScreenCentre.h"
#include "settings/PlayerChoices.h"
#include "window/Cbg_main.h"
#include "window/GameActions.h"

#include <QAction>
#include <QByteArray>
#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

TMainFrame::TMainFrame(std::unique_ptr<TFormCBG> View) : FView(*View) {
    setWindowTitle(FView.windowTitle());
    setObjectName("MainFrame");
    setCentralWidget(View.release());
    menuBar()->setObjectName("mnuBar");
    menuBar()->setAccessibleName(tr("Menu bar"));
    FView.Actions->FillMenuBar(*menuBar());

    QAction* showBar = FView.Actions->ShowMenuBar;
    showBar->setChecked(ReadChoice(MenuBarChoice, true));
    menuBar()->setVisible(showBar->isChecked());
    connect(showBar, &QAction::toggled, this, &TMainFrame::SetMenuBarShown);
    connect(FView.Actions->FullScreen, &QAction::toggled, this, &TMainFrame::SetFullScreen);
    // Escape is the view's key everywhere but in full screen.
    FLeaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    FLeaveFullScreen->setEnabled(false);
    connect(FLeaveFullScreen, &QShortcut::activated, this,
            [this] { FView.Actions->FullScreen->setChecked(false); });
    // Quit closes this window, which ends the game as the window's close does.
    disconnect(FView.Actions->Quit, nullptr, &FView, nullptr);
    connect(FView.Actions->Quit, &QAction::triggered, this, &QWidget::close);
}

void TMainFrame::PlaceAsLastTime() {
    const QByteArray kept =
        QByteArray::fromBase64(QByteArray::fromStdString(ReadChoiceText(WindowGeometryChoice)));
    if (kept.isEmpty() || !restoreGeometry(kept)) {
        adjustSize();
        CentreOnScreen(*this);
    }
}

void TMainFrame::closeEvent(QCloseEvent* Event) {
    // Full screen is a mode, not a size: the size kept is the window's own.
    if (!isFullScreen())
        WriteChoiceText(WindowGeometryChoice, saveGeometry().toBase64().toStdString());
    QMainWindow::closeEvent(Event);
}

void TMainFrame::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::WindowStateChange) {
        // The window manager may end full screen too.
        const QSignalBlocker quiet(FView.Actions->FullScreen);
        FView.Actions->FullScreen->setChecked(isFullScreen());
        FLeaveFullScreen->setEnabled(isFullScreen());
    }
    QMainWindow::changeEvent(Event);
}

void TMainFrame::SetFullScreen(bool On) {
    if (On)
        showFullScreen();
    else
        showNormal();
    FLeaveFullScreen->setEnabled(On);
}

void TMainFrame::SetMenuBarShown(bool On) {
    // A window of the view's own size keeps it: it grows or shrinks by the bar.
    const bool fitted =
        windowState() == Qt::WindowNoState && FView.height() == FView.minimumHeight();
    menuBar()->setVisible(On);
    WriteChoice(MenuBarChoice, On);
    // Once the layout has taken the bar's change.
    if (fitted)
        QTimer::singleShot(0, this, [this] { resize(width(), minimumSizeHint().height()); });
}
