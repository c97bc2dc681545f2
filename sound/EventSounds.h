#pragma once
// The game's event sounds and the files that hold them: one WAV file each,
// drawn at build time by cbg_soundgen into the folder "sounds" beside the
// pictures. Both the generator and the player read this list.

#include <array>
#include <cstdint>
#include <string_view>

enum class TEventSound : uint8_t {
    PlaceSeat1,   // a person's tile in slot 1: a wooden click
    PlaceSeat2,   // the same a little higher, for slot 2
    ComputerMove, // the computer put its tile
    Refused,      // a click that does nothing: the cell is taken, or it is not your turn
    Win,          // a rising figure with the winning line's first flash
    Draw,
    Undo,
    Hint,
    NewGame,
    ExampleBlocks, // the rules page lights a line of each example kind
    ExamplePictures,
    ExamplePositions,
};

struct TEventSoundFile {
    TEventSound Sound;
    std::string_view Name; // the file's name in the sounds folder
};

inline constexpr std::array<TEventSoundFile, 12> EventSoundFiles{{
    {TEventSound::PlaceSeat1, "place1.wav"},
    {TEventSound::PlaceSeat2, "place2.wav"},
    {TEventSound::ComputerMove, "computer.wav"},
    {TEventSound::Refused, "refused.wav"},
    {TEventSound::Win, "win.wav"},
    {TEventSound::Draw, "draw.wav"},
    {TEventSound::Undo, "undo.wav"},
    {TEventSound::Hint, "hint.wav"},
    {TEventSound::NewGame, "newgame.wav"},
    {TEventSound::ExampleBlocks, "example1.wav"},
    {TEventSound::ExamplePictures, "example2.wav"},
    {TEventSound::ExamplePositions, "example3.wav"},
}};

// The folder beside the program that holds the files.
inline constexpr std::string_view SoundFolderName = "sounds";

// Every file is mono 16-bit PCM at this rate.
inline constexpr int SoundSampleRate = 48000;

// The list runs in the order of TEventSound, so that a sound is its own index.
constexpr bool EventSoundsInOrder() {
    for (size_t I = 0; I < EventSoundFiles.size(); ++I)
        if (static_cast<size_t>(EventSoundFiles[I].Sound) != I)
            return false;
    return true;
}
static_assert(EventSoundsInOrder());

constexpr std::string_view EventSoundFileName(TEventSound Sound) {
    return EventSoundFiles[static_cast<size_t>(Sound)].Name;
}
