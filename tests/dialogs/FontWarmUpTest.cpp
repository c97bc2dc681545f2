// The fonts read on a thread of their own at the start: a message box shown
// meanwhile, as a start-up problem's is, waits for the reading, since
// fontconfig set up on two threads at once can hang or crash the start.

#include "dialogs/FontWarmUp.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// Whether the reading was still going on when each box came.
struct TBoxes {
    TBoxes() {
        SetMessageBoxHook([this](TMessageKind, const std::string&, const std::string&) {
            ++Shown;
            ReadingAtABox = ReadingAtABox || (Fonts && Fonts->Reading());
            return TMessageAnswer::maOK;
        });
    }
    ~TBoxes() { SetMessageBoxHook({}); }
    const TFontWarmUp* Fonts = nullptr;
    int Shown = 0;
    bool ReadingAtABox = false;
};

TEST(FontWarmUp, AMessageBoxWaitsForTheReadingAndNotOnceItIsGone) {
    TBoxes boxes;
    {
        const TFontWarmUp fonts(true);
        boxes.Fonts = &fonts;
        ShowMessageBox(TMessageKind::mkError, "the roster cannot be read");
        boxes.Fonts = nullptr;
    }
    // The reading's owner is gone: a box now must not wait on it.
    ShowMessageBox(TMessageKind::mkPlain, "after the start");
    EXPECT_EQ(boxes.Shown, 2);
    EXPECT_FALSE(boxes.ReadingAtABox);
}

} // namespace
