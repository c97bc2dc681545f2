// The Expert in the window: its search runs beside the GUI thread during the
// computer's pause, its move comes on the pause's last tick, and whatever
// ends the turn stops the search.

#include "tests/window/GameWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

// Far longer than any test: a search still running shows it is not done on
// the GUI thread, which would otherwise be held up for the whole budget.
constexpr TSearchLimits Endless{3600000, 0};

int TilesOf(const TCbgGame& Game, uint8_t Player) {
    return __builtin_popcountll(TBitboard::FromBoard(Game.FBoard).Own[Player - 1]);
}

// A game of Bob, a person, against Ada, the Expert held to Limits, with Bob
// in seat BobsSeat.
void StartBobAgainstTheExpert(TFormCBG& W, TSearchLimits Limits, uint8_t BobsSeat = 1) {
    W.Game().SetPlayerEntry(BobsSeat, "Bob");
    W.Game().SetPlayerEntry(SlotOf(TCbgGame::Opponent(PlayerOfSlot(BobsSeat))), "Ada*5");
    W.Game().FExpertLimits = Limits;
    W.Game().StartButtonClick();
}

// Ticks until the last move's flash is over, as the timer would.
void TickThroughFlash(TFormCBG& W) {
    for (int Tick = 0; Tick < 20 && W.Game().FFlashing; ++Tick)
        W.GameTimerTick();
}

TEST(ExpertInTheWindow, ThinksBesideTheTimerAndMovesOnTheFifthTick) {
    TGameWindow W;
    StartBobAgainstTheExpert(*W, Endless);
    W->Game().HumanMove({2, 2, 2});
    ASSERT_TRUE(W->Game().FComputerToMove);
    // The search starts with the turn, and keeps running while the timer
    // and the window go on.
    EXPECT_TRUE(W->ExpertWorker.Busy());
    TickThroughFlash(*W);
    for (int Tick = 1; Tick < 5; ++Tick) {
        W->GameTimerTick();
        ASSERT_EQ(TilesOf(W->Game(), 2), 0) << "tick " << Tick;
        EXPECT_TRUE(W->ExpertWorker.Busy()) << "tick " << Tick;
    }
    W->GameTimerTick();
    EXPECT_EQ(TilesOf(W->Game(), 2), 1);
    EXPECT_FALSE(W->ExpertWorker.Busy());
    EXPECT_EQ(W->Game().FCurrentPlayer, TOwner::owPlayer1);
}

TEST(ExpertInTheWindow, WhatEndsTheTurnStopsTheSearch) {
    struct {
        const char* What;
        std::function<void(TFormCBG&)> Act;
    } const Cases[] = {
        {"Exit", [](TFormCBG& W) { W.Game().ExitButtonClick(); }},
        {"Exchange", [](TFormCBG& W) { W.Game().ExchangeButtonClick(); }},
        {"the rules page", [](TFormCBG& W) { W.Game().RulesButtonClick(true); }},
        {"undo", [](TFormCBG& W) { W.Game().Undo(); }},
        {"a person in the Expert's seat", [](TFormCBG& W) { W.Game().SetPlayerEntry(2, "Cy"); }},
    };
    for (const auto& C : Cases) {
        TGameWindow W;
        StartBobAgainstTheExpert(*W, Endless);
        W->Game().HumanMove({2, 2, 2});
        ASSERT_TRUE(W->ExpertWorker.Busy()) << C.What;
        C.Act(*W);
        EXPECT_FALSE(W->ExpertWorker.Busy()) << C.What;
        EXPECT_FALSE(W->ExpertWorker.IsFor(W->Game().FBoard, TOwner::owPlayer2)) << C.What;
        // And the ticks after it make no Expert move.
        for (int Tick = 0; Tick < 12; ++Tick)
            W->GameTimerTick();
        EXPECT_EQ(TilesOf(W->Game(), 2), 0) << C.What;
    }
}

TEST(ExpertInTheWindow, LeavingTheRulesPageResumesTheSearchAndTheMove) {
    TGameWindow W;
    StartBobAgainstTheExpert(*W, TSearchLimits{50, 0});
    W->Game().HumanMove({2, 2, 2});
    W->Game().RulesButtonClick(true);
    ASSERT_FALSE(W->ExpertWorker.Busy());
    W->Game().RulesButtonClick(false);
    EXPECT_TRUE(W->ExpertWorker.IsFor(W->Game().FBoard, TOwner::owPlayer2));
    for (int Tick = 0; Tick < 20 && TilesOf(W->Game(), 2) == 0; ++Tick)
        W->GameTimerTick();
    EXPECT_EQ(TilesOf(W->Game(), 2), 1);
}

// Closing the window mid-search stops the thread before the window goes.
TEST(ExpertInTheWindow, ClosingDuringASearchEndsItCleanly) {
    TGameWindow W;
    StartBobAgainstTheExpert(*W, Endless, 2);
    ASSERT_TRUE(W->ExpertWorker.Busy());
    W->close();
    W.Form.reset();
    SUCCEED();
}

// The move that the window takes from the worker is the search's: with
// three of player 1 in a row, the Expert blocks the fourth cell.
TEST(ExpertInTheWindow, TheMoveFromTheWorkerBlocksAThreat) {
    TGameWindow W;
    StartBobAgainstTheExpert(*W, TSearchLimits{50, 0});
    // The Expert's first two replies are set here, so that the row stays open.
    for (const auto& [Mine, Reply] : {std::pair{TCellPos{1, 1, 1}, TCellPos{4, 4, 4}},
                                      std::pair{TCellPos{2, 1, 1}, TCellPos{4, 4, 3}}}) {
        W->Game().HumanMove(Mine);
        W->Game().CarryOutMove(Reply);
    }
    W->Game().HumanMove({3, 1, 1});
    ASSERT_TRUE(W->ExpertWorker.IsFor(W->Game().FBoard, TOwner::owPlayer2));
    for (int Tick = 0; Tick < 20 && W->Game().FCurrentPlayer == TOwner::owPlayer2; ++Tick)
        W->GameTimerTick();
    EXPECT_EQ(W->Game().FBoard[4][1][1].Owner, TOwner::owPlayer2);
}

} // namespace
