#pragma once
// The About box's own texts and colours.

#include <QColor>
#include <array>

// The maker's web site, shown in the link and opened by a click. A build
// setting, so that a packager can point it elsewhere.
extern const char* const HomePage;

// The maker's other games, one shown at a time.
extern const std::array<const char*, 3> PromoLines;
// The promotional line takes one of these at random each time it changes.
extern const std::array<QColor, 6> PromoColors;

// The red line under the title, and the two notices at the bottom.
extern const char* const FreewareLine;
extern const char* const CopyrightLine;
extern const char* const NoticeLine;

extern const char* const VersionText;
