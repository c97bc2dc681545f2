#include "platform/SingleInstance.h"

#include <QDir>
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

bool TInstanceLock::Acquire() {
    if (FLock && FLock->isLocked())
        return true;
    FLock = std::make_unique<QLockFile>(QString::fromStdString(FFileName));
    // The lock is held for the whole run; only a dead holder makes it stale.
    FLock->setStaleLockTime(0);
    return FLock->tryLock(0);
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
    int Socket = -1;
    std::unique_ptr<QSocketNotifier> Notifier;
    std::string Pending;
    ~TClient() {
        Notifier.reset();
        if (Socket >= 0)
            ::close(Socket);
    }
};

TInstanceChannel::TInstanceChannel(const std::string& Name, const std::string& Message)
    : FSocketName(InstanceFolder() + "/" + Name + ".socket"), FMessage(Message) {}

TInstanceChannel::~TInstanceChannel() {
    FClients.clear();
    FListenNotifier.reset();
    if (FListener >= 0) {
        ::close(FListener);
        ::unlink(FSocketName.c_str());
    }
}

bool TInstanceChannel::Listen() {
    sockaddr_un address;
    if (FListener >= 0 || !SocketAddress(FSocketName, address))
        return FListener >= 0;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return false;
    // A socket left by a crashed copy: ours now, since we hold the lock.
    ::unlink(FSocketName.c_str());
    // Only this user may connect.
    const mode_t oldMask = ::umask(0077);
    const bool bound = ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(s, 8) != 0) {
        ::close(s);
        return false;
    }
    FListener = s;
    FListenNotifier = std::make_unique<QSocketNotifier>(s, QSocketNotifier::Read);
    QObject::connect(FListenNotifier.get(), &QSocketNotifier::activated, FListenNotifier.get(),
                     [this] { Accept(); });
    return true;
}

void TInstanceChannel::Accept() {
    for (;;) {
        const int c = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (c < 0)
            return;
        auto client = std::make_unique<TClient>();
        client->Socket = c;
        client->Notifier = std::make_unique<QSocketNotifier>(c, QSocketNotifier::Read);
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
        const ssize_t n = ::read(Client.Socket, buffer, sizeof buffer);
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
        if (line == FMessage && OnMessage)
            OnMessage();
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

bool TInstanceChannel::Post() const {
    sockaddr_un address;
    if (!SocketAddress(FSocketName, address))
        return false;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    // A first copy that hangs must not hang this one.
    timeval timeout{1, 0};
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    bool sent = ::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (sent) {
        const std::string line = FMessage + "\n";
        sent =
            ::send(s, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    }
    ::close(s);
    return sent;
}
