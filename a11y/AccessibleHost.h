#pragma once
// IAccessibleHost: what accessibility reads of the main window and does
// through it. The window implements it, so that a11y/ never sees the
// window's class and the window only sees a11y/'s entry points.

#include "game/CbgGame.h"
#include "store/PictureTile.h"

#include <QRect>

class QWidget;
class TBoardKeyboard;
class TVelButton;

class IAccessibleHost {
public:
    virtual ~IAccessibleHost() = default;

    // The main window, and the board's view inside it (null before the
    // form is set up).
    virtual QWidget& HostWidget() = 0;
    virtual QWidget* BoardView() const = 0;
    // Whether the view has its pictures, so that what it shows can be read.
    virtual bool ViewReady() const = 0;
    virtual const TCbgGame& Game() const = 0;
    // The tile that shows picture 1 to 4.
    virtual TPictureTile PictureTile(uint8_t Picture) const = 0;
    // The board's cursor and keys; null until the board has them.
    virtual TBoardKeyboard* BoardKeyboard() const = 0;
    // The button of a game button id; null before the form is set up.
    virtual TVelButton* Button(TButtonId Id) const = 0;
    // A cell's box and the result strip under the board, in the board
    // view's pixels; the cell at a point of the view, if any.
    virtual QRect CellBox(const TCellPos& Cell) = 0;
    virtual QRect ResultStripBox() const = 0;
    virtual bool CellAtPoint(int32_t PX, int32_t PY, TCellPos& Cell) const = 0;
};
