// The seats a game asks for moves, and the watchers it tells what happened.

#include "game/CbgGame.h"
#include "tests/game/FakeView.h"
#include "tests/game/GameFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Everything a watcher is told, as text.
class TRecordingWatcher : public IGameWatcher {
public:
    std::vector<std::string> Events;
    void GameStarted() override { Events.push_back("started"); }
    void MoveMade(const TCellPos& Cell, TOwner Player) override {
        Events.push_back("move " + CellText(Cell) + " " + std::to_string(SlotOf(Player)));
    }
    void MoveTakenBack(const TCellPos& Cell, TOwner Player) override {
        Events.push_back("back " + CellText(Cell) + " " + std::to_string(SlotOf(Player)));
    }
    void TurnChanged(TOwner Player) override {
        Events.push_back("turn " + std::to_string(SlotOf(Player)));
    }
    void GameFinished(TWinner Winner) override {
        Events.push_back("finished " + std::to_string(int(Winner)));
    }
    void GameReopened(TWinner Winner) override {
        Events.push_back("reopened " + std::to_string(int(Winner)));
    }
};

// A peer that sends moves as a network would: whenever it is told to.
struct TFakePeer {
    TRemoteSeat Seat;
    void Send(const TCellPos& Cell) { Seat.Push(Cell); }
};

void Tick(TFakeView& Game, int Ticks) {
    for (int I = 0; I < Ticks; ++I)
        Game.tmrGameTimer();
}

TEST(Watchers, EveryWatcherHearsTheGameInOrder) {
    TFakeView Game;
    SeatPlayers(Game, "Ann", "Bob");
    TRecordingWatcher Sound, Network;
    Game.AddWatcher(&Sound);
    Game.AddWatcher(&Network);
    Game.AddWatcher(&Sound); // once is enough
    Game.StartButtonClick();
    // Ann completes block (1, 1); Bob plays elsewhere in between.
    for (const auto& [Ann, Bob] : {std::pair{TCellPos{1, 1, 1}, TCellPos{4, 4, 4}},
                                   {TCellPos{1, 1, 2}, TCellPos{4, 4, 3}},
                                   {TCellPos{1, 1, 3}, TCellPos{3, 4, 4}}}) {
        Game.HumanMove(Ann);
        Game.HumanMove(Bob);
    }
    Game.HumanMove({1, 1, 4});
    ASSERT_EQ(Game.FWinner, TWinner::wnPlayer1);
    Game.Undo();
    Game.ExitButtonClick();
    const std::vector<std::string> Expected = {
        "turn 1",     "started",    "move 111 1", "turn 2",    "move 444 2", "turn 1",
        "move 112 1", "turn 2",     "move 443 2", "turn 1",    "move 113 1", "turn 2",
        "move 344 2", "turn 1",     "move 114 1", "turn 0",    "finished 1", "back 114 1",
        "turn 1",     "reopened 1", "turn 0",     "finished 3"};
    EXPECT_EQ(Sound.Events, Expected);
    EXPECT_EQ(Network.Events, Expected);
    Game.RemoveWatcher(&Network);
    Game.StartButtonClick();
    EXPECT_EQ(Network.Events.size(), Expected.size());
    EXPECT_GT(Sound.Events.size(), Expected.size());
}

// A remote seat's moves wait for its turn, come as if the computer had
// played them once the last move stopped flashing, and never break the board.
TEST(RemoteSeat, MovesArriveFromOutsideAndOnlyFittingOnesArePlayed) {
    TFakeView Game;
    SeatPlayers(Game, "Ann", "Bob");
    TFakePeer Peer;
    Game.SetSeat(2, &Peer.Seat);
    EXPECT_TRUE(Game.FIsComputer[2]) << "the game waits for the seat, not for clicks";
    Game.StartButtonClick();
    Game.HumanMove({1, 1, 1});
    ASSERT_EQ(Game.FCurrentPlayer, TOwner::owPlayer2);
    Game.HumanMove({2, 2, 2});
    EXPECT_EQ(OccupiedCells(Game), 1) << "a click is not the remote player's move";

    Peer.Send({1, 1, 1}); // taken: refused when it is taken
    Peer.Send({5, 1, 1}); // off the board
    Peer.Send({3, 3, 3});
    EXPECT_EQ(OccupiedCells(Game), 1) << "the last move still flashes";
    Tick(Game, 4); // the flash ends
    Tick(Game, 5); // the pause of the turn
    EXPECT_EQ(Game.FBoard[3][3][3].Owner, TOwner::owPlayer2);
    EXPECT_EQ(Peer.Seat.Refused(), 2u);
    EXPECT_EQ(Game.FCurrentPlayer, TOwner::owPlayer1);

    // A move sent while nothing flashes on its turn is played at once.
    Game.HumanMove({1, 1, 2});
    Tick(Game, 4);
    Peer.Send({4, 4, 4});
    EXPECT_EQ(Game.FBoard[4][4][4].Owner, TOwner::owPlayer2);
    EXPECT_EQ(Game.FHistory.Applied(), 4u);

    // Its moves are kept for its turn; out of its seat it plays no more.
    Peer.Send({4, 4, 3});
    EXPECT_EQ(Peer.Seat.Pending(), 1u);
    Game.SetSeat(2, nullptr);
    EXPECT_FALSE(Game.FIsComputer[2]) << "Bob's entry is a person again";
    Peer.Send({4, 4, 3});
    Game.HumanMove({1, 2, 1});
    Tick(Game, 12);
    EXPECT_EQ(Game.FBoard[4][4][3].Owner, TOwner::owEmpty);
}

// The game asks the Expert seat it was given, and its own search without one.
TEST(ExpertSeat, TheGameAsksTheSeatItWasGiven) {
    struct TFixedExpert : ISeat {
        int Asked = 0;
        bool IsLocalPerson() const override { return false; }
        bool TakeMove(TCbgGame&, TCellPos& Cell) override {
            ++Asked;
            Cell = {2, 3, 4};
            return true;
        }
    } Expert;
    TFakeView Game;
    SeatPlayers(Game, "Ann", "Ada*5");
    Game.FExpertLimits.Nodes = 2000;
    Game.SetExpertSeat(&Expert);
    Game.StartButtonClick();
    Game.HumanMove({1, 1, 1});
    Tick(Game, 4 + 5);
    EXPECT_EQ(Expert.Asked, 1);
    EXPECT_EQ(Game.FBoard[2][3][4].Owner, TOwner::owPlayer2);
    Game.SetExpertSeat(nullptr);
    Game.HumanMove({1, 1, 2});
    Tick(Game, 4 + 5);
    EXPECT_EQ(Expert.Asked, 1);
    EXPECT_EQ(OccupiedCells(Game), 4) << "the game's own search played";
}

} // namespace
