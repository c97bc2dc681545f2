#pragma once
// Starting a network game: the host listens and checks each joiner's hello
// (join code, version, seat); the joiner connects and answers the host's
// hello. Either hands over a TNetGame once both hellos are through.

#include "net/JoinCode.h"
#include "net/NetGame.h"

#include <QTcpServer>

#include <stdexcept>

class ENetSetup : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int HelloTimeoutMs = 5000;
inline constexpr int ConnectTimeoutMs = 5000;
inline constexpr int RetryIntervalMs = 1000;
// Joiners whose hello is still awaited; more are turned away at once.
inline constexpr int MaxPendingJoiners = 4;

struct TNetPlayer {
    std::string Name;
    uint8_t Seat = 1;
};

// host[:port] or [v6]:port; the default port when none is given.
void ParseNetAddress(const std::string& Text, QString& Host, uint16_t& Port);

class TNetHost : public QObject {
    Q_OBJECT
public:
    TNetHost(TCbgGame& Game, TNetPlayer Local, std::string Code, QObject* Parent = nullptr);
    // Throws ENetSetup when the port cannot be had.
    void Listen(uint16_t Port);
    uint16_t Port() const { return FServer.serverPort(); }

signals:
    void Joined(TNetGame* Game);
    // One line for each joiner turned away, and why.
    void Log(const QString& Line);

private:
    void Accept();
    // True when the hello brings back the peer of the game that lost it.
    bool Check(TNetConnection* Connection, const TNetMessage& Hello);

    TCbgGame& FGame;
    TNetPlayer FLocal;
    std::string FCode;
    std::string FToken;
    QTcpServer FServer;
    TJoinAttempts FAttempts;
    TNetGame* FRunning = nullptr;
    int FPending = 0;
};

// Connects to Host:Port and joins with Code; Joined or Failed follows.
class TNetJoin : public QObject {
    Q_OBJECT
public:
    TNetJoin(TCbgGame& Game, TNetPlayer Local, std::string Code, QObject* Parent = nullptr);
    void Start(const QString& Host, uint16_t Port);

signals:
    void Joined(TNetGame* Game);
    void Failed(const QString& Reason);

private:
    TCbgGame& FGame;
    TNetPlayer FLocal;
    std::string FCode;
    void Again();
    void Fail(const QString& Reason);

    QString FHostName;
    QString FHost;
    uint16_t FPort = 0;
    std::string FToken;
    bool FHelloSent = false;
    TNetGame* FRunning = nullptr;
};
