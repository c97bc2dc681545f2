/*
 * Runs one search at a time on a thread of its own and remembers the board and player it is for.
 * Start launches it, Busy polls it, and Take yields the cell for that same position. FResult and
 * FError are read only after Join.
 */
#include "window/ExpertWorker.h"

#include <utility>

TExpertWorker::~TExpertWorker() {
    Cancel();
}

void TExpertWorker::Start(const TBoard& Board, uint8_t Player, const TSearchLimits& Limits) {
    if (IsFor(Board, Player))
        return;
    // Assigning to a std::thread that is still joinable would end the program, so the old one is
    // joined first.
    Cancel();
    FJobBoard = TBitboard::FromBoard(Board);
    FJobPlayer = Player;
    FHasJob = true;
    FCancel = false;
    FDone = false;
    FError = nullptr;
    FThread = std::thread([this, Board = FJobBoard, Player, Limits] {
        try {
            FResult = FSearch.BestCell(Board, Player, Limits, &FCancel);
        } catch (...) {
            // An exception leaving the thread would end the program; Take rethrows it to its
            // caller.
            FError = std::current_exception();
        }
        FDone = true;
    });
}

bool TExpertWorker::IsFor(const TBoard& Board, uint8_t Player) const {
    if (!FHasJob || FJobPlayer != Player)
        return false;
    const TBitboard B = TBitboard::FromBoard(Board);
    return B.Own[0] == FJobBoard.Own[0] && B.Own[1] == FJobBoard.Own[1];
}

bool TExpertWorker::Busy() const {
    return FThread.joinable() && !FDone;
}

void TExpertWorker::Join() {
    if (FThread.joinable())
        FThread.join();
}

void TExpertWorker::Cancel() {
    FCancel = true;
    Join();
    FHasJob = false;
}

std::optional<TCellPos> TExpertWorker::Take(const TBoard& Board, uint8_t Player) {
    if (!IsFor(Board, Player))
        return std::nullopt;
    FCancel = true;
    Join();
    FHasJob = false;
    if (FError)
        std::rethrow_exception(std::exchange(FError, nullptr));
    return FResult.Cell;
}
