#pragma once
// The fonts of the dialogs' forms. The forms were laid out for Windows fonts
// at fixed pixel sizes; these are the free fonts with the same metrics
// (Liberation Sans for Arial, Liberation Serif for Times New Roman), and
// Liberation Sans for the small dialog font as well.

#include <QFont>

enum class TFontFamily { ffSans, ffSerif };

QFont DialogFont(TFontFamily Family, int PixelSize, bool Bold = false);
