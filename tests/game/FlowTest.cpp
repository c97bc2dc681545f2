// The game flow through a recording view: turns, ticks, flashing, the
// buttons of a game and the rules page.

#include "game/Random.h"
#include "tests/game/FakeView.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Ticks until the last move's flash has ended; returns the steps taken.
int TickOutFlashOf(TFakeView& Game) {
    int Steps = 0;
    // The limit keeps a flash that never ends from hanging the test; the caller then sees 10
    // steps, more than the 4 or 5 expected.
    while (Game.FFlashing && Steps < 10) {
        Game.tmrGameTimer();
        ++Steps;
    }
    return Steps;
}

// A fresh window's game: scores reset, both slots filled, nothing started.
struct TGameFixture : testing::Test {
    TFakeView Game;
    void Seat(const std::string& Entry1, const std::string& Entry2) {
        SeatPlayers(Game, Entry1, Entry2);
        // Drops what seating logged, so a test's first look at the log starts with its own
        // actions.
        Game.Clear();
    }
    int Occupied() const { return OccupiedCells(Game); }
    int TickOutFlash() { return TickOutFlashOf(Game); }
    // The computer's pause: four ticks leave Cells cells taken, the fifth
    // brings its move.
    void ExpectMoveOnTheFifthTick(int Cells) {
        // A failed ASSERT leaves just this helper, not the test that called it. Callers that must
        // not go on after that wrap the call in ASSERT_NO_FATAL_FAILURE.
        for (int Tick = 1; Tick <= 4; ++Tick) {
            Game.tmrGameTimer();
            ASSERT_EQ(Occupied(), Cells) << "tick " << Tick;
        }
        Game.tmrGameTimer();
        EXPECT_EQ(Occupied(), Cells + 1);
    }
    // A fixed seed makes the random choices of a run repeat.
    void SetUp() override { SeedRandom(4242); }
};

using Flow = TGameFixture;

TEST_F(Flow, ComputerInSlotOneMovesOnTheFifthTickAfterStart) {
    Seat("Computer*0", "Human");
    Game.StartButtonClick();
    EXPECT_EQ(Game.FGameState, TGameState::gsPlaying);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);
    // Slot 1 moves first and no move has been made, so there is no flash to wait for and the pause
    // runs from the first tick.
    ASSERT_NO_FATAL_FAILURE(ExpectMoveOnTheFifthTick(0));
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer2);
    EXPECT_FALSE(Game.FComputerToMove);
}

// The last move flashes 4 steps, or 5 when the phase left over from earlier
// flashing starts with the normal look; it always ends on the normal look,
// and the computer moves on the fifth tick after that.
class FlashThenMove : public TGameFixture,
                      public testing::WithParamInterface<std::pair<bool, int>> {};

// With the phase false the looks drawn are 3, 1, 3, 1; with it true they are 1, 3, 1, 3, 1. The
// extra step comes first, so the highlight is found at index 0 or 1 while the last tile is the
// owner's look in both cases.
TEST_P(FlashThenMove, ComputerMovesFiveTicksAfterTheFlashEnds) {
    const auto [Phase, Steps] = GetParam();
    Seat("Human", "Computer*1");
    Game.StartButtonClick();
    // Set after Start and before the move, so that the move's flash begins from exactly this
    // phase.
    Game.FFlashPhase = Phase;
    Game.HumanMove({2, 2, 2});
    EXPECT_EQ(Game.FBoard[2][2][2].Owner, TOwner::owPlayer1);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer2);
    ASSERT_TRUE(Game.FComputerToMove);
    // Forgets what the move itself logged, so the tiles counted below come from the ticks.
    Game.Clear();
    EXPECT_EQ(TickOutFlash(), Steps);
    const std::vector<std::string> Tiles = Game.Calls("DrawTile");
    // Fatal on purpose: back() and the index below need a list that is not empty.
    ASSERT_EQ(Tiles.size(), size_t(Steps));
    EXPECT_EQ(Tiles.back(), "DrawTile 222 1");
    EXPECT_EQ(Tiles[Phase ? 1 : 0], "DrawTile 222 3");
    // The one cell taken is the person's 222; the count restarts here because the pause begins
    // after the flash.
    ASSERT_NO_FATAL_FAILURE(ExpectMoveOnTheFifthTick(1));
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);
}

INSTANTIATE_TEST_SUITE_P(Phases, FlashThenMove,
                         testing::Values(std::pair{false, 4}, std::pair{true, 5}));

