#pragma once
// The program's two folders, each ending in "/" once LocateFolders has run:
// ProgramFolder holds the picture library, InstallFolder the roster.

#include <string>

extern std::string ProgramFolder;
extern std::string InstallFolder;
