#pragma once
// The application's numbered cursors. Number 0 is the default arrow;
// start-up installs its own cursors under other numbers, and controls ask
// for them by number. A number without a cursor gives the arrow.

#include <QCursor>

void SetScreenCursor(int Number, const QCursor& Cursor);
QCursor ScreenCursor(int Number);
bool HasScreenCursor(int Number);