// At the quick pace a move flashes once (two steps) and the computer moves
// with the flash's last step: two ticks after the person's move, where the
// designed pace takes nine.
TEST_F(Flow, AtTheQuickPaceTheComputerMovesOnTheTickAfterOneFlash) {
    // The designed pace adds up to 4 flash steps and 5 ticks of pause, 9 in all. At the quick pace
    // the move falls on the second flash step itself.
    for (const auto& [Pace, Ticks] :
         {std::pair{TPace::Quick, 2}, std::pair{TPace::AsDesigned, 9}}) {
        SCOPED_TRACE(Ticks);
        Seat("Human", "Computer*1");
        Game.FPace = Pace;
        Game.StartButtonClick();
        // A phase left true by the round before would add a step to the flash and shift the tick
        // count.
        Game.FFlashPhase = false;
        Game.HumanMove({2, 2, 2});
        int Tick = 0;
        // The person's move makes one cell; the loop ends when the computer adds the second, or
        // after 20 ticks if it never does.
        while (Occupied() == 1 && Tick < 20) {
            Game.tmrGameTimer();
            ++Tick;
        }
        EXPECT_EQ(Tick, Ticks);
        EXPECT_EQ(Occupied(), 2);
        // Both rounds use the same Game, so the first game is ended before the next Seat and
        // Start.
        Game.ExitButtonClick();
    }
}

// Each case gives HumanMove a click it has to refuse: the wrong player's turn, a taken cell, or no
// game running. Board, scores and turn are copied before the click and compared after it.
TEST_F(Flow, ClicksAtTheWrongTimesChangeNothing) {
    struct {
        const char* Name;
        const char* Entry1;
        bool Start;
        TCellPos Cell;
    } const Cases[] = {
        {"computer's turn", "Computer*0", true, {1, 1, 1}},
        {"occupied cell", "Human", true, {3, 3, 3}},
        {"no game yet", "Human", false, {1, 1, 1}},
    };
    for (const auto& C : Cases) {
        TFakeView G;
        SeatPlayers(G, C.Entry1, "Human");
        if (C.Start)
            G.StartButtonClick();
        // True just for the occupied cell case: the first case has a computer in slot 1 and the
        // last one starts no game.
        if (!G.FIsComputer[1] && C.Start) {
            G.HumanMove({3, 3, 3}); // player 1 takes it; player 2 clicks it again
            // Ends the first move's flash by hand, so that no flash is running when player 2
            // clicks the taken cell.
            G.FFlashing = false;
        }
        const TBoard Board = G.FBoard;
        const TScores Scores = G.FScores2;
        const TOwner Player = G.FCurrentPlayer;
        G.Clear();
        G.HumanMove(C.Cell);
        EXPECT_TRUE(G.FBoard == Board) << C.Name;
        EXPECT_TRUE(G.FScores2 == Scores) << C.Name;
        EXPECT_EQ(G.FCurrentPlayer, Player) << C.Name;
        EXPECT_TRUE(G.Calls("RedrawCell").empty()) << C.Name;
    }
}

TEST_F(Flow, ExitKeepsTheTilesShowsNoResultAndTheNextStartClears) {
    Seat("Human", "Human");
    Game.StartButtonClick();
    EXPECT_FALSE(Game.Enabled[int(TButtonId::cmdStart)]);
    EXPECT_TRUE(Game.Enabled[int(TButtonId::cmdExit)]);
    Game.HumanMove({1, 1, 1});
    // This second move is the one flashing when Exit is pressed, which is why 211 is the cell that
    // must be brought back to its normal look.
    Game.HumanMove({2, 1, 1});
    Game.Clear();
    Game.ExitButtonClick();
    EXPECT_EQ(Game.FGameState, TGameState::gsOver);
    EXPECT_EQ(Game.FWinner, TWinner::wnAbandoned);
    EXPECT_EQ(Occupied(), 2);
    EXPECT_EQ(Game.FStatusText, "");
    // Compares the whole list, so it also rules out any other result text: an abandoned game draws
    // one empty status.
    EXPECT_EQ(Game.Calls("Status"), std::vector<std::string>{"Status ''"});
    EXPECT_FALSE(Game.FFlashing);
    EXPECT_EQ(Game.Calls("RedrawCell").back(), "RedrawCell 211") << "flash stopped, normal look";
    EXPECT_TRUE(Game.Enabled[int(TButtonId::cmdStart)]);
    EXPECT_FALSE(Game.Enabled[int(TButtonId::cmdExit)]);
    // Six ticks outlast the computer's pause of five, so a move still pending would show up as a
    // third cell.
    for (int Tick = 0; Tick < 6; ++Tick)
        Game.tmrGameTimer();
    EXPECT_EQ(Occupied(), 2);

    Game.Clear();
    // The tiles stay after Exit, so it is Start that has to empty the board, redraw it once and
    // give the turn back to player 1.
    Game.StartButtonClick();
    EXPECT_EQ(Occupied(), 0);
    EXPECT_EQ(Game.FScores1[1][1][1], 21);
    EXPECT_EQ(Game.Calls("RedrawBoard").size(), 1u);
    EXPECT_TRUE(Game.Calls("Erase").empty()) << "an empty result text is not erased";
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);
}

