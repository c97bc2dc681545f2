#pragma once
// The game's part in the desktop's accessibility: the interfaces of its
// controls, and the events that tell assistive technology what changed.

#include "game/CellTypes.h"

#include <QString>
#include <array>
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class IAccessibleHost;

// Makes the game's interfaces known to Qt; once per program, later calls
// do nothing.
void InstallGameAccessibility();

// TAccessibleEvents: compares what the window shows now with what it showed
// at the last look and sends an event for each change: a cell's name, a
// player panel's name or turn, the result line, and the cursor's cell as
// the focus. Does nothing while no assistive technology listens.
class TAccessibleEvents {
public:
    explicit TAccessibleEvents(IAccessibleHost& Host);
    // Called after each change of the view.
    void Update();

    // Whether anyone listens, and where the events go: Qt's accessibility
    // unless replaced (tests hear the events without a desktop).
    std::function<bool()> Listening;
    std::function<void(QAccessibleEvent& Event)> Sink;

private:
    struct TSnapshot {
        std::array<QString, CellCount> Cells;
        std::array<QString, 2> PanelNames;
        std::array<QString, 2> PanelTurns;
        QString Result;
        int FocusCell = -1;
    };
    TSnapshot Take() const;
    void Send(QAccessibleInterface* Target, int Type);

    IAccessibleHost& FHost;
    TSnapshot FLast;
    bool FPrimed = false;
};
