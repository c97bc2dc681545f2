#pragma once
// The recipe of each event sound: what it is made of and how long it lasts.

#include "sound/EventSounds.h"

#include <cstdint>
#include <vector>

namespace soundgen {

// The sound's samples, mono at SoundSampleRate, finished (see Finish).
std::vector<int16_t> EventSoundSamples(TEventSound Sound);

} // namespace soundgen
