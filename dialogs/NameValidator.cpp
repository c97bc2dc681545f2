#include "dialogs/NameValidator.h"

QValidator::State TNameValidator::validate(QString& Input, int&) const {
    for (const QChar c : Input)
        if (c == u'*' || c.category() == QChar::Other_Control)
            return Invalid;
    return Acceptable;
}
