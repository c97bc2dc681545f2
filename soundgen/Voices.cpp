#include "soundgen/Voices.h"

#include "soundgen/Synth.h"

#include <initializer_list>
#include <stdexcept>

namespace soundgen {

namespace {

// Notes of the figures, in hertz.
constexpr double E4 = 329.63, G4 = 392.00, C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99,
                 A5 = 880.00, C6 = 1046.50, Cs6 = 1108.73, E6 = 1318.51;
// Slot 2's click lies about two semitones above slot 1's.
constexpr double SecondSeatPitch = 1.12;
// The winning line flashes in steps of 400 ms; the figure rises through the
// first step, while the line shows highlighted, and rings out in the next.
constexpr double WinNoteMs = 100;

// A struck bar or bell: a fundamental with a bright overtone that dies first.
void AddBell(TSamples& Out, double StartMs, double Hz, double Amp, double DecayMs) {
    AddPartial(Out, StartMs, Hz, Amp, DecayMs);
    AddPartial(Out, StartMs, Hz * 2.76, Amp * 0.25, DecayMs * 0.3);
}

std::vector<int16_t> Click(double Hz, uint32_t Seed) {
    TSamples s = Silence(90);
    AddKnock(s, 0, Hz, 1.0, 14, Seed);
    AddKnock(s, 0, Hz * 2.3, 0.5, 6, Seed + 1);
    AddPartial(s, 0, Hz / 2, 0.3, 18);
    return Finish(std::move(s), 0.5, 20);
}

std::vector<int16_t> Figure(std::initializer_list<double> Notes, double StepMs, double LengthMs,
                            double DecayMs) {
    TSamples s = Silence(LengthMs);
    double at = 0;
    for (double hz : Notes) {
        AddBell(s, at, hz, 1.0, DecayMs);
        at += StepMs;
    }
    return Finish(std::move(s), 1, 60);
}

std::vector<int16_t> Ping(double Hz) {
    TSamples s = Silence(220);
    AddBell(s, 0, Hz, 1.0, 60);
    return Finish(std::move(s), 1, 40);
}

} // namespace

std::vector<int16_t> EventSoundSamples(TEventSound Sound) {
    switch (Sound) {
    case TEventSound::PlaceSeat1:
        return Click(900, 11);
    case TEventSound::PlaceSeat2:
        return Click(900 * SecondSeatPitch, 23);
    case TEventSound::ComputerMove: {
        // A click on a darker wood with a soft note under it.
        TSamples s = Silence(160);
        AddKnock(s, 0, 620, 1.0, 18, 37);
        AddBell(s, 0, D5, 0.35, 45);
        return Finish(std::move(s), 0.5, 40);
    }
    case TEventSound::Refused: {
        // Low, dull and slow to start: a soft "no".
        TSamples s = Silence(130);
        AddPartial(s, 0, 170, 1.0, 35);
        AddPartial(s, 0, 255, 0.4, 25);
        return Finish(std::move(s), 8, 40);
    }
    case TEventSound::Win:
        return Figure({C5, E5, G5, C6}, WinNoteMs, 600, 120);
    case TEventSound::Draw:
        return Figure({G4, E4}, 160, 480, 110);
    case TEventSound::Undo: {
        TSamples s = Silence(170);
        AddGlide(s, A5, A5 / 2, 1.0, 70);
        return Finish(std::move(s), 3, 50);
    }
    case TEventSound::Hint: {
        TSamples s = Silence(320);
        AddBell(s, 0, E6, 1.0, 90);
        return Finish(std::move(s), 1, 80);
    }
    case TEventSound::NewGame:
        return Figure({G4, D5}, 110, 380, 90);
    case TEventSound::ExampleBlocks:
        return Ping(E5);
    case TEventSound::ExamplePictures:
        return Ping(A5);
    case TEventSound::ExamplePositions:
        return Ping(Cs6);
    }
    throw std::invalid_argument("no recipe for this sound");
}

} // namespace soundgen
