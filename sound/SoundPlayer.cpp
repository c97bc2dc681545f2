#include "sound/SoundPlayer.h"

#include "sound/CanberraContext.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// How long the destructor waits for a worker still talking to the server
// before it leaves it behind: the exit of the game must not wait for a
// server that does not answer.
constexpr std::chrono::milliseconds ExitWait{500};
// Sounds waiting beyond this many are dropped: a burst of events would
// only pile up noise behind the moment.
constexpr size_t QueueLimit = 8;

std::string EventId(TEventSound Sound) {
    std::string name(EventSoundFileName(Sound));
    return "cubango-" + name.substr(0, name.find('.'));
}

} // namespace

// What the player and its worker share; the worker keeps it alive when the
// player leaves it behind.
struct TSoundPlayer::TShared {
    std::string Folder;
    std::function<void(const std::string&)> Report;

    mutable std::mutex Lock;
    mutable std::condition_variable Changed;
    TState State = TState::NotStarted;
    bool On = true;
    int Volume = FullVolume;
    bool Stopping = false;
    bool Finished = false;
    std::deque<TEventSound> Queue;

    std::string PathOf(TEventSound Sound) const {
        return Folder + "/" + std::string(SoundFolderName) + "/" +
               std::string(EventSoundFileName(Sound));
    }

    void SetState(TState S) {
        std::lock_guard guard(Lock);
        State = S;
        Changed.notify_all();
    }

    // The worker: connect, load, then play what comes until told to stop.
    void Run() {
        std::optional<TCanberraContext> context;
        try {
            context.emplace();
            for (const TEventSoundFile& File : EventSoundFiles)
                context->Cache(EventId(File.Sound), PathOf(File.Sound));
            SetState(TState::Ready);
            for (;;) {
                TEventSound sound;
                double volumeDb;
                {
                    std::unique_lock guard(Lock);
                    Changed.wait(guard, [this] { return Stopping || !Queue.empty(); });
                    if (Stopping)
                        break;
                    sound = Queue.front();
                    Queue.pop_front();
                    volumeDb = VolumeDb(Volume);
                }
                context->Play(EventId(sound), PathOf(sound), volumeDb);
            }
        } catch (const ESoundUnavailable& e) {
            // Under the lock: once the player has gone, Report may have too.
            std::lock_guard guard(Lock);
            if (!Stopping)
                Report("cubango: the game plays without sound: " + std::string(e.what()));
            State = TState::Silent;
            Changed.notify_all();
        }
        context.reset();
        std::lock_guard guard(Lock);
        Queue.clear();
        Finished = true;
        Changed.notify_all();
    }
};

TSoundPlayer::TSoundPlayer(std::string Folder, std::function<void(const std::string&)> Report)
    : FShared(std::make_shared<TShared>()) {
    FShared->Folder = std::move(Folder);
    FShared->Report = std::move(Report);
}

TSoundPlayer::~TSoundPlayer() {
    std::unique_lock guard(FShared->Lock);
    if (FShared->State == TState::NotStarted)
        return;
    FShared->Stopping = true;
    FShared->Changed.notify_all();
    FShared->Changed.wait_for(guard, ExitWait, [this] { return FShared->Finished; });
}

void TSoundPlayer::Start() {
    std::lock_guard guard(FShared->Lock);
    if (FShared->State != TState::NotStarted)
        return;
    FShared->State = TState::Starting;
    // Detached: it ends by itself once told to stop, and holds what it uses.
    std::thread([Shared = FShared] { Shared->Run(); }).detach();
}

void TSoundPlayer::Play(TEventSound Sound) {
    std::lock_guard guard(FShared->Lock);
    const TState s = FShared->State;
    if (!FShared->On || FShared->Volume == 0 || s == TState::Silent ||
        FShared->Queue.size() >= QueueLimit)
        return;
    FShared->Queue.push_back(Sound);
    FShared->Changed.notify_all();
}

void TSoundPlayer::SetOn(bool On) {
    std::lock_guard guard(FShared->Lock);
    FShared->On = On;
    if (!On)
        FShared->Queue.clear();
}

bool TSoundPlayer::On() const {
    std::lock_guard guard(FShared->Lock);
    return FShared->On;
}

void TSoundPlayer::SetVolume(int Volume) {
    std::lock_guard guard(FShared->Lock);
    FShared->Volume = std::clamp(Volume, 0, FullVolume);
}

int TSoundPlayer::Volume() const {
    std::lock_guard guard(FShared->Lock);
    return FShared->Volume;
}

TSoundPlayer::TState TSoundPlayer::State() const {
    std::lock_guard guard(FShared->Lock);
    return FShared->State;
}

TSoundPlayer::TState TSoundPlayer::WaitUntilStarted(std::chrono::milliseconds Timeout) const {
    std::unique_lock guard(FShared->Lock);
    FShared->Changed.wait_for(guard, Timeout, [this] {
        return FShared->State == TState::Ready || FShared->State == TState::Silent;
    });
    return FShared->State;
}

double TSoundPlayer::VolumeDb(int Volume) {
    return 20 * std::log10(static_cast<double>(std::clamp(Volume, 1, FullVolume)) / FullVolume);
}
