#pragma once
// What the Players dialog knows of one name in its list while it is open.

#include <QMetaType>
#include <cstdint>
#include <memory>

struct TPlayerInfo {
    bool IsComputer = false;
    // A built-in entry keeps its name and kind; only its level may change.
    bool IsBuiltIn = false;
    // 0 the strongest .. 4 the weakest; meaningful when IsComputer.
    uint8_t Level = 2;
};
// Held by its list item: changing a record through it leaves the item's
// data, and so the typed text of the name field, untouched.
using TPlayerInfoRef = std::shared_ptr<TPlayerInfo>;
Q_DECLARE_METATYPE(TPlayerInfoRef)
