#pragma once
// One running copy per user session. TInstanceLock stands for a named mutex:
// a lock file in the user's runtime folder that a crashed holder does not
// keep (a lock whose process is gone counts as stale). TInstanceChannel
// stands for a registered broadcast message: a local (Unix domain) socket
// next to the lock, open to this user only, on which the first copy hears
// later copies announce themselves. Plain sockets keep the network library
// out of the program's start-up.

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

    // True when this process now holds the lock; false when another live
    // process holds it or the lock file cannot be made. Held until destroyed.
    bool Acquire();
    std::string FileName() const;

private:
    std::unique_ptr<QLockFile> FLock;
    std::string FFileName;
};

class TInstanceChannel {
public:
    // Message is the text the copies exchange; the socket is named after Name.
    TInstanceChannel(const std::string& Name, const std::string& Message);
    ~TInstanceChannel();
    TInstanceChannel(const TInstanceChannel&) = delete;
    TInstanceChannel& operator=(const TInstanceChannel&) = delete;

    // First copy: start listening. Call only while holding the instance
    // lock, since a socket left behind by a crashed copy is removed first.
    bool Listen();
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
    int FListener = -1;
    std::unique_ptr<QSocketNotifier> FListenNotifier;
    std::vector<std::unique_ptr<TClient>> FClients;
};
