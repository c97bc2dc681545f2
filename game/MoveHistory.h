#pragma once
// TMoveHistory: the moves of the game in progress, in order: cell and
// player. Taking a move back replays the moves before it on the opening
// scores, which gives the score tables exactly as they stood (the
// correction after a move depends only on the board), and keeps recording
// a move as cheap as storing four bytes. Moves taken back stay behind the
// cursor until they are redone or a different move replaces them.
//
// It only keeps the record: it never touches the board or the game state;
// TCbgGame's undo and redo do that.

#include "game/CellTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct TMoveRecord {
    TCellPos Cell{};
    TOwner Player = TOwner::owEmpty;
};

class TMoveHistory {
public:
    void Clear();
    // A move about to be made. The same move as the next one to redo keeps
    // the rest of the redo line (a redo is recorded this way); any other
    // move drops it.
    void Record(const TCellPos& Cell, TOwner Player);

    bool CanUndo() const { return FApplied > 0; }
    bool CanRedo() const { return FApplied < FMoves.size(); }
    // The last move made, and stepping back over it. Only when CanUndo.
    const TMoveRecord& Last() const { return FMoves[FApplied - 1]; }
    const TMoveRecord& StepBack() { return FMoves[--FApplied]; }
    // The move the next redo makes. Only when CanRedo.
    const TMoveRecord& Next() const { return FMoves[FApplied]; }

    // How many moves one undo takes back: those up to and including the
    // last move made by a person, so that a person is to move again; the
    // last move alone when no person has moved. 0 when there is nothing.
    size_t UndoSteps(bool Computer1, bool Computer2) const;
    // How many moves one redo makes: the next move and, when a person made
    // it, the computer's replies that followed it.
    size_t RedoSteps(bool Computer1, bool Computer2) const;

    // Moves made so far; all recorded moves, the redo line included.
    size_t Applied() const { return FApplied; }
    const std::vector<TMoveRecord>& Moves() const { return FMoves; }

private:
    std::vector<TMoveRecord> FMoves;
    size_t FApplied = 0;
};
