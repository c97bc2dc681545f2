#include "dialogs/NameValidator.h"

#include "store/Roster.h"

QValidator::State TNameValidator::validate(QString& Input, int&) const {
    // Each character is at most one byte of the roster's entry.
    if (Input.size() > MaxNameLength)
        return Invalid;
    for (const QChar c : Input)
        if (c == u'*' || c.category() == QChar::Other_Control)
            return Invalid;
    return Acceptable;
}
