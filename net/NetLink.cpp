/*
 * Brings two sides from a bare TCP connection to a shared TNetGame. The host speaks first: Accept
 * sends its hello with the session token, the joiner answers with join code and seat, and Check
 * decides between a new game, a returning peer and a refusal. The joiner takes the host's next
 * message as its acceptance and passes that message on to the game. Until then the host or joiner
 * owns the connection and a timer limits the wait; afterwards their handlers are disconnected and
 * the game has it. After a loss the joiner dials again with the token, and both sides call Resume
 * on the game they kept.
 */
#include "net/NetLink.h"

#include "CubangoVersion.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <chrono>

namespace {

// The host sends "-" as code and its token; the joiner sends the code, and "-" as token unless it
// is coming back to a game.
TNetMessage Hello(const TNetPlayer& Player, const std::string& Code, const std::string& Token) {
    TNetMessage M = NetMessage(TNetKind::Hello);
    M.Program = CubangoVersion;
    M.Protocol = NetProtocolVersion;
    M.Code = Code;
    M.Seat = Player.Seat;
    M.Token = Token;
    M.Name = Player.Name;
    return M;
}

// The checks both sides make of the other's hello.
void CheckHello(const TNetMessage& M) {
    // The kind comes first, since the other fields mean something only in a hello.
    if (M.Kind != TNetKind::Hello)
        throw ENetProtocol("a message before the hello");
    if (M.Protocol != NetProtocolVersion)
        throw ENetProtocol("the other side speaks protocol version " + std::to_string(M.Protocol) +
                           ", this game " + std::to_string(NetProtocolVersion));
}

} // namespace

// "[::1]:5000" gives host "::1" and port 5000, "::1" is taken whole with the default port, and
// "host:" is refused because a colon promises a port. Host is set only on success; Port may
// already hold the default when the port text is refused.
void ParseNetAddress(const std::string& Text, QString& Host, uint16_t& Port) {
    std::string Name = Text;
    std::string PortText;
    bool HasPort = false;
    const size_t Colon = Text.find(':');
    if (!Text.empty() && Text[0] == '[') {
        const size_t Close = Text.find(']');
        if (Close == std::string::npos)
            throw ENetSetup("the address " + Text + " lacks its ']'");
        Name = Text.substr(1, Close - 1);
        const std::string Rest = Text.substr(Close + 1);
        if (!Rest.empty() && Rest[0] != ':')
            throw ENetSetup("the address " + Text + " has no ':' before its port");
        HasPort = !Rest.empty();
        PortText = HasPort ? Rest.substr(1) : "";
    } else if (Colon != std::string::npos && Colon == Text.rfind(':')) {
        // Reached only with exactly one colon, so an unbracketed IPv6 address is not cut at its
        // last group.
        Name = Text.substr(0, Colon);
        PortText = Text.substr(Colon + 1);
        HasPort = true;
    } // more than one ':' and no brackets: a bare IPv6 address
    if (Name.empty())
        throw ENetSetup("the address " + Text + " names no host");
    Port = DefaultNetPort;
    if (HasPort) {
        // At most five digits keeps stoul from overflowing. 99999 still gets through here and
        // fails the range check below.
        bool Valid = !PortText.empty() && PortText.size() <= 5;
        for (char C : PortText)
            Valid = Valid && C >= '0' && C <= '9';
        // Bad text becomes 0, which is refused together with a real port 0.
        const unsigned long Value = Valid ? std::stoul(PortText) : 0;
        if (Value == 0 || Value > 65535)
            throw ENetSetup("the port of " + Text + " must be a number from 1 to 65535");
        Port = uint16_t(Value);
    }
    Host = QString::fromStdString(Name);
}

TNetHost::TNetHost(TCbgGame& Game, TNetPlayer Local, std::string Code, QObject* Parent)
    : QObject(Parent), FGame(Game), FLocal(std::move(Local)), FCode(std::move(Code)),
      FToken(NewSessionToken()) {
    connect(&FServer, &QTcpServer::newConnection, this, &TNetHost::Accept);
}

void TNetHost::Listen(uint16_t Port) {
    if (!FServer.listen(QHostAddress::Any, Port))
        throw ENetSetup("cannot host on port " + std::to_string(Port) + ": " +
                        FServer.errorString().toStdString());
}

