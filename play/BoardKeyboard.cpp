/*
 * Filters the board widget's events and turns key presses into cursor steps or presses of a cell,
 * reported through the owner's callbacks. A cursor move notes the old cell first, so that OnChange
 * can name it afterwards. Focus changes move nothing but send OnChange with the cursor's own cell,
 * since Shown depends on the focus.
 */
#include "play/BoardKeyboard.h"

#include "controls/EventErrors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

TBoardKeyboard::TBoardKeyboard(QWidget& Board) : QObject(&Board), FBoard(Board) {
    Board.setFocusPolicy(Qt::StrongFocus);
    Board.installEventFilter(this);
}

bool TBoardKeyboard::Shown() const {
    return FBoard.hasFocus() && (!Showable || Showable());
}

void TBoardKeyboard::PlaceCursor(const TCellPos& Cell) {
    const TCellPos old = FCursor.Cell();
    if (FCursor.MoveTo(TBoardCursor::ColumnOf(Cell), TBoardCursor::RowOf(Cell)) && OnChange)
        OnChange(old);
}

// The cursor moves even when Showable refuses; only the press is held back.
void TBoardKeyboard::Press(const TCellPos& Cell) {
    PlaceCursor(Cell);
    if (Showable && !Showable())
        return;
    if (OnPress)
        OnPress(Cell);
}

bool TBoardKeyboard::KeyPress(int Key) {
    // False here reaches eventFilter's result, so the key goes on to the widget.
    if (Showable && !Showable())
        return false;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (OnPress)
            OnPress(FCursor.Cell());
        return true;
    default: {
        const TCellPos old = FCursor.Cell();
        if (!FCursor.Move(Key))
            // An arrow at the edge is still the board's key, not Tab's.
            return Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up ||
                   Key == Qt::Key_Down || Key == Qt::Key_Home || Key == Qt::Key_End;
        if (OnChange)
            OnChange(old);
        return true;
    }
    }
}

bool TBoardKeyboard::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != &FBoard)
        return false;
    switch (Event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        bool handled = false;
        RunEventHandler([&] { handled = KeyPress(key); });
        return handled;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        RunEventHandler([this] {
            if (OnChange)
                OnChange(FCursor.Cell());
        });
        // Not consumed, so the widget still handles its own focus event.
        return false;
    default:
        return false;
    }
}
