#pragma once
// TFontWarmUp: fontconfig reads its settings and the lists of the system's
// fonts on a thread of its own while the main window starts, so that the
// About box of a first start, the first thing to draw text, finds them
// read. Fontconfig must not set itself up on two threads at once, so a
// message box shown meanwhile waits for the reading too.

#include <thread>

class TFontWarmUp {
public:
    // Starts the reading when the start will draw text soon; else nothing.
    explicit TFontWarmUp(bool Needed);
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

    // Until the reading is done: a caller about to draw text waits here
    // rather than read everything a second time beside it.
    void Wait();
    // Whether the reading may still be going on: not yet waited for.
    bool Reading() const { return FThread.joinable(); }

private:
    std::thread FThread;
};