void TNetHost::Accept() {
    // One signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket* Socket = FServer.nextPendingConnection()) {
        const QString Address = ShownAddress(Socket->peerAddress());
        const char* Refusal = nullptr;
        if (FRunning && FRunning->IsOpen())
            Refusal = "a game is already running";
        else if (FPending >= MaxPendingJoiners)
            Refusal = "too many joiners at once";
        else if (!FAttempts.MayTry(Address, std::chrono::steady_clock::now()))
            Refusal = "too many wrong join codes in a minute";
        if (Refusal) {
            emit Log("turned away " + Address + ": " + Refusal);
            // Written raw, as no TNetConnection exists yet. The joiner reads it as Bye and reports
            // that it was turned away; disconnectFromHost lets the pending bytes go out first.
            Socket->write("bye\n");
            Socket->disconnectFromHost();
            connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
            continue;
        }
        auto* Connection = new TNetConnection(Socket, this);
        // Taken back exactly once: by the Closed handler if the joiner drops out or is refused, or
        // by the Received handler once Check lets it in. A missed decrement would use up one of
        // the MaxPendingJoiners places for good.
        ++FPending;
        Connection->Send(Hello(FLocal, "-", FToken));
        // A child of the connection, so it goes when the connection is deleted.
        auto* Waiting = new QTimer(Connection);
        Waiting->setSingleShot(true);
        Waiting->start(HelloTimeoutMs);
        connect(Waiting, &QTimer::timeout, Connection, [Connection] {
            Connection->Close("no hello within " + QString::number(HelloTimeoutMs / 1000) + " s",
                              true);
        });
        // Shared by both handlers below, so that whichever settles this joiner first keeps the
        // other from counting it again.
        const auto Done = std::make_shared<bool>(false);
        connect(Connection, &TNetConnection::Closed, this,
                [this, Connection, Address, Done](const QString& Reason, bool) {
                    if (*Done)
                        return;
                    *Done = true;
                    --FPending;
                    emit Log("turned away " + Address + ": " + Reason);
                    Connection->deleteLater();
                });
        connect(Connection, &TNetConnection::Received, this,
                [this, Connection, Waiting, Done](const TNetMessage& M) {
                    if (*Done)
                        return;
                    Waiting->stop();
                    try {
                        const bool Back = Check(Connection, M);
                        *Done = true;
                        --FPending;
                        // From here on messages and the closing belong to the game; with these
                        // handlers still connected, its next message would be checked as a hello.
                        disconnect(Connection, nullptr, this, nullptr);
                        // The timeout is connected to the connection itself, so the disconnect
                        // above does not reach it.
                        delete Waiting;
                        if (Back) {
                            FRunning->Resume(Connection);
                            return;
                        }
                        FRunning = new TNetGame(FGame, Connection, FLocal.Seat,
                                                QString::fromStdString(M.Name), this);
                        emit Joined(FRunning);
                    } catch (const ENetProtocol& E) {
                        // Close brings the Closed handler, which does the counting, logging and
                        // deleting for a refused joiner.
                        Connection->Close(QString::fromStdString(E.what()), true);
                    }
                });
    }
}

// Returns false for a new player and true for the one a waiting game lost; every refusal is
// thrown. The code is checked before seat and token, so a joiner without it learns nothing about
// those.
bool TNetHost::Check(TNetConnection* Connection, const TNetMessage& M) {
    CheckHello(M);
    // Asked again after Accept, because several joiners can be pending and another may have got
    // the game meanwhile.
    if (FRunning && FRunning->IsOpen())
        throw ENetProtocol("a game is already running");
    if (!SameSecret(M.Code, FCode)) {
        // Accept asks MayTry with ShownAddress, so PeerAddress must give the same text for the
        // same peer or the count has no effect.
        FAttempts.Failed(Connection->PeerAddress(), std::chrono::steady_clock::now());
        throw ENetProtocol("wrong join code");
    }
    if (M.Seat != 3 - FLocal.Seat)
        throw ENetProtocol("the joiner asks for seat " + std::to_string(M.Seat) +
                           ", which the host has");
    // Keeps the place of a lost player: while the window runs, only a hello with the session token
    // gets in.
    if (M.Token == "-" && FRunning && FRunning->Reconnecting())
        throw ENetProtocol("a game waits for its player to come back");
    if (M.Token == "-")
        return false;
    // With a token, all three must hold: a game exists, it is still within its window, and the
    // token is this host's.
    if (!FRunning || !FRunning->Reconnecting() || !SameSecret(M.Token, FToken))
        throw ENetProtocol("no game waits for that session token");
    return true;
}

TNetJoin::TNetJoin(TCbgGame& Game, TNetPlayer Local, std::string Code, QObject* Parent)
    : QObject(Parent), FGame(Game), FLocal(std::move(Local)), FCode(std::move(Code)) {}

void TNetJoin::Fail(const QString& Reason) {
    // While a lost game waits, a failed try is followed by the next one.
    if (FRunning)
        Again();
    else
        emit Failed(Reason);
}

