/*
 * Takes the local player's actions and the peer's messages and plays both on one FGame. A local
 * action that alters the game is carried out, sent, then signalled; a message enters through
 * Handle, is checked in Received against the game's state and carried out with the same core
 * calls. FDigests grows and shrinks with the moves, so its last index is the number of moves
 * played, and Digest and Sync messages are compared with it. A broken rule is thrown by Refuse and
 * caught in Handle, which closes the connection; Closed then ends the game or, after a loss in
 * mid-game, waits for Resume.
 */
#include "net/NetGame.h"

#include "net/BoardDigest.h"

namespace {

std::string CellText(const TCellPos& C) {
    return {char('0' + C.X), char('0' + C.Y), char('0' + C.Q)};
}

} // namespace

TNetGame::TNetGame(TCbgGame& Game, TNetConnection* Connection, uint8_t LocalSeat,
                   const QString& PeerName, QObject* Parent)
    : QObject(Parent), FGame(Game), FConnection(nullptr), FLocalSeat(LocalSeat),
      FPeerName(PeerName) {
    Attach(Connection);
    Reset();
    FReconnect.setSingleShot(true);
    FReconnect.setInterval(ReconnectWindowMs);
    connect(&FReconnect, &QTimer::timeout, this, [this] {
        emit Ended("the other side did not come back within " +
                       QString::number(ReconnectWindowMs / 60000) + " minutes",
                   true);
    });
}

void TNetGame::Attach(TNetConnection* Connection) {
    // Null only when called from the constructor. The old connection goes by deleteLater, not
    // delete, since one of its signals may still be on the call stack.
    if (FConnection)
        FConnection->deleteLater();
    FConnection = Connection;
    // The new parent makes the game the owner. TNetJoin also reads it: its Closed handler leaves a
    // connection alone once the parent is no longer the joiner.
    FConnection->setParent(this);
    connect(FConnection, &TNetConnection::Received, this, &TNetGame::Handle);
    connect(FConnection, &TNetConnection::Closed, this, &TNetGame::Closed);
}

void TNetGame::Closed(const QString& Reason, bool Fault) {
    // A game in progress waits for its peer; anything else ends here.
    if (!FConnection->Lost() || FGame.FGameState != TGameState::gsPlaying) {
        emit Ended(Reason, Fault);
        return;
    }
    // An answer to an open undo request was lost with the connection. Left set, the flag would
    // block RequestUndo for as long as the game goes on.
    FUndoAsked = false;
    // Started before Reconnect is called, because the retries go on only while Reconnecting() is
    // true, and that is this timer running.
    FReconnect.start();
    emit ConnectionLost(Reason);
    if (Reconnect)
        Reconnect();
}

void TNetGame::Resume(TNetConnection* Connection) {
    // Stopped first, or the window would run out in a game that has resumed and emit Ended.
    FReconnect.stop();
    Attach(Connection);
    // Both sides send their move count and last digest; the case for Sync in Received settles a
    // difference of one move.
    TNetMessage Sync = NetMessage(TNetKind::Sync, FDigests.size() - 1);
    Sync.Hash = FDigests.back();
    FConnection->Send(Sync);
}

// Expects the move to be played and its digest pushed already, since the digest sent is the one
// after this move. Sync relies on that too when it sends the last move again.
void TNetGame::SendMove(const TCellPos& Cell) {
    FConnection->Send(NetMove(Cell));
    TNetMessage Digest = NetMessage(TNetKind::Digest, FDigests.size() - 1);
    Digest.Hash = FDigests.back();
    FConnection->Send(Digest);
}

void TNetGame::Handle(const TNetMessage& M) {
    try {
        Received(M);
    } catch (const ENetProtocol& E) {
        FConnection->Close(QString::fromStdString(E.what()), true);
    }
}

void TNetGame::Reset() {
    // Entry 0 is the board before the first move. It keeps FDigests from being empty, which back()
    // and size() - 1 need.
    FDigests.assign(1, BoardDigest(FGame));
    FUndoAsked = false;
}