TEST_F(Flow, TurnIndicatorsFollowTheTurnAndBlinkOnTicks) {
    Seat("Human", "Human");
    Game.StartButtonClick();
    // Start sets both indicators, one on and one off. The ticks after it touch just the indicator
    // of the slot to move, switching it on and then off.
    EXPECT_EQ(Game.Calls("ShowTurn"),
              (std::vector<std::string>{"ShowTurn 1 on", "ShowTurn 2 off"}));
    Game.Clear();
    Game.tmrGameTimer();
    Game.tmrGameTimer();
    EXPECT_EQ(Game.Calls("ShowTurn"),
              (std::vector<std::string>{"ShowTurn 1 on", "ShowTurn 1 off"}));
    Game.Clear();
    Game.Active = false;
    Game.tmrGameTimer();
    // The whole log is compared: a tick in an inactive window still flushes the display but draws
    // and blinks nothing.
    EXPECT_EQ(Game.Log, std::vector<std::string>{"Flush"}) << "an inactive window stands still";
}

// Exchanging swaps who sits in the slots, not whose turn it is. Slot 2 stays to move, and since
// the person now sits there, the pending computer move has to be cancelled.
TEST_F(Flow, ExchangeDuringTheCountdownHandsTheTurnToThePerson) {
    Seat("Human", "Computer*0");
    Game.StartButtonClick();
    Game.HumanMove({1, 1, 1});
    TickOutFlash();
    // Two ticks into the pause of five, so the exchange meets a countdown that is already running.
    Game.tmrGameTimer();
    Game.tmrGameTimer();
    ASSERT_TRUE(Game.FComputerToMove);
    Game.Clear();
    Game.ExchangeButtonClick();
    EXPECT_EQ(Game.FPlayerEntry[1], "Computer*0");
    EXPECT_EQ(Game.FPlayerEntry[2], "Human");
    EXPECT_TRUE(Game.FIsComputer[1]);
    EXPECT_FALSE(Game.FIsComputer[2]);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer2);
    EXPECT_FALSE(Game.FComputerToMove);
    // The name is drawn without the level: the entry "Computer*0" shows as "Computer".
    EXPECT_EQ(Game.Calls("Name"),
              (std::vector<std::string>{"Name 1 Human -> Computer", "Name 2 Computer -> Human"}));
    EXPECT_EQ(Game.Log.back(), "RedrawPlayerButtons");
    // Eight ticks are more than the three that were left of the pause; a countdown that survived
    // the exchange would place a second tile here.
    for (int Tick = 0; Tick < 8; ++Tick)
        Game.tmrGameTimer();
    EXPECT_EQ(Occupied(), 1);
    Game.HumanMove({2, 1, 1});
    EXPECT_EQ(Game.FBoard[2][1][1].Owner, TOwner::owPlayer2) << "the person plays slot 2's colour";
    EXPECT_TRUE(Game.FComputerToMove);
}

// Player 1 completes row Y = 1, Q = 1 with the cell (4, 1, 1).
void PlayToWin(TFakeView& Game) {
    // Needs a started game with player 1 to move and no computer in either slot, since HumanMove
    // refuses clicks on a computer's turn. The moves alternate: player 1 gets the 1st, 3rd, 5th
    // and 7th, player 2 gets (1, 4, 4), (2, 4, 4) and (3, 4, 4), one cell short of a line. The
    // ticks of the flash are not waited for between moves.
    for (const TCellPos& C :
         {TCellPos{1, 1, 1}, {1, 4, 4}, {2, 1, 1}, {2, 4, 4}, {3, 1, 1}, {3, 4, 4}, {4, 1, 1}})
        Game.HumanMove(C);
}

TEST_F(Flow, ExchangeAfterAWinSwapsTheTilesAndTheWinner) {
    Seat("Ann", "Computer*2");
    // Just the flag changes; the entry stays "Computer*2", so the exchange still has a computer's
    // name to swap.
    Game.FIsComputer[2] = false; // let the test play both sides
    Game.StartButtonClick();
    PlayToWin(Game);
    ASSERT_EQ(Game.FGameState, TGameState::gsOver);
    EXPECT_EQ(Game.FStatusText, "Ann wins");
    const TMarkCells Marked = Game.FMarkCells;
    Game.Clear();
    Game.ExchangeButtonClick();
    // The tiles change owners together with the players, so Ann's win moves with her to slot 2. If
    // the winner stayed at 1, the result would go to the other player.
    EXPECT_EQ(Game.FWinner, TWinner::wnPlayer2);
    EXPECT_EQ(Game.FPlayerEntry[2], "Ann");
    EXPECT_EQ(Game.FBoard[4][1][1].Owner, TOwner::owPlayer2);
    EXPECT_EQ(Game.FBoard[1][4][4].Owner, TOwner::owPlayer1);
    EXPECT_EQ(Game.FBoard[2][2][2].Owner, TOwner::owEmpty);
    // The marks hold positions, not owners, so the same four cells go on flashing in the new
    // colour.
    EXPECT_TRUE(Game.FMarkCells == Marked);
    EXPECT_EQ(Game.Calls("RedrawBoard").size(), 1u);
    EXPECT_TRUE(Game.FFlashing) << "the winning line keeps flashing";
}

