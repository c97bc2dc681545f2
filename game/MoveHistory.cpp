/*
 * Keeps made and undone moves in one vector with FApplied as the border between them, and works
 * out from the players' kinds how many moves one undo or redo covers.
 */
#include "game/MoveHistory.h"

namespace {

bool IsComputer(TOwner Player, bool Computer1, bool Computer2) {
    return Player == TOwner::owPlayer1   ? Computer1
           : Player == TOwner::owPlayer2 ? Computer2
                                         : false;
}

} // namespace

void TMoveHistory::Clear() {
    FMoves.clear();
    FApplied = 0;
}

void TMoveHistory::Record(const TCellPos& Cell, TOwner Player) {
    if (CanRedo() && Next().Cell == Cell && Next().Player == Player) {
        ++FApplied;
        return;
    }
    FMoves.resize(FApplied);
    FMoves.push_back(TMoveRecord{Cell, Player});
    FApplied = FMoves.size();
}

size_t TMoveHistory::UndoSteps(bool Computer1, bool Computer2) const {
    for (size_t I = FApplied; I > 0; --I)
        if (!IsComputer(FMoves[I - 1].Player, Computer1, Computer2))
            return FApplied - (I - 1);
    return FApplied > 0 ? 1 : 0;
}

size_t TMoveHistory::RedoSteps(bool Computer1, bool Computer2) const {
    if (!CanRedo())
        return 0;
    if (IsComputer(FMoves[FApplied].Player, Computer1, Computer2))
        return 1;
    size_t Steps = 1;
    // The size test comes first, so the index never runs past the end.
    while (FApplied + Steps < FMoves.size() &&
           IsComputer(FMoves[FApplied + Steps].Player, Computer1, Computer2))
        ++Steps;
    return Steps;
}
