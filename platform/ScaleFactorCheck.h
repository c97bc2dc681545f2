#pragma once
// QT_SCALE_FACTOR multiplies every window. Qt takes any positive number,
// and others too: 0 gives windows that never show, a negative one crashes
// the first paint, 100 asks for a window of gigabytes. A value outside
// MinScaleFactor..MaxScaleFactor, or no number at all, is told in one line
// on Warnings and replaced by 1. Call before the application object exists,
// which is when Qt reads it.

#include <cstdio>

constexpr double MinScaleFactor = 0.5;
constexpr double MaxScaleFactor = 8;

void RefuseUnusableScaleFactor(std::FILE* Warnings);
