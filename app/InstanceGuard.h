#pragma once
// Deciding at start whether this copy of the game runs, on top of the lock
// and the channel of platform/SingleInstance.h. A second copy tells the
// first and ends; but when the guard itself cannot work (no lock file can
// be made, or the holder of the lock never answers), the game runs without
// it and says so on Warnings rather than ending without a word.

#include <cstdio>

class TInstanceLock;
class TInstanceChannel;

enum class TInstanceOutcome { RunThisCopy, OtherCopyTold };

// How long a later copy waits for the holder of the lock to answer: a first
// copy that is still starting up listens only after its window exists.
constexpr int InstanceAnswerWaitMs = 5000;

TInstanceOutcome ClaimTheOnlyCopy(TInstanceLock& Lock, TInstanceChannel& Channel,
                                  std::FILE* Warnings, int AnswerWaitMs = InstanceAnswerWaitMs);
