#pragma once
// TMainFrame: the game's top-level window. The menu bar above, built from
// the window's command table, and below it the view, which the window
// centres on the felt when it is larger than the view: maximised, in full
// screen or resized by its edges, never smaller than the view. The window's
// place and size, and whether the menu bar shows, are kept between runs.

#include <QMainWindow>
#include <memory>

class QShortcut;
class TFormCBG;

class TMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainFrame(std::unique_ptr<TFormCBG> View);

    TFormCBG& View() const { return FView; }
    // The place and size of the last run, or centred on the screen.
    void PlaceAsLastTime();

protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void SetFullScreen(bool On);
    void SetMenuBarShown(bool On);

    TFormCBG& FView;
    QShortcut* FLeaveFullScreen = nullptr;
};
