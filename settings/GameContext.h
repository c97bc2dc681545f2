#pragma once
// TGameContext: what the start settles for the rest of the run: the
// program's two folders and how the start went. The program entry makes
// one and hands it to the window and the dialogs; tests make their own.

#include <string>

struct TGameContext {
    // Each ending in "/" once LocateFolders has run: ProgramFolder holds the
    // picture library, InstallFolder the roster.
    std::string ProgramFolder;
    std::string InstallFolder;
    bool ShowSplashScreen = true; // true until read
    bool StartupFailed = false;   // set: the program ends without its message loop
};
