#pragma once
// TCanberraContext: one connection to the desktop's sound server through
// libcanberra, with the game's sounds uploaded into the server's cache so
// that a play only names one. Not thread-safe by itself: TSoundPlayer
// keeps it on its worker thread. Every failure throws ESoundUnavailable
// with what went wrong.

#include <stdexcept>
#include <string>

struct ca_context;

class ESoundUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TCanberraContext {
public:
    // Connects to the sound server; throws when there is none.
    TCanberraContext();
    ~TCanberraContext();
    TCanberraContext(const TCanberraContext&) = delete;
    TCanberraContext& operator=(const TCanberraContext&) = delete;

    // Uploads the WAV file at Path into the server's cache as EventId.
    void Cache(const std::string& EventId, const std::string& Path);
    // Plays EventId, from the cache or else from Path, at VolumeDb (0 is
    // full, in whole decibels).
    void Play(const std::string& EventId, const std::string& Path, double VolumeDb);

private:
    ca_context* FContext = nullptr;
};
