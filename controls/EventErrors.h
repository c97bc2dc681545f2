#pragma once
// Errors must not leave a Qt event handler: Qt cannot unwind through its
// event loop. The controls run their handlers through these, which report
// an error the way an unhandled one is reported to the player.

#include <functional>

// Runs Handler; an error it raises is shown in an error box once the event
// has been handled (not from inside it, so no modal loop runs in a handler).
void RunEventHandler(const std::function<void()>& Handler);

// The same for paint handlers, where a box would be repainted over and over:
// the error is written to the log output instead.
void RunPaintHandler(const std::function<void()>& Handler);
