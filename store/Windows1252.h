#pragma once
// The roster and the bitmap font work in 8-bit Windows-1252 codes, so that
// existing roster files keep working. Text is converted at the edges only.

#include <QString>
#include <string>

QString FromWindows1252(const std::string& Bytes);
// A character without a Windows-1252 code becomes "?".
std::string ToWindows1252(const QString& Text);
