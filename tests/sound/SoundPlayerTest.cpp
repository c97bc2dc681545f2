// The player against a real sound server: what it plays comes out of the
// server's sink, and what it must not play does not; without a server, or
// with one that never answers, the game is told once and nothing waits.

#include "sound/SoundPlayer.h"
#include "tests/support/SoundServer.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TClock = TSoundServer::TClock;

// How long a loaded machine may take to connect and load the sounds, and
// to bring a sound out; a passing run never waits these out.
constexpr auto StartedWithin = 20s;
constexpr int OutWithinMs = 5000;
constexpr size_t WaveHeaderBytes = 44;

struct TReports {
    std::vector<std::string> Lines;
    std::mutex Lock;
    std::function<void(const std::string&)> Sink() {
        return [this](const std::string& Line) {
            std::lock_guard guard(Lock);
            Lines.push_back(Line);
        };
    }
};

// A player of this build's sounds, talking to Address.
struct TPlayerAt {
    explicit TPlayerAt(const std::string& Address, const std::string& Folder = CBG_BIN_DIR) {
        ::setenv("PULSE_SERVER", Address.c_str(), 1);
        Player.emplace(Folder, Reports.Sink());
    }
    TReports Reports;
    std::optional<TSoundPlayer> Player;
};

class SoundPlayer : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_SOUND_SERVER(Server); }
    // Plays Sound and returns when it came out, empty when it did not.
    std::optional<std::chrono::milliseconds> Delay(TSoundPlayer& Player, TEventSound Sound) {
        const auto asked = TClock::now();
        Player.Play(Sound);
        const auto out = Server.WaitForSound(asked, OutWithinMs);
        if (!out)
            return std::nullopt;
        return std::chrono::duration_cast<std::chrono::milliseconds>(*out - asked);
    }
    TSoundServer Server;
};

TEST_F(SoundPlayer, PlaysEverySoundThroughTheServer) {
    TPlayerAt at(Server.Address());
    at.Player->Start();
    ASSERT_EQ(at.Player->WaitUntilStarted(StartedWithin), TSoundPlayer::TState::Ready)
        << (at.Reports.Lines.empty() ? "" : at.Reports.Lines[0]);
    for (const TEventSoundFile& File : EventSoundFiles) {
        SCOPED_TRACE(std::string(File.Name));
        const auto asked = TClock::now();
        ASSERT_TRUE(Delay(*at.Player, File.Sound)) << "nothing came out";
        // The whole sound, not its start alone: most of its length stays
        // above -40 dBFS before the fade; each ends before the next begins.
        const int fileMs = int((std::filesystem::file_size(std::string(CBG_BIN_DIR) + "/sounds/" +
                                                           std::string(File.Name)) -
                                WaveHeaderBytes) /
                               2 * 1000 / SoundSampleRate);
        const int length = Server.SoundLengthMs(asked);
        EXPECT_GE(length, fileMs / 2);
        EXPECT_LE(length, fileMs + 2 * TSoundServer::BlockMs);
    }
    EXPECT_TRUE(at.Reports.Lines.empty()) << at.Reports.Lines[0];
}

TEST_F(SoundPlayer, ASoundAskedForDuringTheStartComesOnceReady) {
    TPlayerAt at(Server.Address());
    at.Player->Start();
    EXPECT_TRUE(Delay(*at.Player, TEventSound::NewGame));
}

TEST_F(SoundPlayer, TheVolumeSetsTheLoudness) {
    TPlayerAt at(Server.Address());
    at.Player->Start();
    ASSERT_EQ(at.Player->WaitUntilStarted(StartedWithin), TSoundPlayer::TState::Ready);
    const auto peakAt = [&](int Volume) {
        at.Player->SetVolume(Volume);
        const auto asked = TClock::now();
        Delay(*at.Player, TEventSound::Hint);
        return Server.PeakBetween(asked, asked + 600ms);
    };
    const int full = peakAt(TSoundPlayer::FullVolume);
    const int quarter = peakAt(TSoundPlayer::FullVolume / 4);
    // -3 dBFS, then 12 dB below it, within a decibel.
    EXPECT_NEAR(full, 23197, 2700);
    EXPECT_NEAR(double(quarter) / full, 0.25, 0.03);
}

TEST_F(SoundPlayer, OffOrAtNoVolumeNothingComesOut) {
    TPlayerAt at(Server.Address());
    at.Player->Start();
    ASSERT_EQ(at.Player->WaitUntilStarted(StartedWithin), TSoundPlayer::TState::Ready);
    struct TCase {
        const char* Name;
        bool On;
        int Volume;
    };
    for (const TCase& c :
         {TCase{"off", false, TSoundPlayer::FullVolume}, TCase{"volume 0", true, 0}}) {
        SCOPED_TRACE(c.Name);
        at.Player->SetOn(c.On);
        at.Player->SetVolume(c.Volume);
        const auto asked = TClock::now();
        at.Player->Play(TEventSound::Win);
        EXPECT_TRUE(Server.SilentBetween(asked, asked + 800ms));
    }
    // And on again, it plays.
    at.Player->SetOn(true);
    at.Player->SetVolume(TSoundPlayer::FullVolume);
    EXPECT_TRUE(Delay(*at.Player, TEventSound::Win));
}

// Without the server's help: a scratch folder for sockets and files.
class SoundPlayerWithoutServer : public testing::Test {
protected:
    std::string Scratch() {
        if (FScratch.empty()) {
            std::string pattern = "/tmp/cbg-nosound-XXXXXX";
            FScratch = ::mkdtemp(pattern.data());
        }
        return FScratch;
    }
    void TearDown() override {
        if (!FScratch.empty())
            std::filesystem::remove_all(FScratch);
    }

private:
    std::string FScratch;
};

TEST_F(SoundPlayerWithoutServer, SaysSoOnceAndPlaysOnQuietly) {
    TPlayerAt at("unix:" + Scratch() + "/no-server");
    at.Player->Start();
    ASSERT_EQ(at.Player->WaitUntilStarted(StartedWithin), TSoundPlayer::TState::Silent);
    for (const TEventSoundFile& File : EventSoundFiles)
        at.Player->Play(File.Sound);
    ASSERT_EQ(at.Reports.Lines.size(), 1u);
    EXPECT_EQ(at.Reports.Lines[0].rfind("cubango: ", 0), 0u) << at.Reports.Lines[0];
    EXPECT_EQ(at.Reports.Lines[0].find('\n'), std::string::npos) << at.Reports.Lines[0];
}

TEST_F(SoundPlayerWithoutServer, AServerThatNeverAnswersHoldsUpNothing) {
    // A socket that takes connections into its backlog and never reads them.
    const std::string path = Scratch() + "/silent-server";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    {
        TPlayerAt at("unix:" + path);
        at.Player->Start();
        for (const TEventSoundFile& File : EventSoundFiles)
            at.Player->Play(File.Sound);
        at.Player->SetOn(false);
        // The player goes here, with its worker perhaps still waiting.
    }
    ::close(fd);
}

TEST_F(SoundPlayer, AMissingSoundFileIsNamedInTheOneLine) {
    TPlayerAt at(Server.Address(), "/nonexistent-cubango-folder");
    at.Player->Start();
    ASSERT_EQ(at.Player->WaitUntilStarted(StartedWithin), TSoundPlayer::TState::Silent);
    ASSERT_EQ(at.Reports.Lines.size(), 1u);
    EXPECT_NE(at.Reports.Lines[0].find("/nonexistent-cubango-folder/sounds/place1.wav"),
              std::string::npos)
        << at.Reports.Lines[0];
}

} // namespace
