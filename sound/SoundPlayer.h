#pragma once
// TSoundPlayer: plays the game's event sounds through the desktop's sound
// server, off the GUI thread. Start hands the connection and the loading
// of the sounds to a worker thread and returns at once, so the window
// calls it after its first frame; Play only queues the sound. Where there
// is no sound server, or the server fails, the game goes on silently and
// Report hears of it once. The destructor waits only briefly for a worker
// held up by a server that does not answer: it never holds up the exit.

#include "sound/EventSounds.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class TSoundPlayer {
public:
    // Loudness: 0 silent .. 100 as the sounds were made.
    static constexpr int FullVolume = 100;

    // What the worker came to: sounds play once Ready.
    enum class TState { NotStarted, Starting, Ready, Silent };

    // Folder holds the sound files; Report gets the one line about a sound
    // server that fails, on the worker thread, and never once the player
    // has gone.
    TSoundPlayer(std::string Folder, std::function<void(const std::string&)> Report);
    ~TSoundPlayer();
    TSoundPlayer(const TSoundPlayer&) = delete;
    TSoundPlayer& operator=(const TSoundPlayer&) = delete;

    // Connects and loads the sounds on the worker; again does nothing.
    void Start();
    // Queues Sound, played once the worker is Ready; dropped while off,
    // silent or at volume 0. A sound asked for before Ready waits for it.
    void Play(TEventSound Sound);

    void SetOn(bool On);
    bool On() const;
    // Volume is clamped to 0..FullVolume.
    void SetVolume(int Volume);
    int Volume() const;

    TState State() const;
    // Waits up to Timeout for the start to end; the state it ended in.
    TState WaitUntilStarted(std::chrono::milliseconds Timeout) const;

    // A volume in 0..FullVolume as the sound server's gain in decibels.
    static double VolumeDb(int Volume);

private:
    struct TShared;
    std::shared_ptr<TShared> FShared;
};
