#pragma once
// TKeyWatch: hears every key pressed or released in a window, also the keys
// that a control inside it uses up, which never reach the window itself.

#include <QObject>
#include <functional>

class QWidget;

class TKeyWatch : public QObject {
    Q_OBJECT
public:
    // Watches through the application while Window exists.
    TKeyWatch(QWidget& Window, std::function<void()> OnKey);
    ~TKeyWatch() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget& FWindow;
    std::function<void()> FOnKey;
};
