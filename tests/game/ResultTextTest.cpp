// The result line's wordings are composed in the core, in English unless a
// view gives the player's language.

#include "game/ResultText.h"
#include "tests/game/FakeView.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultText, PutsTheNameInPlaceOfTheMarker) {
    const struct {
        const char* Wording;
        const char* Name;
        const char* Line;
    } cases[] = {
        {"%1 wins", "Ann", "Ann wins"},
        {"Gana %1", "Ann", "Gana Ann"},
        {"It's a draw!", "Ann", "It's a draw!"},
        {"%1 - %1", "Bo", "Bo - Bo"},
        // A name is put in as it is, never read for markers itself.
        {"%1 wins", "100%1", "100%1 wins"},
        {"%1 wins", "", " wins"},
        {"50% %2 %", "Ann", "50% %2 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeResult(c.Wording, c.Name), c.Line) << c.Wording;
}

// A view in another language words the result line, as the window does.
struct TGermanView : TFakeView {
    std::string ResultLine(TResultText Text, const std::string& Winner) const override {
        return ComposeResult(Text == TResultText::Win ? "%1 gewinnt" : "Unentschieden!", Winner);
    }
};

TEST(ResultText, TakesTheWordingOfTheView) {
    TGermanView view;
    view.SetPlayerEntry(1, "Ann");
    view.SetPlayerEntry(2, "Bob");
    view.FWinner = TWinner::wnPlayer1;
    view.SetGameState(TGameState::gsOver);
    EXPECT_EQ(view.FStatusText, "Ann gewinnt");
    EXPECT_EQ(view.Calls("Status"), std::vector<std::string>{"Status 'Ann gewinnt'"});
}

} // namespace
