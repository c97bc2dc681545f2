/*
 * Gives Qt the accessible interfaces of the window and its board view, and turns changes on screen
 * into accessibility events. Update takes a snapshot of the texts and the cursor cell, compares it
 * with the one kept from the last look, sends an event per difference and keeps the new snapshot.
 * InstallGameAccessibility must run before Qt is first asked for the view's or window's interface,
 * because Update casts what Qt returns to the classes that GameFactory makes.
 */
#include "a11y/Accessibility.h"

#include "a11y/AccessibleBoard.h"
#include "a11y/AccessibleGameWindow.h"
#include "a11y/AccessibleHost.h"
#include "a11y/AccessibleTexts.h"
#include "controls/AccessibleButton.h"
#include "controls/PaintBox.h"
#include "controls/VelButton.h"
#include "play/BoardKeyboard.h"
#include "store/Windows1252.h"

#include <QAccessible>

namespace {

// The window's interface for the host itself, and the board's for its view.
QAccessibleInterface* GameFactory(const QString& ClassName, QObject* Object) {
    if (auto* host = dynamic_cast<IAccessibleHost*>(Object))
        return new TAccessibleGameWindow(*host);
    auto* widget = qobject_cast<QWidget*>(Object);
    // The host holds the board; the window around it may hold the host.
    IAccessibleHost* host = nullptr;
    // The search begins at the widget itself and climbs. An object that is no widget skips the
    // loop, and the null answer leaves it to Qt's other factories.
    for (QWidget* w = widget; w && !host; w = w->parentWidget())
        host = dynamic_cast<IAccessibleHost*>(w);
    if (!host)
        return nullptr;
    if (ClassName == QLatin1String("TPaintBox") && Object == host->BoardView())
        return new TAccessibleBoard(widget, *host);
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

TAccessibleEvents::TAccessibleEvents(IAccessibleHost& Host)
    : Listening([] { return QAccessible::isActive(); }),
      Sink([](QAccessibleEvent& Event) { QAccessible::updateAccessibility(&Event); }), FHost(Host) {
}

void TAccessibleEvents::Send(QAccessibleInterface* Target, int Type) {
    if (!Target)
        return;
    QAccessibleEvent event(Target, static_cast<QAccessible::Event>(Type));
    Sink(event);
}

TAccessibleEvents::TSnapshot TAccessibleEvents::Take() const {
    TSnapshot s;
    // Row by row, the same numbering as TAccessibleBoard::Cell: i = 10 is column 2, row 1. Update
    // relies on this to pass the array index on as the cell index.
    for (int i = 0; i < CellCount; ++i)
        s.Cells[static_cast<size_t>(i)] = CellName(
            FHost, TBoardCursor::CellAt(i % TBoardCursor::GridSize, i / TBoardCursor::GridSize));
    for (const uint8_t slot : {uint8_t{1}, uint8_t{2}}) {
        s.PanelNames[slot - 1u] = PanelName(FHost, slot);
        s.PanelTurns[slot - 1u] = PanelTurn(FHost, slot);
    }
    s.Result = FromWindows1252(FHost.Game().FStatusText);
    if (const TBoardKeyboard* keys = FHost.BoardKeyboard(); keys && keys->Shown()) {
        const TBoardCursor& c = keys->Cursor();
        s.FocusCell = c.Row() * TBoardCursor::GridSize + c.Column();
    }
    return s;
}

void TAccessibleEvents::Update() {
    if (!Listening() || !FHost.ViewReady())
        return;
    TSnapshot now = Take();
    // The first look is only stored. Compared with the empty FLast, it would report every named
    // cell as changed.
    if (!FPrimed) {
        FPrimed = true;
        FLast = std::move(now);
        return;
    }
    auto* board =
        static_cast<TAccessibleBoard*>(QAccessible::queryAccessibleInterface(FHost.BoardView()));
    for (size_t i = 0; i < now.Cells.size(); ++i)
        if (board && now.Cells[i] != FLast.Cells[i])
            Send(board->Cell(int(i)), QAccessible::NameChanged);
    for (const auto& [slot, id] :
         {std::pair{uint8_t{1}, TButtonId::cmdPlayer1}, {uint8_t{2}, TButtonId::cmdPlayer2}}) {
        if (now.PanelNames[slot - 1u] != FLast.PanelNames[slot - 1u])
            Send(QAccessible::queryAccessibleInterface(FHost.Button(id)), QAccessible::NameChanged);
        if (now.PanelTurns[slot - 1u] != FLast.PanelTurns[slot - 1u])
            Send(QAccessible::queryAccessibleInterface(FHost.Button(id)),
                 QAccessible::DescriptionChanged);
    }
    // The text and value events carry the new wording, so they are sent before the alert. A result
    // that is cleared sends those two but no alert.
    if (now.Result != FLast.Result)
        if (auto* window = static_cast<TAccessibleGameWindow*>(
                QAccessible::queryAccessibleInterface(&FHost.HostWidget()))) {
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
    // A hidden cursor has FocusCell -1 and sends nothing, but it is still stored. Showing the
    // cursor again on the same cell therefore reports the focus anew.
    if (board && now.FocusCell >= 0 && now.FocusCell != FLast.FocusCell)
        Send(board->Cell(now.FocusCell), QAccessible::Focus);
    FLast = std::move(now);
}