void TNetJoin::Again() {
    // One try per RetryIntervalMs. The window is tested when the delay ends, so the tries stop
    // once the game has resumed or given up.
    QTimer::singleShot(RetryIntervalMs, this, [this] {
        if (FRunning && FRunning->Reconnecting())
            Start(FHost, FPort);
    });
}

void TNetJoin::Start(const QString& Host, uint16_t Port) {
    FHost = Host;
    FPort = Port;
    FHelloSent = false;
    const QString Where = Host + ":" + QString::number(Port);
    auto* Socket = new QTcpSocket(this);
    // The timer goes with the socket, and the socket with its connection.
    auto* Waiting = new QTimer(Socket);
    Waiting->setSingleShot(true);
    // The timer has fired and is no longer active, so an error signalled by abort() is ignored by
    // the handler below and Fail runs once.
    connect(Waiting, &QTimer::timeout, this, [this, Socket, Where] {
        Socket->abort();
        Socket->deleteLater();
        Fail("no answer from " + Where + " within " + QString::number(ConnectTimeoutMs / 1000) +
             " s");
    });
    connect(Socket, &QTcpSocket::errorOccurred, this,
            [this, Socket, Waiting, Where](QAbstractSocket::SocketError) {
                if (!Waiting->isActive())
                    return;
                Waiting->stop();
                Socket->deleteLater();
                Fail("cannot connect to " + Where + ": " + Socket->errorString());
            });
    connect(Socket, &QTcpSocket::connected, this, [this, Socket, Waiting] {
        // The connection phase is over. Without these two disconnects, the hello timeout below
        // would also run the first handler, which aborts the socket and reports that nobody
        // answered.
        disconnect(Socket, nullptr, this, nullptr);
        disconnect(Waiting, nullptr, this, nullptr);
        auto* Connection = new TNetConnection(Socket, this);
        connect(Waiting, &QTimer::timeout, Connection, [Connection] {
            Connection->Close("no hello within " + QString::number(HelloTimeoutMs / 1000) + " s",
                              true);
        });
        Waiting->start(HelloTimeoutMs);
        const QString TurnedAway =
            "the host turned the join away: a wrong join code, or a game already running";
        connect(Connection, &TNetConnection::Closed, this,
                [this, Connection, Waiting, TurnedAway](const QString& Reason, bool) {
                    if (Connection->parent() != this)
                        return; // a game has it
                    Waiting->stop();
                    Connection->deleteLater();
                    // Once the hello is out, a closing is taken as the host's refusal; before
                    // that, the connection's own reason is shown.
                    Fail(FHelloSent ? TurnedAway : Reason);
                });
        // The host's hello, then its first message once it took the join code.
        connect(Connection, &TNetConnection::Received, this,
                [this, Connection, Waiting, TurnedAway](const TNetMessage& M) {
                    try {
                        if (M.Kind == TNetKind::Bye) {
                            Connection->Close(TurnedAway, false);
                            return;
                        }
                        if (FHelloSent) {
                            Waiting->stop();
                            // Done before the game takes over, so that this handler does not see
                            // the game's later messages.
                            disconnect(Connection, nullptr, this, nullptr);
                            if (FRunning) {
                                FRunning->Resume(Connection);
                            } else {
                                FRunning =
                                    new TNetGame(FGame, Connection, FLocal.Seat, FHostName, this);
                                // Set only on the joining side, which alone knows an address to
                                // dial.
                                FRunning->Reconnect = [this] { Again(); };
                                emit Joined(FRunning);
                            }
                            // This message was already taken from the connection, so it is handed
                            // over by hand: after Joined, so that listeners are in place, or after
                            // Resume, so that an answer goes out on the new connection.
                            FRunning->Handle(M);
                            return;
                        }
                        CheckHello(M);
                        // A returning joiner compares the host's token with the one kept from the
                        // first hello; a host started anew has another one and cannot hold the
                        // same game.
                        if (FRunning && !SameSecret(M.Token, FToken))
                            throw ENetProtocol("the host came back with another session");
                        // The joiner takes whichever seat the host left: host 1 gives 3 - 1 = 2.
                        FLocal.Seat = uint8_t(3 - M.Seat);
                        FHostName = QString::fromStdString(M.Name);
                        FToken = M.Token;
                        Connection->Send(Hello(FLocal, FCode, FRunning ? FToken : "-"));
                        FHelloSent = true;
                        Waiting->start(HelloTimeoutMs);
                    } catch (const ENetProtocol& E) {
                        // Makes the Closed handler show this error instead of the text for a join
                        // that was turned away.
                        FHelloSent = false;
                        Connection->Close(QString::fromStdString(E.what()), true);
                    }
                });
    });
    // Started before connecting, because the error handler ignores errors while the timer is not
    // active.
    Waiting->start(ConnectTimeoutMs);
    Socket->connectToHost(Host, Port);
}
