#pragma once
// The editable name box of the Players dialog. It reports when its list is
// about to open, when the focus leaves it and when the user edits the text,
// and, unlike a plain editable QComboBox, never picks or adds an item on its
// own because of what was typed: the dialog decides what typed text means.

#include <QComboBox>

class TNameComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TNameComboBox(QWidget* Parent = nullptr);

    void showPopup() override;

signals:
    // Before the list opens.
    void DropDown();
    // The focus went to another control of the window.
    void Exit();
    // The user changed the text (typing, pasting, undo); not emitted for
    // text set by the program.
    void Change();

protected:
    void focusOutEvent(QFocusEvent* Event) override;
};