TEST(Exchange, AfterADrawOrAnAbandonedGameOrWhenIdleSwapsOnlyTheNames) {
    // The values stand for a draw (0), an abandoned game (3) and no game at all (255).
    for (const uint8_t Winner : {uint8_t{0}, uint8_t{3}, uint8_t{255}}) { // 255: no game played
        TFakeView Game;
        SeatPlayers(Game, "Ann", "Bob");
        if (Winner != 255) {
            Game.StartButtonClick();
            Game.HumanMove({1, 1, 1});
            // The winner must be in place before the state becomes gsOver, because that change
            // composes the result text from it.
            Game.FWinner = TWinner(Winner);
            Game.SetGameState(TGameState::gsOver);
        }
        const TBoard Board = Game.FBoard;
        Game.Clear();
        Game.ExchangeButtonClick();
        EXPECT_EQ(Game.FPlayerEntry[1], "Bob");
        EXPECT_EQ(Game.FPlayerEntry[2], "Ann");
        // One tile is on the board in the first two rounds, so swapped owners would show; it keeps
        // its owner although the names have changed places.
        EXPECT_TRUE(Game.FBoard == Board) << "winner " << int(Winner);
        EXPECT_TRUE(Game.Calls("RedrawBoard").empty());
        // Without a game the winner is still 0, so 255 is mapped back to that.
        EXPECT_EQ(Game.FWinner, TWinner(Winner == 255 ? 0 : Winner));
        EXPECT_EQ(Game.Log.back(), "RedrawPlayerButtons");
    }
}

TEST_F(Flow, ResultTexts) {
    Seat("Computer*2", "Human");
    Game.FIsComputer[1] = false;
    Game.StartButtonClick();
    PlayToWin(Game);
    // The entry is "Computer*2", but the result names the player without the level.
    EXPECT_EQ(Game.Calls("Status"), std::vector<std::string>{"Status 'Computer wins'"});
    Game.Clear();
    Game.StartButtonClick();
    // Start takes the old result off the screen, passing the same text that was drawn.
    EXPECT_EQ(Game.Calls("Erase"), std::vector<std::string>{"Erase 'Computer wins'"});
    // Ends the new game as a draw without filling a board: no winner first, then the state, which
    // is when the text is made.
    Game.FWinner = TWinner::wnNone;
    Game.SetGameState(TGameState::gsOver);
    EXPECT_EQ(Game.FStatusText, "It's a draw!");
}

TEST_F(Flow, ChangingTheKindOfTheSlotToMoveStartsOrCancelsTheComputer) {
    Seat("Human", "Human");
    Game.StartButtonClick();
    // Slot 1 is to move, so making it a computer in the middle of a game starts the pause at once;
    // the level is read from the digit after the star.
    Game.SetPlayerEntry(1, "Computer*3");
    EXPECT_TRUE(Game.FComputerToMove);
    EXPECT_EQ(Game.FLevel[1], 3);
    ASSERT_NO_FATAL_FAILURE(ExpectMoveOnTheFifthTick(0));

    // Slot 1's move has passed the turn to slot 2, and its flash is run out before that slot
    // changes kind twice.
    TickOutFlash();
    Game.SetPlayerEntry(2, "Computer*0");
    ASSERT_TRUE(Game.FComputerToMove);
    Game.SetPlayerEntry(2, "Eve");
    EXPECT_FALSE(Game.FComputerToMove);
    // "Eve" carries no level, so the 3 or 0 of an earlier computer must not stay behind.
    EXPECT_EQ(Game.FLevel[2], 0);
    // The slot not to move changes kind: no countdown for it.
    Game.SetPlayerEntry(1, "Human");
    EXPECT_FALSE(Game.FComputerToMove);
}

TEST_F(Flow, RulesPageKeepsAGameWithAPendingComputerMove) {
    Seat("Human", "Computer*0");
    Game.StartButtonClick();
    Game.HumanMove({1, 1, 1});
    TickOutFlash();
    Game.tmrGameTimer();
    Game.tmrGameTimer();
    // The pause starts at 5 and two ticks have been taken off it. Checking this makes sure the
    // rules page opens in the middle of a countdown, which the restart to 5 below depends on.
    ASSERT_EQ(Game.FThinkDelay, 3);
    const TBoard Board = Game.FBoard;
    const TScores Scores = Game.FScores2;
    Game.Clear();

    Game.RulesButtonClick(true);
    EXPECT_TRUE(Game.FRulesMode);
    // The game is set aside while the page is open: the state reads idle and the board has no
    // owners, although a game is still waiting.
    EXPECT_EQ(Game.FGameState, TGameState::gsIdle);
    EXPECT_EQ(Occupied(), 0);
    EXPECT_EQ(Game.FBoard[1][1][2].Picture, 1) << "pictures stay";
    EXPECT_EQ(Game.Log.front(), "ClearLeftArea");
    EXPECT_EQ(Game.Calls("DrawRulesPage").size(), 1u);
    EXPECT_FALSE(Game.Visible[int(TButtonId::cmdStart)]);
    EXPECT_FALSE(Game.Visible[int(TButtonId::cmdPlayer2)]);
    EXPECT_TRUE(Game.Visible[int(TButtonId::cmdEx3)]);
    Game.Clear();
    // Twelve ticks would be enough for the whole pause of five, so a countdown that kept running
    // would place a tile on the rules page.
    for (int Tick = 0; Tick < 12; ++Tick)
        Game.tmrGameTimer();
    EXPECT_EQ(Occupied(), 0);
    EXPECT_TRUE(Game.Calls("ShowTurn").empty()) << "no turn indicators on the rules page";

    Game.RulesButtonClick(false);
    EXPECT_FALSE(Game.FRulesMode);
    // Board, scores, state and turn all have to come back as they were; the pause is the exception
    // and begins anew at 5 instead of going on from 3.
    EXPECT_TRUE(Game.FBoard == Board);
    EXPECT_TRUE(Game.FScores2 == Scores);
    EXPECT_EQ(Game.FGameState, TGameState::gsPlaying);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer2);
    EXPECT_TRUE(Game.FComputerToMove);
    EXPECT_EQ(Game.FThinkDelay, 5) << "the countdown starts again";
    EXPECT_TRUE(Game.Visible[int(TButtonId::cmdExchange)]);
    EXPECT_FALSE(Game.Visible[int(TButtonId::cmdEx1)]);
    EXPECT_EQ(Game.Calls("Name").size(), 2u) << "both names redrawn";
    // The one cell taken is the person's 111. Had the countdown gone on from 3, the move would
    // come on the third tick and fail this check.
    ExpectMoveOnTheFifthTick(1);
}

