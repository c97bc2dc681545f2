#pragma once
// TPaintBox: a plain drawing area with a device context of its own (a
// backing image of its size). Its owner draws through the context in
// OnPaint, which runs inside each repaint with the repainted area as clip
// box, and hears about mouse presses and moves in the box's own pixels.

#include "controls/BackingStore.h"

#include <QWidget>
#include <functional>

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using TMouseEvent = std::function<void(Qt::MouseButton Button, int32_t X, int32_t Y)>;

    explicit TPaintBox(QWidget* Parent = nullptr);

    // Null until the box has a size.
    TDeviceContext* DC();

    std::function<void()> OnPaint;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    TBackingStore FBacking{*this};
};
