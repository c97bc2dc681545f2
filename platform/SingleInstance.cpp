#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

std::string InstanceFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir.toStdString();
}

TInstanceLock::TInstanceLock(const std::string& Name)
    : FFileName(InstanceFolder() + "/" + Name + ".lock") {}

TInstanceLock::~TInstanceLock() = default;

std::string TInstanceLock::FileName() const {
    return FFileName;
}

TInstanceLock::TState TInstanceLock::TryAcquire() {
    if (FLock && FLock->isLocked())
        return TState::Held;
    FProblem.clear();
    FLock = std::make_unique<QLockFile>(QString::fromStdString(FFileName));
    // The lock is held for the whole run; only a dead holder makes it stale.
    FLock->setStaleLockTime(0);
    if (FLock->tryLock(0))
        return TState::Held;
    QString host, application;
    if (FLock->error() == QLockFile::LockFailedError) {
        if (FLock->getLockInfo(&FHolderPid, &host, &application))
            return TState::HeldByAnother;
        // A copy makes the file first and writes its name into it after.
        if (QFileInfo(QString::fromStdString(FFileName)).isFile())
            return TState::BeingMade;
        // Something else in its place (a folder, say) is held by nobody
        // who could ever answer.
        FProblem = "it names no running copy and cannot be replaced";
        return TState::Unavailable;
    }
    FProblem = FLock->error() == QLockFile::PermissionError ? "permission denied"
                                                            : "the lock file cannot be made";
    return TState::Unavailable;
}

bool TInstanceLock::Acquire() {
    return TryAcquire() == TState::Held;
}

bool TInstanceLock::RemoveIfAbandoned() {
    // Only when no process holds the file's own lock.
    return QLockFile(QString::fromStdString(FFileName)).removeStaleLockFile();
}

namespace {

// The socket's address; false when the path does not fit one.
bool SocketAddress(const std::string& Path, sockaddr_un& Address) {
    std::memset(&Address, 0, sizeof Address);
    Address.sun_family = AF_UNIX;
    if (Path.empty() || Path.size() >= sizeof Address.sun_path)
        return false;
    std::memcpy(Address.sun_path, Path.data(), Path.size());
    return true;
}

} // namespace

struct TInstanceChannel::TClient {
    // Declared first, so it outlives the notifier watching it.
    TUniqueFd Socket;
    std::unique_ptr<QSocketNotifier> Notifier;
    std::string Pending;
};

TInstanceChannel::TInstanceChannel(const std::string& Name, const std::string& Message)
    : FSocketName(InstanceFolder() + "/" + Name + ".socket"), FMessage(Message) {}

TInstanceChannel::~TInstanceChannel() {
    FClients.clear();
    FListenNotifier.reset();
    if (FListener) {
        FListener.Reset();
        ::unlink(FSocketName.c_str());
    }
}

bool TInstanceChannel::Listen() {
    if (FListener)
        return true;
    FProblem.clear();
    sockaddr_un address;
    if (!SocketAddress(FSocketName, address)) {
        FProblem = "the path is too long for a socket";
        return false;
    }
    TUniqueFd s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!s) {
        FProblem = std::strerror(errno);
        return false;
    }
    // A socket left by a crashed copy is ours now, since we hold the lock;
    // whatever else has the name is not ours to delete.
    struct stat st {};
    if (::lstat(FSocketName.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            FProblem = "something that is not a socket has its name";
            return false;
        }
        ::unlink(FSocketName.c_str());
    }
    // Only this user may connect.
    const mode_t oldMask = ::umask(0077);
    const bool bound =
        ::bind(s.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(s.Get(), 8) != 0) {
        FProblem = std::strerror(errno);
        return false;
    }
    FListener = std::move(s);
    FListenNotifier = std::make_unique<QSocketNotifier>(FListener.Get(), QSocketNotifier::Read);
    QObject::connect(FListenNotifier.get(), &QSocketNotifier::activated, FListenNotifier.get(),
                     [this] { Accept(); });
    return true;
}

void TInstanceChannel::Accept() {
    for (;;) {
        TUniqueFd c(::accept4(FListener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!c)
            return;
        auto client = std::make_unique<TClient>();
        client->Socket = std::move(c);
        client->Notifier =
            std::make_unique<QSocketNotifier>(client->Socket.Get(), QSocketNotifier::Read);
        TClient* raw = client.get();
        QObject::connect(raw->Notifier.get(), &QSocketNotifier::activated, raw->Notifier.get(),
                         [this, raw] { Read(*raw); });
        FClients.push_back(std::move(client));
    }
}

void TInstanceChannel::Read(TClient& Client) {
    char buffer[256];
    bool closed = false;
    for (;;) {
        const ssize_t n = ::read(Client.Socket.Get(), buffer, sizeof buffer);
        if (n > 0) {
            Client.Pending.append(buffer, static_cast<size_t>(n));
            continue;
        }
        closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
        break;
    }
    // Whole lines only; a copy that sends nonsense is ignored.
    size_t end;
    while ((end = Client.Pending.find('\n')) != std::string::npos) {
        const std::string line = Client.Pending.substr(0, end);
        Client.Pending.erase(0, end + 1);
        if (line != FMessage)
            continue;
        if (OnMessage)
            OnMessage();
        // The same line back: this copy is alive and has handled it.
        const std::string answer = FMessage + "\n";
        [[maybe_unused]] const ssize_t sent =
            ::send(Client.Socket.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
    }
    if (closed || Client.Pending.size() > 4096) {
        // Not from inside the notifier's own signal: drop it once it returns.
        Client.Notifier->setEnabled(false);
        TClient* done = &Client;
        QMetaObject::invokeMethod(
            FListenNotifier.get(),
            [this, done] {
                std::erase_if(FClients, [done](const auto& c) { return c.get() == done; });
            },
            Qt::QueuedConnection);
    }
}

TUniqueFd TInstanceChannel::Post() const {
    sockaddr_un address;
    if (!SocketAddress(FSocketName, address))
        return {};
    TUniqueFd s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!s)
        return {};
    // A first copy that hangs must not hang this one.
    timeval timeout{1, 0};
    ::setsockopt(s.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(s.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {};
    const std::string line = FMessage + "\n";
    if (::send(s.Get(), line.data(), line.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(line.size()))
        return {};
    return s;
}

TInstanceChannel::TAnswer TInstanceChannel::ReadAnswer(const TUniqueFd& Connection) const {
    const std::string expected = FMessage + "\n";
    char buffer[256];
    // Peeked, so that a part of the line stays until the rest comes.
    const ssize_t n = ::recv(Connection.Get(), buffer, sizeof buffer, MSG_PEEK | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return TAnswer::Waiting;
    if (n <= 0)
        return TAnswer::Gone;
    const std::string got(buffer, size_t(n));
    if (got.size() >= expected.size())
        return got.compare(0, expected.size(), expected) == 0 ? TAnswer::Answered : TAnswer::Gone;
    return expected.compare(0, got.size(), got) == 0 ? TAnswer::Waiting : TAnswer::Gone;
}
