#pragma once
// A network game once both hellos are through: the local game and the
// peer's messages kept in step. Both sides run the same core and check
// every move; any disagreement ends the network game and leaves the local
// board as it was. A peer reaches nothing but these game actions.

#include "game/CbgGame.h"
#include "net/NetConnection.h"

#include <QTimer>

#include <functional>
#include <vector>

inline constexpr int ReconnectWindowMs = 2 * 60 * 1000;

class TNetGame : public QObject {
    Q_OBJECT
public:
    // Takes the connection over. LocalSeat: the slot this side plays.
    TNetGame(TCbgGame& Game, TNetConnection* Connection, uint8_t LocalSeat, const QString& PeerName,
             QObject* Parent = nullptr);

    uint8_t LocalSeat() const { return FLocalSeat; }
    const QString& PeerName() const { return FPeerName; }
    bool LocalToMove() const;
    bool IsOpen() const { return FConnection->IsOpen(); }

    // The local player's actions; false when the game does not allow them now.
    bool PlayLocalMove(const TCellPos& Cell);
    bool RequestUndo();
    bool StartNewGame();
    bool Exchange();
    bool ExitGame();
    void Leave();

    // A connection to the same peer after this one was lost: both sides
    // compare where they are and the game goes on at the same move.
    void Resume(TNetConnection* Connection);
    bool Reconnecting() const { return FReconnect.isActive(); }
    // Called once the connection is lost in a game, to reach the peer again
    // (the joiner's side); the host waits for the peer to come back.
    std::function<void()> Reconnect;

    // A message the caller took from the connection before the game had it.
    void Handle(const TNetMessage& M);

    // Asked when the peer wants the last move back; no answer declines.
    std::function<bool()> AnswerUndo;

signals:
    void MovePlayed(size_t Number, uint8_t Player, const TCellPos& Cell);
    void MoveTakenBack(size_t Number, uint8_t Player, const TCellPos& Cell);
    void GameStarted();
    void GameAbandoned(uint8_t BySlot);
    void SeatsExchanged();
    void UndoDeclined();
    void ChatReceived(const QString& Text);
    void ConnectionLost(const QString& Reason);
    void Resumed();
    void Ended(const QString& Reason, bool Fault);

private:
    void Received(const TNetMessage& M);
    void ApplyMove(const TCellPos& Cell);
    void TakeBack();
    void Reset();
    void Attach(TNetConnection* Connection);
    void Closed(const QString& Reason, bool Fault);
    void SendMove(const TCellPos& Cell);
    [[noreturn]] void Refuse(const std::string& Why) const;

    TCbgGame& FGame;
    TNetConnection* FConnection;
    uint8_t FLocalSeat;
    QString FPeerName;
    // FDigests[N]: the board's digest after N moves of this game.
    std::vector<uint64_t> FDigests;
    bool FUndoAsked = false;
    QTimer FReconnect; // the time left to come back after a loss
};
