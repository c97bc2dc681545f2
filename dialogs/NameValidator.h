#pragma once
// Keeps a typed player name to what a roster entry can hold: no "*", which
// would turn the rest of the name into a computer level, no control
// characters, since a line break would split the entry in two in the
// roster file, and no more than MaxNameLength characters. What would break
// a rule is refused whole, so a pasted name is never cut short.

#include <QValidator>

class TNameValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& Input, int& Pos) const override;
};