TEST_F(Flow, RulesPageBringsAFinishedGameBackWithItsLineFlashing) {
    Seat("Ann", "Bob");
    Game.StartButtonClick();
    PlayToWin(Game);
    Game.Clear();
    Game.RulesButtonClick(true);
    // Opening the page erases the result from the screen, so closing it has to draw the text again
    // and start the line flashing.
    EXPECT_EQ(Game.Calls("Erase"), std::vector<std::string>{"Erase 'Ann wins'"});
    Game.RulesButtonClick(false);
    EXPECT_EQ(Game.FGameState, TGameState::gsOver);
    EXPECT_TRUE(Game.FFlashing);
    EXPECT_EQ(Game.FStatusText, "Ann wins");
    Game.Clear();
    Game.tmrGameTimer();
    EXPECT_EQ(Game.Calls("DrawTile").size(), 4u) << "the whole winning line flashes";
}

TEST_F(Flow, AFailingTileStopsTheFlashAndKeepsTheOwners) {
    Seat("Ann", "Bob");
    Game.StartButtonClick();
    PlayToWin(Game);
    const TBoard Board = Game.FBoard;
    Game.Clear();
    // The second tile drawn from here on will throw, so one cell of the line gets the highlight
    // and the others do not.
    Game.FailDrawTileAt = Game.DrawTileCalls + 2;
    Game.FFlashPhase = false;
    // Called directly instead of through a tick. The exception from the tile must not come out of
    // it, or the test would end here.
    Game.DrawMarkCells(false);
    // Just the first cell is logged, because DrawCell throws before it writes its line; nothing
    // after the failing tile may go through DrawCell either.
    EXPECT_EQ(Game.Calls("DrawTile"), std::vector<std::string>{"DrawTile 111 3"});
    EXPECT_TRUE(Game.FBoard == Board);
    EXPECT_FALSE(Game.FFlashing);
}

TEST_F(Flow, TheResultKeepsNamingTheWinnerAfterTheRulesPage) {
    Seat("Ann", "Bob");
    Game.StartButtonClick();
    PlayToWin(Game);
    ASSERT_EQ(Game.FStatusText, "Ann wins");
    // The entry changes after the win, so a result composed again from the entries would now say
    // "Carl wins".
    Game.SetPlayerEntry(1, "Carl"); // the Players dialog gives slot 1 to Carl
    Game.RulesButtonClick(true);
    Game.Clear();
    Game.RulesButtonClick(false);
    EXPECT_EQ(Game.FStatusText, "Ann wins");
    const std::vector<std::string> Status = Game.Calls("Status");
    ASSERT_FALSE(Status.empty());
    EXPECT_EQ(Status.back(), "Status 'Ann wins'");
    // Any other text drawn while the page closes has to be erased before the next one: n texts
    // drawn need n - 1 erased, which leaves just the last one standing.
    EXPECT_EQ(Game.Calls("Erase").size(), Status.size() - 1) << "each other text drawn is erased";

    // The next game's text is composed afresh.
    Game.StartButtonClick();
    PlayToWin(Game);
    EXPECT_EQ(Game.FStatusText, "Carl wins");
}

