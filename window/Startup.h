#pragma once
// What runs before the main window exists and after it has gone: the
// settings, the folders, the data-file check and the start-up screen flag.
//
// Settings keys (TRegistry): "Software\Velworks\CBG" with "Directory" (the
// installation folder), "SplashScreen" (0 or 1) and "ThreatLens" (0 or 1,
// whether the threat lens is on); "Software\Velworks" with
// "DevHome" (a developer's folder; the game then runs from DevHome + "/CBG").

#include <string>

class TRegistry;

extern bool ShowSplashScreen; // true until read
extern bool StartupFailed;    // set: the program ends without its message loop

// The one settings object of the run, made by InitialiseStartup.
TRegistry* SettingsRegistry();

// The start-up steps in order: seed the random generator, make the settings
// object, ReadSplashSetting, LocateFolders. A failure is shown in a plain
// message box and sets StartupFailed.
void InitialiseStartup();
// At exit, after the windows have gone: WriteSplashSetting, free the settings.
void FinaliseStartup();

void ReadSplashSetting();
// Throws std::runtime_error when the installation folder does not exist.
void LocateFolders();
void WriteSplashSetting();
// The threat lens's setting, off when it was never written.
bool ReadThreatLensSetting();
void WriteThreatLensSetting(bool On);
// True when every needed data file is in ProgramFolder; shows an error box
// naming the first one missing.
bool CheckDataFiles();

// The executable's folder; tests replace it (empty: the real one again).
std::string ExecutableFolder();
void SetExecutableFolderForTests(const std::string& Folder);
