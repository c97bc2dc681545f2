// cbgplay host / join: one network game in the terminal. The local side is
// a person typing on standard input (XYQ a move, u asks to undo, x exits
// the game, each on its turn) or a computer level; every move of either side is printed as
// replay prints it, and a take-back as replay's undo line.

#include "game/Random.h"
#include "net/NetLink.h"
#include "tools/cbgplay/CommandLine.h"
#include "tools/cbgplay/MoveLines.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <deque>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace {

// What the command line settles for one network game. Port serves the host alone, since a joiner's
// port comes out of Address, and Address serves the joiner alone.
struct TNetOptions {
    uint16_t Port = DefaultNetPort;
    std::string Code;
    // Empty means that a person types the moves; level 0 is a real level, so it cannot stand for
    // that.
    std::optional<uint8_t> Level;
    bool AcceptUndo = false;
    TNetPlayer Local{"cbgplay", 1};
    std::string Address;
};

TNetOptions ParseOptions(TArgs& Args, bool Host) {
    TNetOptions O;
    while (!Args.Done()) {
        const std::string& Arg = Args.Take();
        // The host's own options carry the Host test in their condition, so for join they fall
        // through to the unknown-argument error.
        if (Arg == "--port" && Host)
            O.Port = uint16_t(ParseNumber(Args.Value(Arg), 1, 65535, Arg));
        else if (Arg == "--code") {
            O.Code = Args.Value(Arg);
            if (O.Code.size() != JoinCodeDigits ||
                O.Code.find_first_not_of("0123456789") != std::string::npos)
                throw TUsageError("--code must be six digits, not " + Shown(O.Code));
        } else if (Arg == "--level")
            O.Level = ParseLevel(Args.Value(Arg), Arg);
        else if (Arg == "--seat" && Host)
            O.Local.Seat = uint8_t(ParseNumber(Args.Value(Arg), 1, 2, Arg));
        else if (Arg == "--name") {
            O.Local.Name = Args.Value(Arg);
            try {
                // The name is tried inside a complete hello line, so the protocol's own parser
                // decides what is acceptable, and its error is turned into a usage error.
                ParseNetLine("hello 1 1 - 1 - " + O.Local.Name);
            } catch (const ENetProtocol&) {
                throw TUsageError("--name must be 1 to 32 characters, not " + Shown(O.Local.Name));
            }
        } else if (Arg == "--undo") {
            const std::string& Answer = Args.Value(Arg);
            if (Answer != "accept" && Answer != "decline")
                throw TUsageError("--undo must be accept or decline, not " + Shown(Answer));
            O.AcceptUndo = Answer == "accept";
        } else if (Arg == "--seed")
            SeedRandom(ParseNumber(Args.Value(Arg), 0, UINT64_MAX, Arg));
        else if (!Host && O.Address.empty() && !Arg.empty() && Arg[0] != '-')
            O.Address = Arg;
        else
            throw TUsageError("unknown argument " + Shown(Arg) +
                              (Host ? " for host" : " for join"));
    }
    if (!Host && O.Address.empty())
        throw TUsageError("join needs the host's ADDRESS");
    // Only the joiner must give a code; a host without one gets a new code in RunNetwork.
    if (!Host && O.Code.empty())
        throw TUsageError("join needs --code with the host's six digits");
    return O;
}