TEST_F(Flow, ALastMoveCutOffByTheRulesPageFlashesOnBeforeTheComputersPause) {
    Seat("Human", "Computer*0");
    Game.StartButtonClick();
    Game.HumanMove({1, 1, 1});
    Game.tmrGameTimer(); // one flash step: the highlight
    Game.RulesButtonClick(true);
    // The example marks its own four cells, so the move's mark has to be kept aside and put back
    // when the page closes.
    Game.ExButtonClick(TExample(2), true);
    for (int Tick = 0; Tick < 3; ++Tick)
        Game.tmrGameTimer();
    Game.RulesButtonClick(false);
    EXPECT_TRUE(Game.FFlashing);
    // Checked before any further tick: the highlight drawn before the page opened must not remain
    // unless its cell is flashing again.
    EXPECT_TRUE(Game.MisdrawnCells().empty());
    Game.Clear();
    const int Steps = TickOutFlash();
    // One of the 4 steps was drawn before the page opened, which leaves 3. A fourth is needed when
    // the phase left behind by the example starts with the normal look.
    EXPECT_GE(Steps, 3);
    EXPECT_LE(Steps, 4);
    const std::vector<std::string> Tiles = Game.Calls("DrawTile");
    ASSERT_FALSE(Tiles.empty());
    EXPECT_EQ(Tiles.back(), "DrawTile 111 1") << "the flash ends on the normal look";
    // As sets, the tiles show that just cell 111 was drawn, in both looks, and none of the
    // example's cells.
    EXPECT_EQ(std::set<std::string>(Tiles.begin(), Tiles.end()),
              (std::set<std::string>{"DrawTile 111 1", "DrawTile 111 3"}));
    SCOPED_TRACE("after the flash");
    ExpectMoveOnTheFifthTick(1);
}

// A line stays for ten ticks, and the second press comes after nine, when the next line is about
// due. Each press may move the counter by at most one step of 9, since a bigger step would pass
// over a line that is never shown.
TEST_F(Flow, PressingAnExampleButtonOnTheLastTickOfALineSkipsNoLine) {
    struct {
        uint8_t Tag;
        bool Checked;
        int32_t Advance; // counter steps of 9 that the second press makes
    } const Cases[] = {
        {1, false, 0}, // the same button again: the example stops
        {2, true, 1},  // another button: its first line
        {3, true, 1},
    };
    for (const auto& C : Cases) {
        TFakeView G;
        G.RulesButtonClick(true);
        // The first press adds 9 and shows the line of 14. A second press on another button goes
        // to 23, while releasing the same button leaves 14.
        G.FExampleCounter = 5;
        G.ExButtonClick(TExample(1), true);
        for (int Tick = 0; Tick < 9; ++Tick)
            G.tmrGameTimer();
        ASSERT_EQ(G.FExampleCounter, 14) << "the first line is still shown";
        G.ExButtonClick(TExample(C.Tag), C.Checked);
        EXPECT_EQ(G.FExampleCounter, 14 + 9 * C.Advance) << "button " << int(C.Tag);
        // A released button ends the example, which is the value 0.
        EXPECT_EQ(G.FExample, TExample(C.Checked ? C.Tag : 0));
        EXPECT_TRUE(G.MisdrawnCells().empty()) << "button " << int(C.Tag);
    }
}

// A tile that cannot be drawn ends the flash; no cell may stay highlighted.
TEST(FlashFailure, NoCellStaysHighlighted) {
    struct {
        const char* Name;
        bool Win;   // the winning line flashes instead of the last move
        bool Rules; // an example line on the rules page instead
        int Step;   // the flash step whose drawing fails: 1 the highlight, 2 the normal look
        int Tile;   // which tile of that step
    } const Cases[] = {
        {"last move, highlight", false, false, 1, 1},
        {"last move, normal look", false, false, 2, 1},
        {"winning line, third highlight", true, false, 1, 3},
        {"winning line, normal look", true, false, 2, 2},
        {"example line, normal look", false, true, 2, 4},
    };
    for (const auto& C : Cases) {
        TFakeView Game;
        SeatPlayers(Game, "Ann", "Bob");
        if (C.Rules) {
            // Here the flashing cells belong to nobody: the board is empty on the rules page, so
            // their normal look is the empty one.
            Game.RulesButtonClick(true);
            Game.ExButtonClick(TExample(3), true);
        } else {
            Game.StartButtonClick();
            Game.HumanMove({1, 1, 1});
            // Together with the move before it these make the seven moves by which player 1 wins;
            // each is made without ticking, so no tile of a flash step is counted yet.
            if (C.Win)
                for (const TCellPos& P :
                     {TCellPos{1, 4, 4}, {2, 1, 1}, {2, 4, 4}, {3, 1, 1}, {3, 4, 4}, {4, 1, 1}})
                    Game.HumanMove(P);
        }
        // Makes the first tick draw the highlight and the second the normal look, as the Step
        // column counts them.
        Game.FFlashPhase = false;
        const TBoard Board = Game.FBoard;
        const int PerStep = C.Win || C.Rules ? 4 : 1;
        // Counts from the tiles already drawn. For "winning line, normal look" the four tiles of
        // step 1 pass and the second of step 2 fails: 4 * (2 - 1) + 2 = 6, the sixth tile from
        // here.
        Game.FailDrawTileAt = Game.DrawTileCalls + PerStep * (C.Step - 1) + C.Tile;
        for (int Tick = 0; Tick < C.Step; ++Tick)
            Game.tmrGameTimer();
        // Equal counts mean that the chosen tile was reached and that no tile was tried after it;
        // otherwise the checks below would prove nothing.
        ASSERT_EQ(Game.DrawTileCalls, Game.FailDrawTileAt) << C.Name;
        EXPECT_FALSE(Game.FFlashing) << C.Name;
        EXPECT_TRUE(Game.FBoard == Board) << C.Name;
        const std::vector<std::string> Wrong = Game.MisdrawnCells();
        // The message is built just when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(Wrong.empty()) << C.Name << ": " << Wrong.front();
        if (!C.Win && !C.Rules) {
            // The next move flashes its own cell; the old one stays as it is.
            Game.HumanMove({2, 2, 2});
            TickOutFlashOf(Game);
            EXPECT_TRUE(Game.MisdrawnCells().empty()) << C.Name;
        }
    }
}

