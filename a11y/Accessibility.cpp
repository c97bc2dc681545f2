#include "a11y/Accessibility.h"

#include "a11y/AccessibleBoard.h"
#include "a11y/AccessibleGameWindow.h"
#include "a11y/AccessibleTexts.h"
#include "controls/AccessibleButton.h"
#include "controls/PaintBox.h"
#include "controls/VelButton.h"
#include "play/BoardKeyboard.h"
#include "store/Windows1252.h"
#include "ui_FormCBG.h"
#include "window/Cbg_main.h"

#include <QAccessible>

namespace {

QAccessibleInterface* GameFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TFormCBG"))
        if (auto* form = qobject_cast<TFormCBG*>(Object))
            return new TAccessibleGameWindow(*form);
    auto* widget = qobject_cast<QWidget*>(Object);
    auto* form = widget ? qobject_cast<TFormCBG*>(widget->window()) : nullptr;
    if (!form || !form->ui)
        return nullptr;
    if (ClassName == QLatin1String("TPaintBox") && Object == form->ui->pbxMain)
        return new TAccessibleBoard(form->ui->pbxMain, *form);
    return nullptr;
}

} // namespace

void InstallGameAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(TAccessibleButton::Factory);
    QAccessible::installFactory(GameFactory);
}

TAccessibleEvents::TAccessibleEvents(TFormCBG& Form)
    : Listening([] { return QAccessible::isActive(); }),
      Sink([](QAccessibleEvent& Event) { QAccessible::updateAccessibility(&Event); }), FForm(Form) {
}

void TAccessibleEvents::Send(QAccessibleInterface* Target, int Type) {
    if (!Target)
        return;
    QAccessibleEvent event(Target, static_cast<QAccessible::Event>(Type));
    Sink(event);
}

TAccessibleEvents::TSnapshot TAccessibleEvents::Take() const {
    TSnapshot s;
    for (int i = 0; i < CellCount; ++i)
        s.Cells[static_cast<size_t>(i)] = CellName(
            FForm, TBoardCursor::CellAt(i % TBoardCursor::GridSize, i / TBoardCursor::GridSize));
    for (const uint8_t slot : {uint8_t{1}, uint8_t{2}}) {
        s.PanelNames[slot - 1u] = PanelName(FForm, slot);
        s.PanelTurns[slot - 1u] = PanelTurn(FForm, slot);
    }
    s.Result = FromWindows1252(FForm.FStatusText);
    if (FForm.BoardKeys && FForm.BoardKeys->Shown()) {
        const TBoardCursor& c = FForm.BoardKeys->Cursor();
        s.FocusCell = c.Row() * TBoardCursor::GridSize + c.Column();
    }
    return s;
}

void TAccessibleEvents::Update() {
    if (!Listening() || !FForm.ui || !FForm.FWork)
        return;
    TSnapshot now = Take();
    if (!FPrimed) {
        FPrimed = true;
        FLast = std::move(now);
        return;
    }
    auto* board =
        static_cast<TAccessibleBoard*>(QAccessible::queryAccessibleInterface(FForm.ui->pbxMain));
    for (size_t i = 0; i < now.Cells.size(); ++i)
        if (board && now.Cells[i] != FLast.Cells[i])
            Send(board->Cell(int(i)), QAccessible::NameChanged);
    for (const uint8_t slot : {uint8_t{1}, uint8_t{2}}) {
        if (now.PanelNames[slot - 1u] != FLast.PanelNames[slot - 1u])
            Send(QAccessible::queryAccessibleInterface(FForm.PlayerButton(slot)),
                 QAccessible::NameChanged);
        if (now.PanelTurns[slot - 1u] != FLast.PanelTurns[slot - 1u])
            Send(QAccessible::queryAccessibleInterface(FForm.PlayerButton(slot)),
                 QAccessible::DescriptionChanged);
    }
    if (now.Result != FLast.Result)
        if (auto* window = static_cast<TAccessibleGameWindow*>(
                QAccessible::queryAccessibleInterface(&FForm))) {
            QAccessibleInterface* line = window->ResultLine();
            QAccessibleTextUpdateEvent text(line, 0, FLast.Result, now.Result);
            Sink(text);
            // Qt's bridge reads a value change as its own event class.
            QAccessibleValueChangeEvent value(line, now.Result);
            Sink(value);
            // A result that appears is told at once, wherever the focus is.
            if (!now.Result.isEmpty())
                Send(line, QAccessible::Alert);
        }
    if (board && now.FocusCell >= 0 && now.FocusCell != FLast.FocusCell)
        Send(board->Cell(now.FocusCell), QAccessible::Focus);
    FLast = std::move(now);
}
