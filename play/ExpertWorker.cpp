/*
 * Runs one search at a time on a thread and hands over its answer by position. Start records the
 * job and launches the thread, Take stops and joins it before reading the result, and Cancel joins
 * it and drops the job.
 */
#include "play/ExpertWorker.h"

#include <utility>

TExpertWorker::~TExpertWorker() {
    Cancel();
}

void TExpertWorker::Start(const TBoard& Board, TOwner Player, const TSearchLimits& Limits,
                          bool Perfect) {
    const TBitboard board = TBitboard::FromBoard(Board);
    if (IsFor(board, Player, Perfect))
        return;
    // The old thread must be joined first: assigning to a std::thread that is still joinable ends
    // the program.
    Cancel();
    FJobBoard = board;
    FJobPlayer = Player;
    FJobPerfect = Perfect;
    FHasJob = true;
    FCancel = false;
    FDone = false;
    FError = nullptr;
    FThread = std::thread([this, Board = FJobBoard, Player, Limits, Perfect] {
        try {
            if (Perfect)
                FResult.Cell = FPerfect.BestCell(Board, Player, Limits, &FCancel).Cell;
            else
                FResult = FSearch.BestCell(Board, Player, Limits, &FCancel);
        } catch (...) {
            FError = std::current_exception();
        }
        // Set after a failed search too, so Busy turns false either way.
        FDone = true;
    });
}

// The level is not compared, as FJobPerfect is passed against itself.
bool TExpertWorker::IsFor(const TBoard& Board, TOwner Player) const {
    return IsFor(TBitboard::FromBoard(Board), Player, FJobPerfect);
}

bool TExpertWorker::IsFor(const TBitboard& Board, TOwner Player, bool Perfect) const {
    return FHasJob && FJobPlayer == Player && FJobPerfect == Perfect &&
           Board.Own[0] == FJobBoard.Own[0] && Board.Own[1] == FJobBoard.Own[1];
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

std::optional<TCellPos> TExpertWorker::Take(const TBoard& Board, TOwner Player) {
    if (!IsFor(Board, Player))
        return std::nullopt;
    FCancel = true;
    Join();
    FHasJob = false;
    // The exchange empties FError before the throw, so an error is reported once.
    if (FError)
        std::rethrow_exception(std::exchange(FError, nullptr));
    return FResult.Cell;
}