// The cells each kind shows for a counter value (the value before ShowExample).
struct TExampleCase {
    int Kind;
    // The line shown belongs to m = (Counter + 9) % 702, the value noted beside each row; 693
    // gives 702 % 702 = 0, the wrap to the start.
    int32_t Counter;
    TCellPos Cells[4];
};

// Kind 1 keeps X and Y and runs through Q: m = 9 is 2 * 4 + 1, which gives X = 3 and Y = 2. In the
// kind 2 rows the four cells have four different Q, and in the kind 3 rows they share one.
const TExampleCase ExampleCases[] = {
    {1, 0, {{3, 2, 1}, {3, 2, 2}, {3, 2, 3}, {3, 2, 4}}},   // m = 9: block (3, 2)
    {1, 6, {{4, 4, 1}, {4, 4, 2}, {4, 4, 3}, {4, 4, 4}}},   // m = 15
    {2, 7, {{1, 1, 2}, {2, 2, 1}, {3, 3, 4}, {4, 4, 3}}},   // m = 16: picture 1, diagonal
    {2, 10, {{1, 4, 2}, {2, 3, 4}, {3, 2, 1}, {4, 1, 3}}},  // m = 19: picture 4, anti-diagonal
    {2, 693, {{1, 1, 2}, {2, 1, 4}, {3, 1, 3}, {4, 1, 1}}}, // m = 0: picture 1, block row 1
    {2, 1, {{2, 1, 1}, {2, 2, 4}, {2, 3, 2}, {2, 4, 3}}},   // m = 10: picture 2, column 2
    {3, 11, {{2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}}},  // m = 20: column 2, Q = 1
    {3, 29, {{1, 4, 3}, {2, 3, 3}, {3, 2, 3}, {4, 1, 3}}},  // m = 38: anti-diagonal, Q = 3
};

class Example : public testing::TestWithParam<TExampleCase> {};

TEST_P(Example, ShowsTheLineOfTheNextCounterValue) {
    const TExampleCase& E = GetParam();
    TFakeView Game;
    // ShowExample moves the counter on before it chooses the line, so the case sets the value one
    // step earlier.
    Game.FExampleCounter = E.Counter;
    Game.ShowExample(TExample(E.Kind));
    EXPECT_EQ(Game.FExampleCounter, (E.Counter + 9) % 702);
    EXPECT_EQ(Game.FExampleDelay, 10);
    // FMarkCells counts from 1 and the table's cells from 0.
    for (int I = 1; I <= 4; ++I)
        EXPECT_EQ(CellText(Game.FMarkCells[I]), CellText(E.Cells[I - 1])) << "cell " << I;
}

// The names have to be unique and made of letters and digits, such as Kind2After693.
INSTANTIATE_TEST_SUITE_P(Lines, Example, testing::ValuesIn(ExampleCases), [](const auto& Info) {
    return "Kind" + std::to_string(Info.param.Kind) + "After" + std::to_string(Info.param.Counter);
});

TEST(Examples, TheThreeKindsTogetherShowEveryWinningLine) {
    TFakeView Game;
    // Sets of cell names, so a line counts as the same whatever order its cells are listed in.
    std::set<std::set<std::string>> Shown;
    for (const auto& [Kind, Lines] : {std::pair{1, 16}, {2, 20}, {3, 40}})
        for (int V = 0; V < Lines; ++V) {
            // ShowExample computes (V + 693 + 9) % 702, which is V itself for the values below 40
            // used here.
            Game.FExampleCounter = V + 693; // the next value is V
            Game.ShowExample(TExample(Kind));
            std::set<std::string> Cells;
            for (int I = 1; I <= 4; ++I)
                Cells.insert(CellText(Game.FMarkCells[I]));
            Shown.insert(Cells);
        }
    std::set<std::set<std::string>> All;
    for (const TLineCells& L : AllLines(Game)) {
        std::set<std::string> Cells;
        for (const TCellPos& C : L.Cells)
            Cells.insert(CellText(C));
        All.insert(Cells);
    }
    // 16 + 20 + 40 = 76 lines were shown, so 76 different sets mean that no line came twice; the
    // next check then leaves none of the board's lines out.
    EXPECT_EQ(Shown.size(), 76u);
    EXPECT_EQ(Shown, All);
}