// Plays the local side of a running network game until it ends.
class TTerminalPeer : public QObject {
public:
    // Game, Net and Options are kept by reference and must outlive the peer. The constructor only
    // wires things up: from then on each signal prints what happened and calls Next, which decides
    // whether the local side has something to do.
    TTerminalPeer(TCbgGame& Game, TNetGame& Net, const TNetOptions& Options, bool Host)
        : FGame(Game), FNet(Net), FOptions(Options), FHost(Host) {
        FNet.AnswerUndo = [this] { return FOptions.AcceptUndo; };
        connect(&FNet, &TNetGame::MovePlayed, this,
                [this](size_t N, uint8_t Player, const TCellPos& Cell) {
                    // endl flushes each line, so a program reading the output through a pipe sees
                    // the move at once.
                    std::cout << MoveLine(FGame, N, TOwner(Player), Cell) << std::endl;
                    Next();
                });
        connect(&FNet, &TNetGame::MoveTakenBack, this,
                [this](size_t N, uint8_t Player, const TCellPos& Cell) {
                    std::cout << N << ' ' << int(Player) << ' ' << CellText(Cell) << " undo"
                              << std::endl;
                    // Next does nothing while this flag is set, so both answers to an undo
                    // request, this one and the refusal below, must clear it first.
                    FWaitingForAnswer = false;
                    Next();
                });
        connect(&FNet, &TNetGame::UndoDeclined, this, [this] {
            std::cout << "undo declined" << std::endl;
            FWaitingForAnswer = false;
            Next();
        });
        connect(&FNet, &TNetGame::GameStarted, this, &TTerminalPeer::Next);
        connect(&FNet, &TNetGame::ConnectionLost, this, [](const QString& Reason) {
            std::cerr << "cbgplay: " << Reason.toStdString() << "; trying again\n";
        });
        connect(&FNet, &TNetGame::Resumed, this, [this] {
            std::cerr << "cbgplay: back in the game at move " << FGame.FHistory.Applied() << '\n';
            Next();
        });
        connect(&FNet, &TNetGame::GameAbandoned, this, [this](uint8_t Slot) {
            std::cout << "exit " << int(Slot) << std::endl;
            Next();
        });
        connect(&FNet, &TNetGame::Ended, this, [this](const QString& Reason, bool Fault) {
            // Status 0 needs a finished game and no fault. A peer that leaves in the middle of
            // play gives status 2 with the reason.
            if (Fault || FGame.FGameState != TGameState::gsOver)
                Finish(2, Reason);
            else
                Finish(0, {});
        });
        // With a computer level, standard input is never watched or read.
        if (!FOptions.Level) {
            FInput = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
            connect(FInput, &QSocketNotifier::activated, this, &TTerminalPeer::ReadInput);
        }
    }

private:
    void ReadInput() {
        char Buffer[4096];
        // One read per notification, which may bring part of a line or several lines. Complete
        // lines are queued, and the rest waits in FPartial for the next read.
        const ssize_t Got = ::read(STDIN_FILENO, Buffer, sizeof Buffer);
        if (Got <= 0) {
            // Input at its end stays readable, so an enabled notifier would fire without pause.
            FInput->setEnabled(false);
            FInputEnded = true;
        } else {
            for (ssize_t I = 0; I < Got; ++I)
                if (Buffer[I] == '\n') {
                    FTokens.push_back(FPartial);
                    FPartial.clear();
                } else if (FPartial.size() < MaxShownArgument) {
                    // Bytes after the 64th of a line are dropped, so an endless line cannot fill
                    // memory. No valid token is affected, as the longest has three characters.
                    FPartial += Buffer[I];
                }
        }
        Next();
    }

    // The local side's next step, when one is due.
    void Next() {
        // Next can be called at any moment, also when nothing is due: these tests send it back
        // unless the link is open, the game is running and no undo answer is awaited.
        if (!FNet.IsOpen())
            return;
        if (FGame.FGameState == TGameState::gsOver) {
            // One game a run: the host says goodbye, the joiner waits for it.
            if (FHost)
                FNet.Leave();
            return;
        }
        if (FWaitingForAnswer || FGame.FGameState != TGameState::gsPlaying)
            return;
        if (FOptions.Level) {
            // The choice is put off to the event loop, so the signal handler that called Next
            // returns before the computer starts thinking.
            if (FNet.LocalToMove())
                QTimer::singleShot(0, this, [this] {
                    // The turn is tested again because things may have changed since the timer was
                    // set, and several calls of Next may each have set one; after the first has
                    // moved, the others find nothing to do.
                    if (!FNet.LocalToMove())
                        return;
                    FGame.FLevel[FNet.LocalSeat()] = *FOptions.Level;
                    TCellPos Cell;
                    int32_t Passes = 0;
                    if (FGame.ChooseComputerCell(Cell, Passes))
                        FNet.PlayLocalMove(Cell);
                });
            return;
        }
        // Every token waits for the local turn, so none crosses a peer's move.
        while (!FTokens.empty() && FNet.LocalToMove()) {
            // A copy, because pop_front destroys the queued string while Token is still needed for
            // the messages below.
            const std::string Token = FTokens.front();
            if (Token == "u") {
                FTokens.pop_front();
                if (!FNet.RequestUndo()) {
                    std::cerr << "cbgplay: there is no move to take back\n";
                    // With nothing to take back it is still the local turn, so the next token is
                    // tried.
                    continue;
                }
                // Later tokens stay queued until the peer accepts or declines.
                FWaitingForAnswer = true;
                return;
            }
            if (Token == "x") {
                FTokens.pop_front();
                FNet.ExitGame();
                return;
            }
            FTokens.pop_front();
            TCellPos Cell;
            // The length is tested first, so the three characters read below exist, and each is a
            // digit from 1 to 4.
            if (Token.size() != 3 || Token.find_first_not_of("1234") != std::string::npos) {
                std::cerr << "cbgplay: " << Shown(Token)
                          << " is neither XYQ (digits 1 to 4) nor u or x\n";
                continue;
            }
            Cell = {uint8_t(Token[0] - '0'), uint8_t(Token[1] - '0'), uint8_t(Token[2] - '0')};
            if (!FNet.PlayLocalMove(Cell))
                std::cerr << "cbgplay: cell " << Token << " is occupied\n";
            return;
        }
        // If it is the local turn here, the loop above stopped because the queue is empty. Moves
        // typed before the input ended are therefore all used before the game is given up.
        if (FInputEnded && FNet.LocalToMove()) {
            FNet.Leave();
            Finish(2, "the input ended before the game did");
        }
    }

