#pragma once
// Deciding at start whether this copy of the game runs, on top of the lock
// and the channel of platform/SingleInstance.h. A second copy tells the
// first and ends once the first answers. A first copy that holds the lock
// but does not answer (stopped, or hung) is named on Warnings, and the
// player chooses between starting anyway and not starting. When the guard
// itself cannot work (no lock file can be made, or it stays unreadable) the
// game runs without it and says so on Warnings rather than ending without
// a word.

#include <QtGlobal>

#include <cstdio>
#include <functional>

class TInstanceLock;
class TInstanceChannel;

enum class TInstanceOutcome { RunThisCopy, OtherCopyTold, NotStarted };

// How long a later copy waits for the holder of the lock to answer, and for
// a lock being made to name its holder: a first copy that is still starting
// up answers only once its event loop runs.
constexpr int InstanceAnswerWaitMs = 5000;

// Asked when the copy holding the lock (process HolderPid) does not answer:
// true to start this copy anyway.
using TStartAnyway = std::function<bool(qint64 HolderPid)>;

TInstanceOutcome ClaimTheOnlyCopy(TInstanceLock& Lock, TInstanceChannel& Channel,
                                  std::FILE* Warnings, const TStartAnyway& StartAnyway,
                                  int AnswerWaitMs = InstanceAnswerWaitMs);