TEST_F(Flow, ExampleButtonsShareOneCounterAndHandOverCleanly) {
    Seat("Human", "Human");
    Game.RulesButtonClick(true);
    // With -1 no example has been shown yet, and the first press picks the starting value itself.
    Game.FExampleCounter = -1;
    Game.ExButtonClick(TExample(1), true);
    ASSERT_GE(Game.FExampleCounter, 0);
    ASSERT_LE(Game.FExampleCounter, 8) << "the first example is one of the first nine lines";
    const int32_t First = Game.FExampleCounter;
    EXPECT_EQ(Game.FExample, TExample::exBlockLines);
    EXPECT_TRUE(Game.FFlashing);
    // A copy, because the next button overwrites the marks and the old line is still needed to
    // check how it was left.
    const TMarkCells Old = Game.FMarkCells;
    Game.tmrGameTimer(); // draws the highlight
    Game.Clear();

    Game.ExButtonClick(TExample(3), true);
    // One button is down at a time: pressing the third one releases the first, and the view is
    // told so.
    EXPECT_EQ(Game.Calls("Checked"), std::vector<std::string>{"Checked cmdEx1 0"});
    std::vector<std::string> Normal;
    for (int I = 1; I <= 4; ++I)
        Normal.push_back("DrawTile " + CellText(Old[I]) + " 0");
    // The looks end in 0 because no cell has an owner on the rules page. These four are also the
    // only tiles drawn by the press; the new line waits for the next tick.
    EXPECT_EQ(Game.Calls("DrawTile"), Normal) << "the old line ends in its normal look";
    EXPECT_EQ(Game.FExampleCounter, First + 9);
    EXPECT_EQ(Game.FExample, TExample::exPositionLines);

    // The next line comes after ten ticks.
    for (int Tick = 1; Tick <= 9; ++Tick)
        Game.tmrGameTimer();
    // Nine ticks leave the line in place and the tenth brings the next one. As the first value is
    // at most 8, the counter is far from its wrap at 702.
    EXPECT_EQ(Game.FExampleCounter, First + 9);
    Game.tmrGameTimer();
    EXPECT_EQ(Game.FExampleCounter, First + 18);

    Game.ExButtonClick(TExample(3), false);
    EXPECT_EQ(Game.FExample, TExample::exNone);
    EXPECT_FALSE(Game.FFlashing);
}

} // namespace

namespace {

// Boards one move before the end; player 2 fills the last cell.
struct TEndingCase {
    const char* Name;
    // A group is one block: its number in the row is X, and each pair of rows is one Y. Within a
    // block Q runs 1 2 in the upper row and 3 4 in the lower, and "." is empty. The "." of ".2 22
    // 11 22", the fourth row, is therefore (1, 2, 3).
    TBoardRows Rows;
    TCellPos Last;
    uint8_t Winner;
    // 0 when there is no line to check.
    uint8_t Kind;
    const char* Status;
};

// In the second board player 2 holds Q = 2 in the other three blocks of Y = 4, so (3, 4, 2)
// completes that line and fills the board at once. The win has to count before the draw.
const TEndingCase EndingCases[] = {
    {"DrawOnTheLastCell",
     {"12 22 11 21", "11 21 12 21", "21 11 12 12", ".2 22 11 22", //
      "12 11 21 12", "12 12 21 21", "11 22 21 12", "22 12 21 12"},
     {1, 2, 3},
     0,
     0,
     "It's a draw!"},
    {"WinThatFillsTheBoard",
     {"12 12 22 21", "12 11 21 21", "22 21 11 12", "11 21 22 11", //
      "21 22 21 11", "21 12 11 21", "12 12 1. 22", "22 21 21 12"},
     {3, 4, 2},
     2,
     1,
     "Bob wins"},
};

class Ending : public testing::TestWithParam<TEndingCase> {};

TEST_P(Ending, TheLastCellEndsTheGame) {
    const TEndingCase& E = GetParam();
    TFakeView Game;
    SeatPlayers(Game, "Ann", "Bob");
    Game.StartButtonClick();
    // Comes after Start, which empties the board, and before the turn is set, since the last cell
    // must go to player 2 and Start gives the turn to player 1.
    PlacePosition(Game, E.Rows);
    Game.SetCurrentPlayer(TOwner::owPlayer2);
    Game.HumanMove(E.Last);
    EXPECT_EQ(Game.FGameState, TGameState::gsOver);
    EXPECT_EQ(Game.FWinner, TWinner(E.Winner));
    EXPECT_EQ(Game.FStatusText, E.Status);
    // A finished game has nobody to move, which also keeps the computer from getting a turn.
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owEmpty);
    EXPECT_FALSE(Game.FComputerToMove);
    EXPECT_EQ(Game.FFlashing, E.Winner != 0) << "only a winning line flashes";
    if (E.Kind != 0) {
        EXPECT_EQ(Game.FWinKind, TWinKind(E.Kind));
        // The winning line runs along X, so each marked cell shares Y and Q with the last move:
        // (1, 4, 2) to (4, 4, 2).
        for (uint8_t I = 1; I <= 4; ++I)
            EXPECT_EQ(Game.FMarkCells[I], (TCellPos{I, E.Last.Y, E.Last.Q}));
    }
}

INSTANTIATE_TEST_SUITE_P(FullBoard, Ending, testing::ValuesIn(EndingCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
