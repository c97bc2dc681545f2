#pragma once
// Message texts that fit a screen: a path or other run of thousands of
// characters would make a message box wider or taller than any display.
// Quoted runs ("...") and runs without spaces longer than MaxRun characters
// keep their beginning and end with an ellipsis in the middle, where a path
// says least; everything else stays as it is.

#include <QString>

constexpr qsizetype MessageMaxRun = 100;

QString ElideLongRuns(const QString& Text, qsizetype MaxRun = MessageMaxRun);
