#pragma once
// The main window opens the Players and About dialogs through these, so that
// it builds and runs before the dialogs exist. The program entry creates the
// dialogs after the main window and sets TFormCBG::PlayersDialog and
// TFormCBG::AboutDialog; while they are null, the clicks that would open a
// dialog do nothing.

#include <cstdint>

class IPlayersDialog {
public:
    virtual ~IPlayersDialog() = default;
    // Shows the dialog modally for player slot 1 or 2 (the dialog's Tag).
    virtual void ShowModalForSlot(uint8_t Slot) = 0;
};

class IStatisticsDialog {
public:
    virtual ~IStatisticsDialog() = default;
    // Shows the records as they stand, modally.
    virtual void ShowModal() = 0;
};

class TRK8Library;

class IAboutDialog {
public:
    virtual ~IAboutDialog() = default;
    virtual void ShowModal() = 0;
    // The library to draw from from now on; the main window's pictures
    // changed.
    virtual void SetImageLibrary(TRK8Library* Library) = 0;
};
