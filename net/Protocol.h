#pragma once
// The network game's messages: one UTF-8 line each, parsed and written
// without any I/O. A line that breaks a rule throws ENetProtocol with the
// exact sentence the log shows; docs/protocol.md is the reference.

#include "game/CellTypes.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr uint32_t NetProtocolVersion = 1;
inline constexpr uint16_t DefaultNetPort = 47816;
// Without its newline; a longer line is refused before it is kept whole.
inline constexpr size_t MaxNetLine = 1024;
inline constexpr size_t JoinCodeDigits = 6;
inline constexpr size_t SessionTokenDigits = 32; // 128 random bits in hex
inline constexpr size_t MaxPlayerName = 32;      // characters, as the roster allows
inline constexpr size_t MaxProgramVersion = 16;

class ENetProtocol : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TNetKind : uint8_t {
    Hello,
    Move,
    Digest,
    Sync,
    UndoRequest,
    UndoAccept,
    UndoDecline,
    NewGame,
    Exchange,
    Exit,
    Resign,
    Chat,
    Ping,
    Pong,
    Bye,
};

struct TNetMessage {
    TNetKind Kind = TNetKind::Bye;
    // Hello
    std::string Program;
    uint32_t Protocol = 0;
    std::string Code;  // six digits from a joiner, "-" from the host
    uint8_t Seat = 0;  // the slot the sender plays: 1 or 2
    std::string Token; // 32 hex digits, or "-" before the host gave one
    std::string Name;  // the rest of the line
    // Move
    TCellPos Cell{};
    // Digest, UndoRequest/Accept/Decline: the number of moves it refers to;
    // Ping and Pong: a counter.
    uint64_t Number = 0;
    uint64_t Hash = 0; // Digest and Sync: the board's after move Number
    // Chat
    std::string Text;
};

// Checks the bytes (UTF-8, no NUL or other control character, at most
// MaxNetLine) and then the message; Line is without its newline.
TNetMessage ParseNetLine(std::string_view Line);
// The line for Message, with its newline. Fields come from this program,
// so a field that breaks a rule is a programming error: it throws too.
std::string FormatNetMessage(const TNetMessage& Message);

// A message of one kind that carries nothing or only a number.
TNetMessage NetMessage(TNetKind Kind, uint64_t Number = 0);
TNetMessage NetMove(const TCellPos& Cell);
