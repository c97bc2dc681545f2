#pragma once
// TScreenRatioWatch: tells a top-level window's owner the window's device
// pixel ratio whenever it may have changed: at the first showing (a window
// is built before it knows the screen it opens on), when the window moves
// to another screen, and when its screen changes scale. It reports the
// ratio each time; what to do about it is the owner's business.

#include <QMetaObject>
#include <QObject>
#include <functional>

class QScreen;
class QWidget;
class QWindow;

class TScreenRatioWatch : public QObject {
    Q_OBJECT
public:
    using TRatioEvent = std::function<void(double Ratio)>;

    // Watches Window, which owns the watch.
    TScreenRatioWatch(QWidget& Window, TRatioEvent OnRatio);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Follows the window system's window of FWindow, once it has one.
    void FollowWindow();
    void FollowScreen(QScreen* Screen);
    void Report();

    QWidget& FWindow;
    TRatioEvent FOnRatio;
    QWindow* FHandle = nullptr;
    QMetaObject::Connection FScreenChanged;
    QMetaObject::Connection FScreenScaled;
};
