/*
 * Decides whether a game may be left. MayAbandon passes at once with no moves made or with the
 * stored choice off; otherwise the reply comes from the hook if one is set, else from the message
 * box. The hook lasts as long as the process, so whoever sets it must set an empty one to bring
 * the box back.
 */
#include "window/AbandonQuestion.h"

#include "settings/PlayerChoices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

TAbandonHook& Hook() {
    static TAbandonHook hook;
    return hook;
}

QString Tr(const char* Text) {
    return QCoreApplication::translate("AbandonQuestion", Text);
}

TAbandonReply Ask(QWidget* Parent) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    Tr(QT_TRANSLATE_NOOP("AbandonQuestion",
                                         "Abandon this game? It counts as abandoned for both "
                                         "players.")),
                    QMessageBox::NoButton, Parent);
    QPushButton* abandon =
        box.addButton(Tr(QT_TRANSLATE_NOOP("AbandonQuestion", "Abandon")), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(Tr(QT_TRANSLATE_NOOP("AbandonQuestion", "Keep playing")),
                                      QMessageBox::RejectRole);
    // Enter and Escape both mean Keep playing, so a stray key cannot give the game up.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    auto* again = new QCheckBox(Tr(QT_TRANSLATE_NOOP("AbandonQuestion", "Don't ask again")));
    box.setCheckBox(again);
    box.exec();
    // The clicked button is compared by pointer, because exec has no standard result for custom
    // buttons.
    return {box.clickedButton() == abandon, again->isChecked()};
}

} // namespace

void SetAbandonQuestionHook(TAbandonHook NewHook) {
    Hook() = std::move(NewHook);
}

bool MayAbandon(QWidget* Parent, size_t MovesMade) {
    if (MovesMade == 0 || !ReadChoice(AskBeforeAbandoningChoice, true))
        return true;
    const TAbandonReply reply = Hook() ? Hook()() : Ask(Parent);
    // Not asking again means the answer was to go.
    if (reply.Abandon && reply.DontAskAgain)
        WriteChoice(AskBeforeAbandoningChoice, false);
    return reply.Abandon;
}
