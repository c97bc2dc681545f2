#pragma once
// What the Players dialog knows of one name in its list while it is open.

#include <QMetaType>
#include <cstdint>

struct TPlayerInfo {
    bool IsComputer = false;
    // A built-in entry keeps its name and kind; only its level may change.
    bool IsBuiltIn = false;
    // 0 the strongest .. 4 the weakest; meaningful when IsComputer.
    uint8_t Level = 2;
};
Q_DECLARE_METATYPE(TPlayerInfo)
