/*
 * Keeps the cursors in one map shared by the three functions; setting a number again replaces its
 * cursor.
 */
#include "platform/ScreenCursors.h"

#include <map>

namespace {
std::map<int, QCursor>& Cursors() {
    static std::map<int, QCursor> cursors;
    return cursors;
}
} // namespace

void SetScreenCursor(int Number, const QCursor& Cursor) {
    Cursors()[Number] = Cursor;
}

QCursor ScreenCursor(int Number) {
    // Looked up with find, since operator[] would add an entry and make HasScreenCursor true for a
    // number never set.
    auto it = Cursors().find(Number);
    return it == Cursors().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

bool HasScreenCursor(int Number) {
    return Cursors().count(Number) != 0;
}
