// Which sound each event of a game calls for, through a recording view that
// shows the cues the game after every flush, as the window does.

#include "play/GameSounds.h"
#include "game/Random.h"
#include "tests/game/FakeView.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The window shows the cues the game once after each event it handled:
// a click, a command, a tick of the game's timer.
class TSoundingView : public TFakeView {
public:
    std::vector<TEventSound> Played;
    bool HintShown = false;
    // The event at which the win's sound came, and at which a line was
    // first drawn highlighted after the game ended.
    int Events = 0;
    int WinAt = -1, HighlightAt = -1;
    TGameSounds Cues{[this](TEventSound S) {
        Played.push_back(S);
        if (S == TEventSound::Win)
            WinAt = Events;
    }};
    void DrawCell(const TCellPos& Cell, const TCellLook& Look) override {
        TFakeView::DrawCell(Cell, Look);
        if (Look.Highlight && FGameState == TGameState::gsOver && HighlightAt < 0)
            HighlightAt = Events;
    }
    template <typename F> void Do(F Event) {
        ++Events;
        Event();
        Cues.Update(*this, HintShown);
    }
    void Start() {
        Do([this] { StartButtonClick(); });
    }
    void Move(TCellPos Cell) {
        Do([this, Cell] { HumanMove(Cell); });
    }
    void Ticks(int N) {
        for (int I = 0; I < N; ++I)
            Do([this] { tmrGameTimer(); });
    }
    // The sounds since the last call.
    std::vector<TEventSound> Take() { return std::exchange(Played, {}); }
};

using S = TEventSound;
using TSounds = std::vector<TEventSound>;

struct GameSounds : testing::Test {
    TSoundingView Game;
    void SetUp() override { SeedRandom(4242); }
    void Seat(const std::string& One, const std::string& Two) {
        Game.Do([&] { SeatPlayers(Game, One, Two); });
        Game.Take();
    }
};

TEST_F(GameSounds, EachPersonsTileHasItsClickAndTheComputersItsOwnSound) {
    Seat("Ann", "Bob");
    Game.Start();
    EXPECT_EQ(Game.Take(), TSounds{S::NewGame});
    Game.Move({1, 1, 1});
    EXPECT_EQ(Game.Take(), TSounds{S::PlaceSeat1});
    Game.Move({2, 2, 2});
    EXPECT_EQ(Game.Take(), TSounds{S::PlaceSeat2});
    // The flash of the last move and the turn's blinking are silent.
    Game.Ticks(8);
    EXPECT_EQ(Game.Take(), TSounds{});

    Seat("Ann", "Computer*0");
    Game.Do([&] { Game.ExitButtonClick(); });
    Game.Start();
    Game.Take();
    Game.Move({1, 1, 1});
    EXPECT_EQ(Game.Take(), TSounds{S::PlaceSeat1});
    Game.Ticks(12);
    EXPECT_EQ(Game.Take(), TSounds{S::ComputerMove});
    // Against the computer undo takes both moves back, with one sound.
    Game.Do([&] { Game.Undo(); });
    EXPECT_EQ(Game.FHistory.Applied(), 0u);
    EXPECT_EQ(Game.Take(), TSounds{S::Undo});
}

TEST_F(GameSounds, AWinSoundsWithTheFirstHighlightOfItsLineAndADrawAtOnce) {
    Seat("Ann", "Bob");
    Game.Start();
    for (uint8_t X = 1; X <= 3; ++X) {
        Game.Move({X, 1, 1});
        Game.Move({X, 3, 3});
    }
    Game.Take();
    Game.Move({4, 1, 1});
    EXPECT_EQ(Game.Take(), TSounds{S::PlaceSeat1});
    ASSERT_EQ(Game.FGameState, TGameState::gsOver);
    Game.Ticks(6);
    EXPECT_EQ(Game.Take(), TSounds{S::Win}) << "once, and only with the flash";
    EXPECT_GE(Game.HighlightAt, 0);
    EXPECT_EQ(Game.WinAt, Game.HighlightAt);

    // Undo reopens the game; its sound, and no win left waiting.
    Game.Do([&] { Game.Undo(); });
    Game.Ticks(6);
    EXPECT_EQ(Game.Take(), TSounds{S::Undo});

    // A full board without a line: the last click, then the draw.
    Game.Do([&] { Game.ExitButtonClick(); });
    Game.Start();
    for (const char* Move :
         {"214", "114", "411", "112", "113", "141", "441", "111", "421", "431", "121", "221", "222",
          "423", "443", "223", "444", "442", "323", "424", "322", "122", "324", "321", "142", "232",
          "343", "241", "243", "143", "333", "313", "332", "331", "231", "213", "311", "342", "134",
          "144", "414", "412", "432", "212", "312", "233", "334", "434", "131", "244", "344", "314",
          "133", "132", "124", "242", "341", "413", "433", "211", "123", "422", "224"})
        Game.Move({uint8_t(Move[0] - '0'), uint8_t(Move[1] - '0'), uint8_t(Move[2] - '0')});
    Game.Take();
    Game.Move({2, 3, 4});
    ASSERT_EQ(Game.FGameState, TGameState::gsOver);
    EXPECT_EQ(Game.FWinner, TWinner::wnNone);
    EXPECT_EQ(Game.Take(), (TSounds{S::PlaceSeat2, S::Draw}));
}

TEST_F(GameSounds, TheRulesPageLightsEachExampleWithItsSoundAndKeepsTheGameQuiet) {
    Seat("Ann", "Bob");
    Game.Start();
    Game.Move({1, 1, 1});
    Game.Take();
    Game.Do([&] { Game.RulesButtonClick(true); });
    EXPECT_EQ(Game.Take(), TSounds{}) << "the game put aside is no new game";
    Game.Do([&] { Game.ExButtonClick(TExample::exPictureLines, true); });
    EXPECT_EQ(Game.Take(), TSounds{S::ExamplePictures});
    // The next line of the kind lights after its delay, with the sound again.
    Game.Ticks(12);
    EXPECT_EQ(Game.Take(), TSounds{S::ExamplePictures});
    Game.Do([&] { Game.ExButtonClick(TExample::exBlockLines, true); });
    Game.Do([&] { Game.ExButtonClick(TExample::exPositionLines, true); });
    EXPECT_EQ(Game.Take(), (TSounds{S::ExampleBlocks, S::ExamplePositions}));
    Game.Do([&] { Game.RulesButtonClick(false); });
    EXPECT_EQ(Game.Take(), TSounds{}) << "the game given back is neither a move nor an undo";
}

TEST_F(GameSounds, AHintSoundsAsItShowsAndTheFirstLookIsSilent) {
    // A game resumed before the cues first look: what it holds is no event.
    Game.StartButtonClick();
    Game.HumanMove({1, 1, 1});
    Game.HumanMove({1, 1, 2});
    Game.Do([] {});
    EXPECT_EQ(Game.Take(), TSounds{});
    Game.HintShown = true;
    Game.Do([] {});
    Game.Do([] {});
    EXPECT_EQ(Game.Take(), TSounds{S::Hint});
    Game.HintShown = false;
    Game.Do([] {});
    EXPECT_EQ(Game.Take(), TSounds{});
}

} // namespace
