/*
 * Carries messages over a TCP socket that it takes over as its child. Received bytes are cut into
 * lines, parsed, counted against a rate limit and emitted as Received, while a timer sends pings
 * and watches for silence. Each ending goes through Close, directly or by way of Lose, and FClosed
 * lets only the first one emit Closed.
 */
#include "net/NetConnection.h"

#include <QHostAddress>

namespace {
constexpr qint64 ReadChunk = 16 * 1024;
}

TNetConnection::TNetConnection(QTcpSocket* Socket, QObject* Parent)
    : QObject(Parent), FSocket(Socket) {
    FSocket->setParent(this);
    // With a bounded read buffer, unread data stays in the system's buffers and TCP slows the
    // sender down.
    FSocket->setReadBufferSize(ReadChunk);
    connect(FSocket, &QTcpSocket::readyRead, this, &TNetConnection::ReadAvailable);
    connect(FSocket, &QTcpSocket::disconnected, this,
            [this] { Lose("the connection was closed by the other side"); });
    connect(FSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        Lose("connection lost: " + FSocket->errorString());
    });
    FPing.setInterval(PingIntervalMs);
    connect(&FPing, &QTimer::timeout, this, &TNetConnection::Tick);
    FPing.start();
    FSinceHeard.start();
    FRateWindow.start();
    // Bytes that came with the connection are read as soon as the owner listens.
    QTimer::singleShot(0, this, &TNetConnection::ReadAvailable);
}

QString TNetConnection::PeerAddress() const {
    return ShownAddress(FSocket->peerAddress());
}

QString ShownAddress(const QHostAddress& Address) {
    // A dual-stack server sees IPv4 peers as ::ffff:a.b.c.d; the log says a.b.c.d.
    bool IsV4 = false;
    const quint32 V4 = Address.toIPv4Address(&IsV4);
    return IsV4 ? QHostAddress(V4).toString() : Address.toString();
}

void TNetConnection::Send(const TNetMessage& Message) {
    if (FClosed)
        return;
    const std::string Line = FormatNetMessage(Message);
    FSocket->write(Line.data(), qint64(Line.size()));
    // Data the peer does not take piles up in the socket's write buffer; past the limit the
    // connection is dropped instead of letting memory grow.
    if (FSocket->bytesToWrite() > MaxUnsentBytes)
        Close("the other side does not read what is sent", true);
}

void TNetConnection::Lose(const QString& Reason) {
    // Closing aborts the socket, which reports a drop of its own: not a second loss.
    if (FClosed)
        return;
    // Set before Close, so that a slot of Closed already sees it.
    FLost = true;
    Close(Reason, true);
}

void TNetConnection::Close(const QString& Reason, bool Fault) {
    if (FClosed)
        return;
    // Set before the socket is touched, since disconnecting can raise signals that lead back here.
    FClosed = true;
    FPing.stop();
    // An orderly close sends what is still queued, and disconnectFromHost waits for the rest to be
    // written. After a fault, abort drops it at once.
    if (!Fault)
        FSocket->flush();
    FSocket->disconnectFromHost();
    if (Fault)
        FSocket->abort();
    emit Closed(Reason, Fault);
}

void TNetConnection::Tick() {
    // Any parsed message restarts this clock, not just a Pong. Silence is checked only on a tick,
    // so it can be noticed up to one ping interval late.
    if (FSinceHeard.elapsed() > SilenceLimitMs) {
        Lose("no answer from the other side for " + QString::number(SilenceLimitMs / 1000) + " s");
        return;
    }
    Send(NetMessage(TNetKind::Ping, ++FPingCount));
}

void TNetConnection::ReadAvailable() {
    char Buffer[ReadChunk];
    // A slot of Received may close the connection: stop reading then.
    while (!FClosed && FSocket->bytesAvailable() > 0) {
        const qint64 Got = FSocket->read(Buffer, sizeof Buffer);
        if (Got <= 0)
            return;
        try {
            FLines.Feed(std::string_view(Buffer, size_t(Got)));
            while (!FClosed && FLines.HasLine()) {
                const TNetMessage Message = ParseNetLine(FLines.TakeLine());
                FSinceHeard.restart();
                // The window restarts with the first message that arrives a second or more after
                // the last restart; pings and pongs count towards the limit too.
                if (FRateWindow.elapsed() >= 1000) {
                    FRateWindow.restart();
                    FMessagesInWindow = 0;
                }
                if (++FMessagesInWindow > MaxMessagesPerSecond)
                    throw ENetProtocol("more than " + std::to_string(MaxMessagesPerSecond) +
                                       " messages a second");
                // Pings are answered here and pongs only refresh the silence clock; neither
                // reaches the slots of Received.
                if (Message.Kind == TNetKind::Ping)
                    Send(NetMessage(TNetKind::Pong, Message.Number));
                else if (Message.Kind != TNetKind::Pong)
                    emit Received(Message);
            }
        } catch (const ENetProtocol& E) {
            // A protocol error closes as a fault but not through Lose, so FLost is not set here.
            Close(QString::fromStdString(E.what()), true);
        }
    }
}
