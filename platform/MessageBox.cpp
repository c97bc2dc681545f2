/*
 * Shows a message in one of three ways: through the installed hook, as a line on stderr once
 * termination is requested, or as a modal Qt box. Whichever it is, the step set beforehand runs
 * first, and an empty caption is filled in before the hook sees it. The hook comes ahead of the
 * termination check, so it gets messages even while the program is ending. Hook and step live in
 * function-local statics, created at first use.
 */
#include "platform/MessageBox.h"

#include "platform/ElidedText.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {
TMessageBoxHook& Hook() {
    static TMessageBoxHook hook;
    return hook;
}

std::function<void()>& BeforeBox() {
    static std::function<void()> step;
    return step;
}
} // namespace

void SetMessageBoxHook(TMessageBoxHook NewHook) {
    Hook() = std::move(NewHook);
}

void SetBeforeMessageBox(std::function<void()> Step) {
    BeforeBox() = std::move(Step);
}

TMessageAnswer ShowMessageBox(TMessageKind Kind, const std::string& Text,
                              const std::string& Caption) {
    if (BeforeBox())
        BeforeBox()();
    const std::string caption =
        Caption.empty() ? QGuiApplication::applicationDisplayName().toStdString() : Caption;
    if (Hook())
        return Hook()(Kind, caption, Text);
    // The program is ending: a box now would only hold it up, so the text
    // goes to stderr instead, and a question gets the answer that goes on
    // the least.
    if (TerminationRequested()) {
        std::fprintf(stderr, "%s: %s\n",
                     QCoreApplication::applicationName().toLower().toLocal8Bit().constData(),
                     Text.c_str());
        return Kind == TMessageKind::mkYesNoWarning || Kind == TMessageKind::mkStartAnywayWarning
                   ? TMessageAnswer::maNo
                   : TMessageAnswer::maOK;
    }
    const QString title = QString::fromStdString(caption);
    // Elision comes after the hook and stderr branches, which pass the text whole.
    const QString text = ElideLongRuns(QString::fromStdString(Text));
    switch (Kind) {
    case TMessageKind::mkPlain:
        QMessageBox::information(nullptr, title, text);
        return TMessageAnswer::maOK;
    case TMessageKind::mkError:
        QMessageBox::critical(nullptr, title, text);
        return TMessageAnswer::maOK;
    case TMessageKind::mkYesNoWarning:
        // No is the default button, so Enter declines; comparing with Yes makes every other result
        // count as No.
        return QMessageBox::warning(nullptr, title, text, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes
                   ? TMessageAnswer::maYes
                   : TMessageAnswer::maNo;
    case TMessageKind::mkStartAnywayWarning: {
        QMessageBox box(QMessageBox::Warning, title, text);
        QPushButton* start = box.addButton(
            QCoreApplication::translate("MessageBox", "Start anyway"), QMessageBox::AcceptRole);
        // Cancel is both the default and the only reject button, so Enter, Escape and closing the
        // box all lead to maNo.
        box.setDefaultButton(box.addButton(QMessageBox::Cancel));
        box.exec();
        return box.clickedButton() == start ? TMessageAnswer::maYes : TMessageAnswer::maNo;
    }
    }
    return TMessageAnswer::maOK;
}
