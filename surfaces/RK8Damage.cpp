#include "surfaces/RK8Damage.h"

void TDamageList::Add(const TRect& R) {
    for (TDamageNode* e = First(); e; e = NextDamage(e)) {
        TRect common;
        if (!IntersectRect(common, R, e->FRect))
            continue;
        if (common == R)
            return; // already covered
        if (common == e->FRect) {
            e->FRect = R; // R covers the entry: it takes the entry's place
            return;
        }
    }
    Append(new TDamageNode(R));
}
