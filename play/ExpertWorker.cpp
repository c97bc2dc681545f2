#include "play/ExpertWorker.h"

#include <utility>

TExpertWorker::~TExpertWorker() {
    Cancel();
}

void TExpertWorker::Start(const TBoard& Board, TOwner Player, const TSearchLimits& Limits) {
    const TBitboard board = TBitboard::FromBoard(Board);
    if (IsFor(board, Player))
        return;
    Cancel();
    FJobBoard = board;
    FJobPlayer = Player;
    FHasJob = true;
    FCancel = false;
    FDone = false;
    FError = nullptr;
    FThread = std::thread([this, Board = FJobBoard, Player, Limits] {
        try {
            FResult = FSearch.BestCell(Board, Player, Limits, &FCancel);
        } catch (...) {
            FError = std::current_exception();
        }
        FDone = true;
    });
}

bool TExpertWorker::IsFor(const TBoard& Board, TOwner Player) const {
    return IsFor(TBitboard::FromBoard(Board), Player);
}

bool TExpertWorker::IsFor(const TBitboard& Board, TOwner Player) const {
    return FHasJob && FJobPlayer == Player && Board.Own[0] == FJobBoard.Own[0] &&
           Board.Own[1] == FJobBoard.Own[1];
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
    if (FError)
        std::rethrow_exception(std::exchange(FError, nullptr));
    return FResult.Cell;
}
