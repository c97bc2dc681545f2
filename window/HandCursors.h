#pragma once
// The two pointing-hand cursors of the program's resources, ids 3000
// (hot spot 13, 7) and 3001 (hot spot 12, 5). LoadCursors installs them as
// the application's cursors 1 and 2.

#include <QCursor>
#include <optional>

// The cursor of resource Id, or nothing when the program has no such cursor.
std::optional<QCursor> LoadHandCursor(int Id);
