#include "dialogs/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

TFontWarmUp::TFontWarmUp(bool Needed) {
    if (Needed)
        FThread = std::thread([] { FcInit(); });
}

TFontWarmUp::~TFontWarmUp() {
    Wait();
}

void TFontWarmUp::Wait() {
    if (FThread.joinable())
        FThread.join();
}
