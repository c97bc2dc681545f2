#include "dialogs/NameComboBox.h"

#include <QFocusEvent>
#include <QLineEdit>

TNameComboBox::TNameComboBox(QWidget* Parent) : QComboBox(Parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // When editing finishes, QComboBox selects an item whose text matches the
    // typed one. Typing over a name renames it here, so that must not happen.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TNameComboBox::Change);
}

void TNameComboBox::showPopup() {
    emit DropDown();
    QComboBox::showPopup();
}

void TNameComboBox::focusOutEvent(QFocusEvent* Event) {
    QComboBox::focusOutEvent(Event);
    // Opening the list or switching to another application is no exit.
    if (Event->reason() != Qt::PopupFocusReason && Event->reason() != Qt::ActiveWindowFocusReason)
        emit Exit();
}
