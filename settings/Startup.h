#pragma once
// What runs before the main window exists and after it has gone: the
// settings, the folders, the data-file check and the start-up screen flag.
//
// Settings keys (TRegistry): "Software\Velworks\CBG" with "Directory" (the
// installation folder), "SplashScreen" (0 or 1), "ThreatLens" (0 or 1,
// whether the threat lens is on), "Sound" (0 or 1, whether the game's
// sounds play) and "SoundVolume" (0 to 100); "Software\Velworks" with
// "DevHome" (a developer's folder; the game then runs from DevHome + "/CBG").

#include "settings/GameContext.h"

#include <stdexcept>
#include <string>

class TRegistry;

// The installation folder named by a setting does not exist (or is not a
// folder). what() is the game's message; Key and Name say which setting,
// so the player can be offered to forget it.
class EFolderSetting : public std::runtime_error {
public:
    EFolderSetting(const std::string& Message, std::string SettingKey, std::string SettingName)
        : std::runtime_error(Message), Key(std::move(SettingKey)), Name(std::move(SettingName)) {}
    std::string Key;  // "Software\Velworks\CBG" or "Software\Velworks"
    std::string Name; // "Directory" or "DevHome"
};

// The one settings object of the run, made by InitialiseStartup.
TRegistry* SettingsRegistry();

// The start-up steps in order: seed the random generator, make the settings
// object, ReadSplashSetting, LocateFolders. A failure is shown in a plain
// message box and sets Context.StartupFailed; a folder setting that names no folder
// is named with its settings file, and the player may forget it and go on.
void InitialiseStartup(TGameContext& Context);
// At exit, after the windows have gone: WriteSplashSetting, free the settings.
void FinaliseStartup(const TGameContext& Context);

void ReadSplashSetting(TGameContext& Context);
// Throws std::runtime_error when the installation folder does not exist,
// EFolderSetting when a setting named it. Relative "Directory" and "DevHome"
// values are taken against the current folder once, here, so that checking
// and using them later (from the program folder) mean the same folder.
void LocateFolders(TGameContext& Context);
void WriteSplashSetting(const TGameContext& Context);
// The threat lens's setting, off when it was never written.
bool ReadThreatLensSetting();
void WriteThreatLensSetting(bool On);
// The sounds' setting, on when it was never written.
bool ReadSoundSetting();
void WriteSoundSetting(bool On);
// The sounds' volume from 0 to Full, only ever written by the player: Full
// when it is missing, and with a line on stderr when it is not such a number.
int ReadSoundVolumeSetting(int Full);
// True when every needed data file is in Context's ProgramFolder; shows an
// error box naming the first one missing.
bool CheckDataFiles(const TGameContext& Context);

// The executable's folder; tests replace it (empty: the real one again).
std::string ExecutableFolder();
void SetExecutableFolderForTests(const std::string& Folder);
