#pragma once
// A dialog's handler as a Qt slot: an error it raises is reported to the
// player the way the controls report theirs, rather than thrown into Qt's
// event loop, which cannot unwind.

#include "controls/EventErrors.h"

template <class TDialog> auto Guarded(TDialog* Dialog, void (TDialog::*Handler)()) {
    return [Dialog, Handler] { RunEventHandler([&] { (Dialog->*Handler)(); }); };
}