    void Finish(int Status, const QString& Reason) {
        if (!Reason.isEmpty())
            std::cerr << "cbgplay: " << Reason.toStdString() << '\n';
        // Ends App.exec in RunNetwork, which returns this status as the command's own.
        QCoreApplication::exit(Status);
    }

    TCbgGame& FGame;
    TNetGame& FNet;
    const TNetOptions& FOptions;
    bool FHost;
    QSocketNotifier* FInput = nullptr;
    // Complete input lines, oldest first, waiting for the local turn.
    std::deque<std::string> FTokens;
    std::string FPartial;
    bool FInputEnded = false;
    // Set from a sent undo request until its answer arrives.
    bool FWaitingForAnswer = false;
};

int RunNetwork(TArgs& Args, bool Host) {
    const TNetOptions Options = ParseOptions(Args, Host);
    // QCoreApplication keeps references to the argument count and array, so these locals are
    // declared before App and outlive it.
    int Argc = 1;
    char Name[] = "cbgplay";
    char* Argv[] = {Name, nullptr};
    QCoreApplication App(Argc, Argv);
    TCbgGame Game;
    Game.ResetGame();
    std::unique_ptr<TTerminalPeer> Peer;
    // Runs when the two sides have joined, with the network game they will share.
    const auto Play = [&](TNetGame* Net) {
        // The seats are 1 and 2, so 3 minus the local seat is the peer's: 3 - 1 = 2 and 3 - 2 = 1.
        std::cerr << "cbgplay: playing " << Net->PeerName().toStdString() << " in seat "
                  << int(3 - Net->LocalSeat()) << '\n';
        // The peer is built before the host starts the game, so its GameStarted handler is already
        // connected.
        Peer = std::make_unique<TTerminalPeer>(Game, *Net, Options, Host);
        if (Host)
            Net->StartNewGame();
    };
    std::unique_ptr<TNetHost> Hosting;
    std::unique_ptr<TNetJoin> Joining;
    try {
        if (Host) {
            const std::string Code = Options.Code.empty() ? NewJoinCode() : Options.Code;
            Hosting = std::make_unique<TNetHost>(Game, Options.Local, Code);
            Hosting->Listen(Options.Port);
            QObject::connect(Hosting.get(), &TNetHost::Log, [](const QString& Line) {
                std::cerr << "cbgplay: " << Line.toStdString() << '\n';
            });
            QObject::connect(Hosting.get(), &TNetHost::Joined, Play);
            std::cerr << "cbgplay: hosting on port " << Hosting->Port() << " with join code "
                      << Code << '\n';
        } else {
            QString Address;
            uint16_t Port = 0;
            ParseNetAddress(Options.Address, Address, Port);
            Joining = std::make_unique<TNetJoin>(Game, Options.Local, Options.Code);
            // Both handlers are connected before Start, so they are in place for whatever it sets
            // off.
            QObject::connect(Joining.get(), &TNetJoin::Joined, Play);
            QObject::connect(Joining.get(), &TNetJoin::Failed, [](const QString& Reason) {
                std::cerr << "cbgplay: " << Reason.toStdString() << '\n';
                QCoreApplication::exit(2);
            });
            Joining->Start(Address, Port);
        }
    } catch (const ENetSetup& E) {
        // A setup failure, such as an address that cannot be used, is reported in the same way as
        // a bad argument.
        throw TUsageError(E.what());
    }
    const int Status = App.exec();
    // Peer was declared before Hosting and Joining and would be destroyed after them. Dropping it
    // here ends its connections while the network side still exists.
    Peer.reset();
    return Status;
}

} // namespace

int RunHost(TArgs& Args) {
    // The flag is all that separates the two commands: it decides which options are accepted, who
    // starts the game and who leaves first when it is over.
    return RunNetwork(Args, true);
}
int RunJoin(TArgs& Args) {
    return RunNetwork(Args, false);
}
