/*
 * Defines the two shared folder paths, both empty until assigned.
 */
#include "settings/ProgramFolders.h"

std::string ProgramFolder;
std::string InstallFolder;
