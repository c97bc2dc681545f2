#pragma once
// A real sound server for one test: PulseAudio started as the test's user
// in a scratch runtime folder, with no configuration but a socket of its own
// and one sink that writes what it plays into a FIFO at the pace of the
// clock (a null sink's monitor records only silence here). A thread reads
// the FIFO from the start, so the recording tells when each stretch of
// sound came out. The server is killed, and its folder removed, when the
// object goes, and with the test's process if that dies first.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

class TSoundServer {
public:
    using TClock = std::chrono::steady_clock;
    // The recording is kept in blocks of this length.
    static constexpr int BlockMs = 5;
    // A block with a peak at least this loud holds sound: -40 dBFS.
    static constexpr int SoundPeak = 328;
    // A block quieter than this is silent: -60 dBFS.
    static constexpr int SilencePeak = 33;

    TSoundServer();
    ~TSoundServer();
    TSoundServer(const TSoundServer&) = delete;
    TSoundServer& operator=(const TSoundServer&) = delete;

    // False when the server did not start; Problem then says why.
    bool Running() const { return FRunning; }
    const std::string& Problem() const { return FProblem; }
    // The server's address, for PULSE_SERVER.
    std::string Address() const { return "unix:" + FRun + "/native"; }
    // A scratch folder of the test's, removed with the server.
    const std::string& Folder() const { return FFolder; }

    // When the first block holding sound came after From, waiting for it up
    // to TimeoutMs; empty when none came.
    std::optional<TClock::time_point> WaitForSound(TClock::time_point From, int TimeoutMs) const;
    // How long the sound lasted that began first after From, in ms, with
    // quiet gaps shorter than GapMs inside it.
    int SoundLengthMs(TClock::time_point From, int GapMs = 30) const;
    // Waits until the recording reaches To; then the loudest sample from
    // From to To, and whether every block between them was silent.
    int PeakBetween(TClock::time_point From, TClock::time_point To) const;
    bool SilentBetween(TClock::time_point From, TClock::time_point To) const;

private:
    struct TBlock {
        TClock::time_point Arrived;
        int Peak;
    };
    void Record(int Fd);
    bool Start();
    std::vector<TBlock> BlocksAfter(TClock::time_point From) const;
    void WaitUntilRecorded(TClock::time_point To) const;

    std::string FFolder, FRun, FFifo;
    pid_t FPid = -1;
    bool FRunning = false;
    std::string FProblem;
    mutable std::mutex FLock;
    std::vector<TBlock> FBlocks;
    bool FStop = false;
    std::thread FRecorder;
};

// Skips the test where PulseAudio is not installed, fails it where it is
// installed but did not start.
#define SKIP_WITHOUT_SOUND_SERVER(Server)                                                          \
    if (const TSoundServer& server_ = (Server); !server_.Running()) {                              \
        if (server_.Problem() == TSoundServerMissing)                                              \
            GTEST_SKIP() << TSoundServerMissing;                                                   \
        FAIL() << server_.Problem();                                                               \
    }

inline constexpr const char* TSoundServerMissing = "pulseaudio is not installed";
