#include "dialogs/FontWarmUp.h"

#include "platform/MessageBox.h"

#include <fontconfig/fontconfig.h>

TFontWarmUp::TFontWarmUp(bool Needed) {
    if (!Needed)
        return;
    FThread = std::thread([] { FcInit(); });
    // A start-up problem's box would read the fonts beside the thread.
    SetBeforeMessageBox([this] { Wait(); });
}

TFontWarmUp::~TFontWarmUp() {
    SetBeforeMessageBox({});
    Wait();
}

void TFontWarmUp::Wait() {
    if (FThread.joinable())
        FThread.join();
}
