#pragma once
// TExpertWorker: the Expert's search (or the Perfect level's) on a thread
// of its own, so that the window goes on answering while the computer
// thinks during its pause. One
// search at a time, on a copy of the board; a new one, Cancel and the
// destructor stop the one under way (within a few thousand positions) and
// wait for its thread. The search's table is kept from move to move.

#include "game/Bitboard.h"
#include "game/ExpertSearch.h"
#include "game/PerfectPlayer.h"

#include <atomic>
#include <exception>
#include <optional>
#include <thread>

class TExpertWorker {
public:
    TExpertWorker() = default;
    ~TExpertWorker();
    TExpertWorker(const TExpertWorker&) = delete;
    TExpertWorker& operator=(const TExpertWorker&) = delete;

    // Starts a search for Player on Board, the Perfect level's when
    // Perfect, unless one for the same is already under way or answered.
    void Start(const TBoard& Board, TOwner Player, const TSearchLimits& Limits,
               bool Perfect = false);
    // Whether the last search started is for Player on Board.
    bool IsFor(const TBoard& Board, TOwner Player) const;
    // The Perfect level's book; not while a search runs.
    void SetBook(std::shared_ptr<const TStrategyBook> Book) { FPerfect.SetBook(std::move(Book)); }
    // Whether a search is still running on the thread.
    bool Busy() const;
    // Stops and forgets any search.
    void Cancel();
    // The answer of the search for Player on Board, stopping it early with
    // the best cell found so far if it is still running; nothing when the
    // last search was for another position. Rethrows what the search threw.
    std::optional<TCellPos> Take(const TBoard& Board, TOwner Player);

private:
    bool IsFor(const TBitboard& Board, TOwner Player, bool Perfect) const;
    void Join();

    TExpertSearch FSearch;
    TPerfectPlayer FPerfect;
    bool FJobPerfect = false;
    std::thread FThread;
    std::atomic<bool> FCancel{false};
    std::atomic<bool> FDone{false};
    bool FHasJob = false;
    TBitboard FJobBoard;
    TOwner FJobPlayer = TOwner::owEmpty;
    // Written by the thread, read only after it was joined.
    TSearchResult FResult;
    std::exception_ptr FError;
};
