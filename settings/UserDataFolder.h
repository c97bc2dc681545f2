#pragma once
// The installation folder of a game installed for everyone. Such a program
// folder is read-only for players, so the roster cannot be kept beside the
// pictures; each player gets a folder of their own instead, registered in
// the "Directory" setting as an installer would, so later runs find it the
// usual way. A program folder the player can write to (a build tree, a copy
// of their own) stays the installation folder as before.

#include <string>

class TRegistry;

// $XDG_DATA_HOME/Velworks/CBG/, with ~/.local/share when XDG_DATA_HOME is
// unset or not an absolute path. Ends in "/". Creates nothing.
std::string UserDataFolder();

// Whether this process may create files in Folder (false for a missing one).
bool FolderIsWritable(const std::string& Folder);

// The installation folder for a run without a "Directory" setting:
// ProgramFolder itself when ProgramIsWritable; otherwise UserDataFolder(),
// made if missing and then written to "Directory" of "Software\Velworks\CBG"
// in Reg. When it cannot be made, nothing is written and the folder is still
// returned, so the caller's missing-folder check names it.
std::string InstallFolderWithoutSetting(const std::string& ProgramFolder, bool ProgramIsWritable,
                                        TRegistry& Reg);

// A player who deleted the folder the game made for them gets it back, empty,
// instead of a game that refuses every start: Folder is made again when it is
// UserDataFolder() (with or without its final "/"). Any other folder is left
// to the caller's missing-folder check.
void RemakeUserDataFolder(const std::string& Folder);
