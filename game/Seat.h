#pragma once
// ISeat: who moves in a seat and how the move arrives. The game asks the
// seat of the player to move for its move after the pause of the turn, at
// every timer step until one comes, and carries it out; a local person's
// seat gives none, as that person's clicks, keys and accessibility actions
// reach the game as HumanMove. A seat whose moves come on their own (from
// another computer) tells the game through the call it is given, and the
// game then takes the move at once when the seat is to move.
//
// The kinds: TPersonSeat, TComputerSeat (the line-weight levels; its Expert
// level asks the game's Expert seat, TExpertSeat here or one searching on a
// worker thread), and TRemoteSeat.

#include "game/CellTypes.h"

#include <cstddef>
#include <deque>
#include <functional>

class TCbgGame;

class ISeat {
public:
    virtual ~ISeat() = default;
    // Whether the person at this computer plays here: the game then waits
    // for nothing and refuses no click on this seat's turn.
    virtual bool IsLocalPerson() const = 0;
    // Something that decides whether this seat is to move changed (the
    // turn, the game's state, the rules page, the level): a seat that works
    // ahead starts or stops. Game.FComputerToMove and Game.FCurrentPlayer
    // tell whose pause is running.
    virtual void TurnChanged(const TCbgGame& Game) { (void)Game; }
    // The move of Game.FCurrentPlayer, when the seat has it now; false
    // when it has none (yet).
    virtual bool TakeMove(TCbgGame& Game, TCellPos& Cell) = 0;
    // Set by the game while the seat sits there (empty when it leaves).
    virtual void SetMoveArrived(std::function<void()> Arrived) { (void)Arrived; }
};

class TPersonSeat : public ISeat {
public:
    bool IsLocalPerson() const override { return true; }
    bool TakeMove(TCbgGame&, TCellPos&) override { return false; }
};

// The computer at the level of the slot's roster entry: Game.ChooseComputerCell,
// drawing from the random generator as it does.
class TComputerSeat : public ISeat {
public:
    bool IsLocalPerson() const override { return false; }
    bool TakeMove(TCbgGame& Game, TCellPos& Cell) override;
};

// The Expert (or the Perfect level, by the slot's level) searching on the
// calling thread within Game.FExpertLimits: the game's own, for runs
// without a window.
class TExpertSeat : public ISeat {
public:
    bool IsLocalPerson() const override { return false; }
    bool TakeMove(TCbgGame& Game, TCellPos& Cell) override;
};

// A player whose moves arrive from elsewhere, pushed in as they come. They
// are kept in order until the game takes them; one that does not fit the
// board when it is taken (a cell outside it or taken) is dropped and
// counted, so a faulty or hostile peer cannot change the board.
class TRemoteSeat : public ISeat {
public:
    void Push(const TCellPos& Cell);
    size_t Pending() const { return FMoves.size(); }
    size_t Refused() const { return FRefused; }

    bool IsLocalPerson() const override { return false; }
    bool TakeMove(TCbgGame& Game, TCellPos& Cell) override;
    void SetMoveArrived(std::function<void()> Arrived) override { FArrived = std::move(Arrived); }

private:
    std::deque<TCellPos> FMoves;
    size_t FRefused = 0;
    std::function<void()> FArrived;
};
