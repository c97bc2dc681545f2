#pragma once
// The commands of rk8tool. Each raises an exception whose message is the
// one line the tool prints after "rk8tool: ".

#include "imagelib/RK8Encoder.h"

#include <QString>

#include <cstdio>

// One line per image: <name> <width> <height> <segments> <state> <transparent>.
void ListCommand(const QString& File, std::FILE* Out);
// <width> <height>, then each row from the top as two-digit hex pixels.
void DumpCommand(const QString& File, const QString& Name, std::FILE* Out);
// The decoded picture as an indexed PNG with the file's palette.
void ExtractCommand(const QString& File, const QString& Name, const QString& Png);
// Builds a library file from a recipe of indexed PNGs.
void PackCommand(const QString& Recipe, const QString& Output, TRK8Form Form);
