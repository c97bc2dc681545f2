#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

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

TInstanceChannel::TInstanceChannel(const std::string& Name, const std::string& Message)
    : FSocketName(InstanceFolder() + "/" + Name + ".socket"), FMessage(Message) {}

TInstanceChannel::~TInstanceChannel() = default;

bool TInstanceChannel::Listen() {
    const QString name = QString::fromStdString(FSocketName);
    QLocalServer::removeServer(name);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(name)) {
        FServer.reset();
        return false;
    }
    QLocalServer* server = FServer.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                while (socket->canReadLine()) {
                    const QByteArray line = socket->readLine().trimmed();
                    if (line == QByteArray::fromStdString(FMessage) && OnMessage)
                        OnMessage();
                }
            });
        }
    });
    return true;
}

bool TInstanceChannel::Post() const {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(FSocketName));
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(QByteArray::fromStdString(FMessage + "\n"));
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}
