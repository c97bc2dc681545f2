#pragma once
// One running copy per user session. TInstanceLock stands for a named mutex:
// a lock file in the user's runtime folder that a crashed holder does not
// keep (a lock whose process is gone counts as stale). TInstanceChannel
// stands for a registered broadcast message: a local (Unix domain) socket
// next to the lock, open to this user only, on which the first copy hears
// later copies announce themselves. Plain sockets keep the network library
// out of the program's start-up.

#include "platform/UniqueFd.h"

#include <QtGlobal>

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

    enum class TState { Held, HeldByAnother, BeingMade, Unavailable };
    // Held when this process now holds the lock (until destroyed);
    // HeldByAnother when a live process holds it (HolderPid() says which);
    // BeingMade when the lock file is there but names nobody yet, as while
    // another copy is writing it; Unavailable when the lock cannot be made
    // or is not a file at all, with the reason in Problem().
    TState TryAcquire();
    qint64 HolderPid() const { return FHolderPid; }
    // Removes a lock file that no process has open with its lock, as a copy
    // killed while making it leaves it; true when it went.
    bool RemoveIfAbandoned();
    // TryAcquire() == Held.
    bool Acquire();
    std::string FileName() const;
    const std::string& Problem() const { return FProblem; }

private:
    std::unique_ptr<QLockFile> FLock;
    std::string FFileName;
    std::string FProblem;
    qint64 FHolderPid = 0;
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
    // Called on the GUI thread for each copy that posts the message; the
    // copy gets its answer once it returns.
    std::function<void()> OnMessage;

    // Later copy: tell the first. The connection is kept for the answer;
    // none when nobody listens.
    TUniqueFd Post() const;
    // Waiting while nothing came back yet, Answered once the first copy
    // answered, Gone when it hung up without an answer.
    enum class TAnswer { Waiting, Answered, Gone };
    TAnswer ReadAnswer(const TUniqueFd& Connection) const;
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
