#pragma once
// One running copy per user session. TInstanceLock stands for a named mutex:
// a lock file in the user's runtime folder that a crashed holder does not
// keep (a lock whose process is gone counts as stale). TInstanceChannel
// stands for a registered broadcast message: a local (Unix domain) socket
// next to the lock, open to this user only, on which the first copy hears
// later copies announce themselves. Plain sockets keep the network library
// out of the program's start-up.

#include "platform/UniqueFd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLockFile;
class QSocketNotifier;

// The folder holding the lock and the socket: $XDG_RUNTIME_DIR, or Qt's
// per-user fallback under the temporary folder.
std::string InstanceFolder();

class TInstanceLock {
public:
    explicit TInstanceLock(const std::string& Name);
    ~TInstanceLock();
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    enum class TState { Held, HeldByAnother, Unavailable };
    // Held when this process now holds the lock (until destroyed);
    // HeldByAnother when a live process holds it; Unavailable when the lock
    // file cannot be made or read at all, with the reason in Problem().
    TState TryAcquire();
    // TryAcquire() == Held.
    bool Acquire();
    std::string FileName() const;
    const std::string& Problem() const { return FProblem; }

private:
    std::unique_ptr<QLockFile> FLock;
    std::string FFileName;
    std::string FProblem;
};

class TInstanceChannel {
public:
    // Message is the text the copies exchange; the socket is named after Name.
    TInstanceChannel(const std::string& Name, const std::string& Message);
    ~TInstanceChannel();
    TInstanceChannel(const TInstanceChannel&) = delete;
    TInstanceChannel& operator=(const TInstanceChannel&) = delete;

    // First copy: start listening. Call only while holding the instance
    // lock, since a socket left behind by a crashed copy is removed first;
    // anything else at the socket's path is left alone and Listen fails.
    // On failure the reason is in Problem().
    bool Listen();
    const std::string& Problem() const { return FProblem; }
    // Called on the GUI thread for each copy that posts the message.
    std::function<void()> OnMessage;

    // Later copy: tell the first. False when nobody listens.
    bool Post() const;
    std::string SocketName() const { return FSocketName; }

private:
    struct TClient;
    void Accept();
    void Read(TClient& Client);

    std::string FSocketName;
    std::string FMessage;
    std::string FProblem;
    TUniqueFd FListener;
    std::unique_ptr<QSocketNotifier> FListenNotifier;
    std::vector<std::unique_ptr<TClient>> FClients;
};