bool TNetGame::LocalToMove() const {
    return FGame.FGameState == TGameState::gsPlaying && FGame.FCurrentPlayer == TOwner(FLocalSeat);
}

void TNetGame::Refuse(const std::string& Why) const {
    throw ENetProtocol(Why);
}

void TNetGame::ApplyMove(const TCellPos& Cell) {
    // Read before the move, so that the signal names the player who made it even when the turn has
    // passed on.
    const TOwner Player = FGame.FCurrentPlayer;
    FGame.CarryOutMove(Cell);
    FDigests.push_back(BoardDigest(FGame));
    emit MovePlayed(FGame.FHistory.Applied(), uint8_t(Player), Cell);
}

void TNetGame::TakeBack() {
    // The record and its number are copied first, because TakeBackMove changes the history they
    // come from.
    const TMoveRecord Last = FGame.FHistory.Last();
    const size_t Number = FGame.FHistory.Applied();
    FGame.TakeBackMove();
    FDigests.pop_back();
    FUndoAsked = false;
    emit MoveTakenBack(Number, uint8_t(Last.Player), Last.Cell);
}

bool TNetGame::PlayLocalMove(const TCellPos& Cell) {
    // Cell indexes the board directly, so the caller must pass coordinates within it.
    if (!IsOpen() || !LocalToMove() ||
        FGame.FBoard[Cell.X][Cell.Y][Cell.Q].Owner != TOwner::owEmpty)
        return false;
    // The peer hears of the move before anything this side does about it.
    const TOwner Player = FGame.FCurrentPlayer;
    FGame.CarryOutMove(Cell);
    // Same steps as ApplyMove, but with SendMove before the signal; the digest has to be pushed
    // before SendMove reads it.
    FDigests.push_back(BoardDigest(FGame));
    SendMove(Cell);
    emit MovePlayed(FGame.FHistory.Applied(), uint8_t(Player), Cell);
    return true;
}

bool TNetGame::RequestUndo() {
    if (!IsOpen() || FUndoAsked || !FGame.CanUndo())
        return false;
    FUndoAsked = true;
    // The number says which move is meant. If the peer's count differs when the request arrives,
    // it declines without asking its player.
    FConnection->Send(NetMessage(TNetKind::UndoRequest, FGame.FHistory.Applied()));
    return true;
}

bool TNetGame::StartNewGame() {
    if (!IsOpen() || FGame.FGameState == TGameState::gsPlaying)
        return false;
    FGame.StartButtonClick();
    // After the start, so that entry 0 is the digest of the new board.
    Reset();
    FConnection->Send(NetMessage(TNetKind::NewGame));
    emit GameStarted();
    return true;
}

bool TNetGame::Exchange() {
    if (!IsOpen() || FGame.FGameState == TGameState::gsPlaying)
        return false;
    FGame.ExchangeButtonClick();
    // Seats are 1 and 2, so 3 minus one gives the other: 3 - 1 = 2 and 3 - 2 = 1. The peer does
    // the same on receiving the message, which keeps the two sides opposite.
    FLocalSeat = uint8_t(3 - FLocalSeat);
    FConnection->Send(NetMessage(TNetKind::Exchange));
    emit SeatsExchanged();
    return true;
}

bool TNetGame::ExitGame() {
    if (!IsOpen() || FGame.FGameState != TGameState::gsPlaying)
        return false;
    FGame.ExitButtonClick();
    FConnection->Send(NetMessage(TNetKind::Exit));
    emit GameAbandoned(FLocalSeat);
    return true;
}

void TNetGame::Leave() {
    FConnection->Send(NetMessage(TNetKind::Bye));
    FConnection->Close("left the network game", false);
}

