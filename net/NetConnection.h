#pragma once
// One peer's TCP connection as a stream of checked messages. It keeps the
// peer within bounds (line length, bytes waiting, messages a second, a
// ping answered) and closes at the first breach, telling why in one line.

#include "net/LineSplitter.h"
#include "net/Protocol.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

inline constexpr int PingIntervalMs = 2000;
inline constexpr int SilenceLimitMs = 10000;
inline constexpr int MaxMessagesPerSecond = 100;
// Replies not yet taken by a peer that does not read.
inline constexpr qint64 MaxUnsentBytes = 64 * 1024;

class QHostAddress;
// An address as the log shows it.
QString ShownAddress(const QHostAddress& Address);

class TNetConnection : public QObject {
    Q_OBJECT
public:
    // Takes the socket over; it must be connected.
    explicit TNetConnection(QTcpSocket* Socket, QObject* Parent = nullptr);
    void Send(const TNetMessage& Message);
    // Closes once; Reason goes out with Closed. Fault: the peer or the
    // network broke a rule, rather than a goodbye.
    void Close(const QString& Reason, bool Fault);
    QString PeerAddress() const;
    bool IsOpen() const { return !FClosed; }
    // Closed because the network failed (a drop, an error, silence), not
    // because the peer broke a rule or said goodbye: worth a reconnect.
    bool Lost() const { return FLost; }

signals:
    void Received(const TNetMessage& Message);
    void Closed(const QString& Reason, bool Fault);

private:
    void ReadAvailable();
    void Tick();
    void Lose(const QString& Reason);

    QTcpSocket* FSocket;
    TLineSplitter FLines;
    QTimer FPing;
    QElapsedTimer FSinceHeard;
    QElapsedTimer FRateWindow;
    int FMessagesInWindow = 0;
    uint64_t FPingCount = 0;
    bool FClosed = false;
    bool FLost = false;
};
