#pragma once
// TBoardKeyboard: the board's keyboard. It makes the board widget a place
// the focus can go, moves the cursor with the arrows, Home and End while the
// board has the focus, and presses the cursor's cell with Return, Enter or
// Space. It draws nothing: the owner redraws the cells it is told of and
// asks Shown while drawing a cell.

#include "play/BoardCursor.h"

#include <QObject>
#include <functional>

class QWidget;

class TBoardKeyboard : public QObject {
    Q_OBJECT
public:
    explicit TBoardKeyboard(QWidget& Board);

    const TBoardCursor& Cursor() const { return FCursor; }
    // Puts the cursor on Cell, as the arrows would.
    void PlaceCursor(const TCellPos& Cell);
    // Puts the cursor on Cell and presses it, as Return would there.
    void Press(const TCellPos& Cell);
    // Whether the cursor is to be drawn: the board has the focus and
    // Showable (when set) allows it.
    bool Shown() const;
    // Whether the cursor's cell may be shown and pressed now.
    std::function<bool()> Showable;
    // Return, Enter or Space on the cursor's cell.
    std::function<void(const TCellPos& Cell)> OnPress;
    // The cursor left Old, or appeared or went on its cell (Old is then the
    // cursor's cell): the owner redraws Old and the cursor's cell.
    std::function<void(const TCellPos& Old)> OnChange;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool KeyPress(int Key);

    QWidget& FBoard;
    TBoardCursor FCursor;
};
