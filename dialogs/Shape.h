#pragma once
// TShape: a filled rounded rectangle with a one-pixel black outline, the
// backdrop of the About box's captions and link.

#include <QColor>
#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BrushColor READ BrushColor WRITE SetBrushColor)

public:
    explicit TShape(QWidget* Parent = nullptr);

    QColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(const QColor& Color);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QColor FBrushColor = Qt::white;
};
