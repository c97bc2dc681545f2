#pragma once
// A main window on the built picture library, with its roster in a fresh
// home, message boxes recorded, a seeded random generator, and counted as
// the active window so that timer steps run.

#include "game/Random.h"
#include "settings/GameContext.h"
#include "tests/support/BoxRecorder.h"
#include "tests/support/TempHome.h"
#include "window/Cbg_main.h"

#include <memory>

struct TGameWindow {
    // DataFolder holds the player's files in place of the home, when given.
    explicit TGameWindow(const QByteArray& Roster = {}, const std::string& Library = CBG_BIN_DIR,
                         const QString& DataFolder = {}) {
        if (!Roster.isEmpty())
            Home.Write("players.dat", Roster);
        Context.ProgramFolder = Library + "/";
        Context.InstallFolder =
            (DataFolder.isEmpty() ? Home.Path() : DataFolder).toStdString() + "/";
        SeedRandom(1);
        Form = std::make_unique<TFormCBG>(Context);
        Form->SetActiveForTests(true);
    }
    TFormCBG& operator*() { return *Form; }
    TFormCBG* operator->() { return Form.get(); }

    TTempHome Home;
    TBoxRecorder Boxes;
    TGameContext Context;
    std::unique_ptr<TFormCBG> Form;
};
