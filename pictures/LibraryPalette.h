#pragma once
// Keeps the library palette realised for a window: the main window and the
// About dialog call this whenever they are activated or painted, and update
// their colours when another window changed the system palette.

#include <cstdint>

class QWidget;
class TRK8Library;

// Selects Library's palette into Form's canvas as a foreground palette,
// realises it, and repaints all of Form when that changed the system palette.
// Returns the count of changed entries; 0 without a library. Fails with the
// library's own message when it has no palette.
uint16_t RealizeLibraryPalette(QWidget* Form, TRK8Library* Library);
// Selects Library's palette into a canvas as a background palette and maps
// its colours to the system palette as it is now; nothing without a library.
void UpdateLibraryColors(TRK8Library* Library);
