/*
 * Defines two program-wide folder strings, both empty until something assigns them.
 */
#include "window/Header.h"

std::string ProgramFolder;
std::string InstallFolder;
