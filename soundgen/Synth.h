#pragma once
// The few instruments the event sounds are made of, as sums into a buffer
// of samples at the sound rate, and the finish every sound gets: fades at
// both ends and its peak set to -3 dBFS. Everything is plain arithmetic on
// doubles and a generator of our own for the noise, so the same source
// gives the same samples on every build.

#include <cstdint>
#include <vector>

namespace soundgen {

using TSamples = std::vector<double>;

// A silent buffer Ms milliseconds long.
TSamples Silence(double Ms);

// A sine at Hz from StartMs with a soft 2 ms attack, dying away with time
// constant DecayMs.
void AddPartial(TSamples& Out, double StartMs, double Hz, double Amp, double DecayMs);

// A sine sliding from FromHz to ToHz over the whole buffer, dying away with
// time constant DecayMs.
void AddGlide(TSamples& Out, double FromHz, double ToHz, double Amp, double DecayMs);

// A knock on wood: a burst of noise of 1.5 ms ringing in a resonance at Hz
// for about RingMs. Seed picks the noise.
void AddKnock(TSamples& Out, double StartMs, double Hz, double Amp, double RingMs, uint32_t Seed);

// The sound as 16-bit samples: raised-cosine fades over its first FadeInMs
// and last FadeOutMs, so both ends are silent, and its peak at -3 dBFS.
std::vector<int16_t> Finish(TSamples Samples, double FadeInMs, double FadeOutMs);

} // namespace soundgen
