#pragma once
// Keeps a typed player name to what a roster entry can hold: no "*", which
// would turn the rest of the name into a computer level, and no control
// characters, since a line break would split the entry in two in the
// roster file.

#include <QValidator>

class TNameValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& Input, int& Pos) const override;
};
