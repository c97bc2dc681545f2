#pragma once
// A short fingerprint of the game both sides must agree on: every cell's
// owner, the player to move and the state. Sent after each move.

#include "game/CbgGame.h"

#include <cstdint>

uint64_t BoardDigest(const TCbgGame& Game);