void TNetGame::Received(const TNetMessage& M) {
    const bool Playing = FGame.FGameState == TGameState::gsPlaying;
    const size_t Applied = FGame.FHistory.Applied();
    switch (M.Kind) {
    case TNetKind::Move: {
        // The three checks come before ApplyMove, so a refused move leaves the board and FDigests
        // untouched.
        const std::string Move = "move " + CellText(M.Cell);
        if (!Playing)
            Refuse(Move + " while no game is running");
        if (FGame.FCurrentPlayer != TOwner(3 - FLocalSeat))
            Refuse(Move + " out of turn");
        if (FGame.FBoard[M.Cell.X][M.Cell.Y][M.Cell.Q].Owner != TOwner::owEmpty)
            Refuse(Move + " onto an occupied cell");
        ApplyMove(M.Cell);
        return;
    }
    case TNetKind::Digest:
        // After 5 moves FDigests has 6 entries, so digest 5 can be compared and digest 6 is
        // refused.
        if (M.Number >= FDigests.size())
            Refuse("digest for move " + std::to_string(M.Number) + " before it was played");
        if (FDigests[M.Number] != M.Hash)
            Refuse("the boards differ after move " + std::to_string(M.Number));
        return;
    case TNetKind::Sync: {
        // After a loss a move may not have reached the other side: its
        // maker sends it again; any other difference cannot be mended.
        const size_t Local = FDigests.size() - 1;
        // Say this side played move 7 and the peer reports 6: the digests for 6 agree, so move 7
        // and its digest go out again. The peer, at 6, gets a 7 and takes the next branch; the
        // digest that follows the move checks the board. With no moves here the first comparison
        // fails, so Last() is not reached on an empty history.
        if (M.Number + 1 == Local && FGame.FHistory.Last().Player == TOwner(FLocalSeat) &&
            FDigests[M.Number] == M.Hash)
            SendMove(FGame.FHistory.Last().Cell);
        else if (M.Number == Local + 1 && FGame.FCurrentPlayer == TOwner(3 - FLocalSeat))
            ; // the peer's last move comes again
        else if (M.Number != Local || FDigests[Local] != M.Hash)
            Refuse("the boards differ after reconnecting (" + std::to_string(M.Number) +
                   " moves there, " + std::to_string(Local) + " here)");
        emit Resumed();
        return;
    }
    case TNetKind::UndoRequest: {
        // AnswerUndo is called only for the latest move and when the game can undo it. The answer
        // carries the same number back.
        const bool Possible = M.Number == Applied && FGame.CanUndo();
        const bool Yes = Possible && AnswerUndo && AnswerUndo();
        FConnection->Send(NetMessage(Yes ? TNetKind::UndoAccept : TNetKind::UndoDecline, M.Number));
        if (Yes)
            TakeBack();
        return;
    }
    case TNetKind::UndoAccept:
    case TNetKind::UndoDecline:
        if (!FUndoAsked)
            Refuse("an answer to an undo request that was not made");
        // Cleared before the outcome is known, so one request takes one answer and a second is
        // refused.
        FUndoAsked = false;
        if (M.Kind == TNetKind::UndoDecline)
            emit UndoDeclined();
        else if (M.Number == Applied && FGame.CanUndo())
            TakeBack();
        else
            Refuse("undo accepted for move " + std::to_string(M.Number) + " of " +
                   std::to_string(Applied));
        return;
    case TNetKind::NewGame:
        if (Playing)
            Refuse("a new game while a game is running");
        FGame.StartButtonClick();
        Reset();
        emit GameStarted();
        return;
    case TNetKind::Exchange:
        if (Playing)
            Refuse("an exchange of seats while a game is running");
        FGame.ExchangeButtonClick();
        FLocalSeat = uint8_t(3 - FLocalSeat);
        emit SeatsExchanged();
        return;
    case TNetKind::Exit:
    case TNetKind::Resign:
        if (!Playing)
            Refuse("exit while no game is running");
        FGame.ExitButtonClick();
        // The peer left, so its slot is reported: if seat 1 exits, this side has seat 2 and gives
        // 3 - 2 = 1, the same slot the peer's ExitGame signals.
        emit GameAbandoned(uint8_t(3 - FLocalSeat));
        return;
    case TNetKind::Chat:
        emit ChatReceived(QString::fromStdString(M.Text));
        return;
    case TNetKind::Bye:
        FConnection->Close(FPeerName + " left the network game", false);
        return;
    case TNetKind::Hello:
        Refuse("hello after the game began");
    default:
        Refuse("unexpected message");
    }
}
