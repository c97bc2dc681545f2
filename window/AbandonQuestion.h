#pragma once
// The question before a game with moves is abandoned by Exit or New: it
// counts as abandoned for both players and cannot be taken back. The player
// may tick "Don't ask again"; that is kept in the settings
// (AskBeforeAbandoning) and the question is not asked again.

#include <cstddef>
#include <functional>

class QWidget;

struct TAbandonReply {
    bool Abandon = false;
    bool DontAskAgain = false;
};
// Tests answer in place of the box; an empty hook shows the box again.
using TAbandonHook = std::function<TAbandonReply()>;
void SetAbandonQuestionHook(TAbandonHook Hook);

// Whether the game may go: it has no move, the player asked not to be asked,
// or the answer was Abandon.
bool MayAbandon(QWidget* Parent, size_t MovesMade);
