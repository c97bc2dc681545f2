/*
 * Builds a sound by adding decaying sines and filtered noise into one buffer of doubles, then
 * turns that buffer into 16-bit samples. A caller starts with Silence, which fixes the length,
 * lays voices over each other with the Add functions, and ends with Finish. The voices stop at the
 * buffer's end and never lengthen it. Finish rescales the peak, so amplitudes matter only relative
 * to each other.
 */
#include "soundgen/Synth.h"

#include "sound/EventSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace soundgen {

namespace {

constexpr double Rate = SoundSampleRate;
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double AttackMs = 2;
constexpr double BurstMs = 1.5;
// -3 dBFS of full scale.
constexpr double PeakLevel = 0.70794578438413791;
constexpr double FullScale = 32767;

// Ms must not be negative: the cast to size_t would make a huge count of it.
size_t SampleAt(double Ms) {
    return static_cast<size_t>(std::lround(Ms * Rate / 1000));
}

// Rises from 0 to 1 over Count samples along half a cosine.
double RaisedCosine(size_t Index, size_t Count) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(Index) /
                                static_cast<double>(Count));
}

// xorshift32: the same noise everywhere, unlike the standard distributions.
class TNoise {
public:
    // Xorshift never leaves state 0, so seed 0 becomes 1 and gives the same noise as seed 1.
    explicit TNoise(uint32_t Seed) : FState(Seed ? Seed : 1) {}
    double Next() {
        FState ^= FState << 13;
        FState ^= FState >> 17;
        FState ^= FState << 5;
        // The state is 1 to 2^32 - 1, so the result lies strictly between -1 and 1.
        return static_cast<double>(FState) / 2147483648.0 - 1.0;
    }

private:
    uint32_t FState;
};

} // namespace

TSamples Silence(double Ms) {
    return TSamples(SampleAt(Ms), 0.0);
}

void AddPartial(TSamples& Out, double StartMs, double Hz, double Amp, double DecayMs) {
    const size_t start = SampleAt(StartMs);
    const size_t attack = SampleAt(AttackMs);
    const double decay = DecayMs * Rate / 1000;
    for (size_t i = start; i < Out.size(); ++i) {
        // Counted from the partial's own start, so the sine begins at phase 0 wherever it is
        // placed.
        const size_t n = i - start;
        const double rise = n < attack ? RaisedCosine(n, attack) : 1.0;
        Out[i] += Amp * rise * std::exp(-static_cast<double>(n) / decay) *
                  std::sin(TwoPi * Hz * static_cast<double>(n) / Rate);
    }
}

void AddGlide(TSamples& Out, double FromHz, double ToHz, double Amp, double DecayMs) {
    const double decay = DecayMs * Rate / 1000;
    double phase = 0;
    for (size_t i = 0; i < Out.size(); ++i) {
        // Halfway through a glide from 880 to 440 Hz, t is 0.5 and the pitch 880 * 0.5^0.5, about
        // 622 Hz.
        const double t = static_cast<double>(i) / static_cast<double>(Out.size());
        // Evenly in pitch, not in hertz, as a voice slides.
        const double hz = FromHz * std::pow(ToHz / FromHz, t);
        Out[i] += Amp * std::exp(-static_cast<double>(i) / decay) * std::sin(phase);
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by the elapsed time would bend the pitch.
        phase += TwoPi * hz / Rate;
    }
}

void AddKnock(TSamples& Out, double StartMs, double Hz, double Amp, double RingMs, uint32_t Seed) {
    TNoise noise(Seed);
    // A two-pole resonator whose impulse response dies by 1/e in RingMs.
    const double r = std::exp(-1000.0 / (RingMs * Rate));
    const double a1 = 2 * r * std::cos(TwoPi * Hz / Rate);
    const double a2 = -r * r;
    // Scales the resonator's gain at its peak down to about Amp.
    const double gain = (1 - r) * Amp;
    const size_t start = SampleAt(StartMs);
    const size_t burst = SampleAt(BurstMs);
    double y1 = 0, y2 = 0;
    for (size_t i = start; i < Out.size(); ++i) {
        const size_t n = i - start;
        // The noise starts at full strength and falls to 0 over the burst; after that the
        // resonator rings on from y1 and y2 alone.
        const double x = n < burst ? noise.Next() * (1 - RaisedCosine(n, burst)) : 0.0;
        const double y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        Out[i] += y;
    }
}

std::vector<int16_t> Finish(TSamples Samples, double FadeInMs, double FadeOutMs) {
    const size_t in = SampleAt(FadeInMs), out = SampleAt(FadeOutMs);
    // The fades may meet but not overlap, which also keeps both loops below inside the buffer.
    if (in + out > Samples.size())
        throw std::invalid_argument("the fades are longer than the sound");
    for (size_t n = 0; n < in; ++n)
        Samples[n] *= RaisedCosine(n, in);
    for (size_t n = 0; n < out; ++n)
        Samples[Samples.size() - 1 - n] *= RaisedCosine(n, out);
    double peak = 0;
    for (double s : Samples)
        peak = std::max(peak, std::fabs(s));
    // Checked before the division by peak.
    if (peak == 0)
        throw std::invalid_argument("the sound is silent");
    // With a peak of 2.0 the scale is about 11598.6, so the loudest sample becomes 23197, well
    // inside int16_t.
    const double scale = PeakLevel * FullScale / peak;
    std::vector<int16_t> pcm(Samples.size());
    std::transform(Samples.begin(), Samples.end(), pcm.begin(),
                   [scale](double s) { return static_cast<int16_t>(std::lround(s * scale)); });
    return pcm;
}

} // namespace soundgen
