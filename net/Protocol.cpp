/*
 * Translates between TNetMessage and the one-line text form sent to the peer. ParseNetLine checks
 * the bytes of the whole line, looks up its first word in KindWords and lets the kind decide which
 * fields follow, cut off one at a time by NextField. FormatNetMessage builds the line from the
 * same table and runs it through ParseNetLine before returning it, so both directions share one
 * set of rules. Breaches are thrown as ENetProtocol with a short text for the log.
 */
#include "net/Protocol.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// Searched by kind when writing and by word when reading, so both columns must be free of
// duplicates, and a word must not contain a space.
struct TKindWord {
    TNetKind Kind;
    std::string_view Word;
};
// The count must match the rows. A spare element would have an empty word, and an empty line would
// then match it.
constexpr std::array<TKindWord, 15> KindWords{{
    {TNetKind::Hello, "hello"},
    {TNetKind::Move, "move"},
    {TNetKind::Digest, "digest"},
    {TNetKind::Sync, "sync"},
    {TNetKind::UndoRequest, "undo-request"},
    {TNetKind::UndoAccept, "undo-accept"},
    {TNetKind::UndoDecline, "undo-decline"},
    {TNetKind::NewGame, "new"},
    {TNetKind::Exchange, "exchange"},
    {TNetKind::Exit, "exit"},
    {TNetKind::Resign, "resign"},
    {TNetKind::Chat, "chat"},
    {TNetKind::Ping, "ping"},
    {TNetKind::Pong, "pong"},
    {TNetKind::Bye, "bye"},
}};

std::string_view WordOf(TNetKind Kind) {
    // A kind added to TNetKind but not to the table ends in the throw below.
    for (const TKindWord& K : KindWords)
        if (K.Kind == Kind)
            return K.Word;
    throw ENetProtocol("message kind " + std::to_string(int(Kind)) + " has no word");
}

// A field as an error message shows it: quoted and cut, so that a hostile
// line gives a short log line.
std::string Quoted(std::string_view Field) {
    constexpr size_t Shown = 24;
    if (Field.size() <= Shown)
        return "'" + std::string(Field) + "'";
    // Steps back over continuation bytes, so the cut does not split a character: if a two-byte one
    // fills bytes 23 and 24, counted from 0, Cut becomes 23 and it is left out whole.
    size_t Cut = Shown;
    while (Cut > 0 && (uint8_t(Field[Cut]) & 0xC0) == 0x80)
        --Cut;
    return "'" + std::string(Field.substr(0, Cut)) + "...'";
}

// The length of the UTF-8 sequence at Text[At], or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t SequenceLength(std::string_view Text, size_t At) {
    // At must be less than Text.size(). For E2 82 AC the first byte gives length 3 and code 2, the
    // next makes it 0x82 and the last 0x20AC.
    const uint8_t B = uint8_t(Text[At]);
    size_t Length;
    uint32_t Code;
    if (B < 0x80)
        return 1;
    if ((B & 0xE0) == 0xC0)
        Length = 2, Code = B & 0x1Fu;
    else if ((B & 0xF0) == 0xE0)
        Length = 3, Code = B & 0x0Fu;
    else if ((B & 0xF8) == 0xF0)
        Length = 4, Code = B & 0x07u;
    else
        return 0;
    // A sequence cut off by the end of the text is invalid, and this test keeps the loop below
    // inside it.
    if (At + Length > Text.size())
        return 0;
    for (size_t I = 1; I < Length; ++I) {
        const uint8_t C = uint8_t(Text[At + I]);
        if ((C & 0xC0) != 0x80)
            return 0;
        Code = (Code << 6) | (C & 0x3Fu);
    }
    // Indexed by length: the smallest code that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, so it is refused as overlong.
    constexpr uint32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Smallest[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        return 0;
    return Length;
}

// The byte rules of every line; returns the number of characters.
size_t CheckBytes(std::string_view Line) {
    if (Line.size() > MaxNetLine)
        throw ENetProtocol("line of " + std::to_string(Line.size()) + " bytes, more than " +
                           std::to_string(MaxNetLine));
    size_t Characters = 0;
    // At moves by whole sequences while Characters goes up by one, so the result counts code
    // points, not bytes. Messages number bytes from 1.
    for (size_t At = 0; At < Line.size(); ++Characters) {
        const uint8_t B = uint8_t(Line[At]);
        if (B == 0)
            throw ENetProtocol("NUL byte at byte " + std::to_string(At + 1));
        if (B < 0x20 || B == 0x7F)
            throw ENetProtocol("control character at byte " + std::to_string(At + 1));
        const size_t Length = SequenceLength(Line, At);
        if (Length == 0)
            throw ENetProtocol("invalid UTF-8 at byte " + std::to_string(At + 1));
        At += Length;
    }
    return Characters;
}

// Cuts the first field off Rest: "a b c" returns "a" and leaves "b c". Two spaces in a row give an
// empty field, which the field checks refuse. The views point into the caller's line and last only
// as long as it does.
std::string_view NextField(std::string_view& Rest) {
    const size_t Space = Rest.find(' ');
    const std::string_view Field = Rest.substr(0, Space);
    Rest = Space == std::string_view::npos ? std::string_view() : Rest.substr(Space + 1);
    return Field;
}

uint64_t ParseDecimal(std::string_view Field, uint64_t Max, std::string_view What) {
    uint64_t Value = 0;
    // from_chars skips no blanks and reports overflow as an error. It stops at the first character
    // that is no digit, so "12x" is caught by comparing End; "007" passes as 7.
    const auto [End, Error] = std::from_chars(Field.data(), Field.data() + Field.size(), Value);
    if (Field.empty() || Field[0] == '+' || Error != std::errc() ||
        End != Field.data() + Field.size() || Value > Max)
        throw ENetProtocol(std::string(What) + " must be a number from 0 to " +
                           std::to_string(Max) + ", not " + Quoted(Field));
    return Value;
}

// True for an empty field, so callers check the length as well.
bool AllOf(std::string_view Field, bool (*Accept)(char)) {
    for (char C : Field)
        if (!Accept(C))
            return false;
    return true;
}
bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}
bool IsLowerHex(char C) {
    return IsDigit(C) || (C >= 'a' && C <= 'f');
}
bool IsVersionChar(char C) {
    return IsDigit(C) || C == '.';
}

TCellPos ParseCell(std::string_view Field) {
    // The range matters beyond the text: TNetGame uses these three values directly as board
    // indexes. "143" gives X 1, Y 4, Q 3.
    if (Field.size() != 3 || !AllOf(Field, [](char C) { return C >= '1' && C <= '4'; }))
        throw ENetProtocol("a cell is three digits XYQ from 1 to 4, not " + Quoted(Field));
    return {uint8_t(Field[0] - '0'), uint8_t(Field[1] - '0'), uint8_t(Field[2] - '0')};
}

// The field order must match FormatNetMessage. The name comes last because it may contain spaces
// and takes all that remains.
void ParseHello(std::string_view Rest, TNetMessage& M) {
    const std::string_view Program = NextField(Rest);
    if (Program.empty() || Program.size() > MaxProgramVersion || !AllOf(Program, IsVersionChar))
        throw ENetProtocol("hello: program version must be digits and dots, not " +
                           Quoted(Program));
    M.Program = Program;
    // The limit of UINT32_MAX makes the narrowing cast lossless.
    M.Protocol = uint32_t(ParseDecimal(NextField(Rest), UINT32_MAX, "hello: protocol version"));
    const std::string_view Code = NextField(Rest);
    if (Code != "-" && (Code.size() != JoinCodeDigits || !AllOf(Code, IsDigit)))
        throw ENetProtocol("hello: the join code is six digits or '-', not " + Quoted(Code));
    M.Code = Code;
    const std::string_view Seat = NextField(Rest);
    if (Seat != "1" && Seat != "2")
        throw ENetProtocol("hello: the seat is 1 or 2, not " + Quoted(Seat));
    M.Seat = uint8_t(Seat[0] - '0');
    const std::string_view Token = NextField(Rest);
    if (Token != "-" && (Token.size() != SessionTokenDigits || !AllOf(Token, IsLowerHex)))
        throw ENetProtocol("hello: the session token is 32 hex digits or '-', not " +
                           Quoted(Token));
    M.Token = Token;
    // Called again on the name alone for its character count, since the limit is in characters.
    // The test for 0 comes first below, so front() and back() are not reached on an empty name.
    const size_t NameLength = CheckBytes(Rest);
    if (NameLength == 0 || NameLength > MaxPlayerName || Rest.front() == ' ' || Rest.back() == ' ')
        throw ENetProtocol("hello: the player name is 1 to " + std::to_string(MaxPlayerName) +
                           " characters without spaces at its ends, not " + Quoted(Rest));
    M.Name = Rest;
}

// Asked by both the parser and the formatter, so a kind added here gets its number in both
// directions.
bool CarriesMoveNumber(TNetKind Kind) {
    return Kind == TNetKind::UndoRequest || Kind == TNetKind::UndoAccept ||
           Kind == TNetKind::UndoDecline || Kind == TNetKind::Ping || Kind == TNetKind::Pong;
}

} // namespace

TNetMessage ParseNetLine(std::string_view Line) {
    CheckBytes(Line);
    std::string_view Rest = Line;
    const std::string_view Word = NextField(Rest);
    TNetMessage M;
    const TKindWord* Found = nullptr;
    for (const TKindWord& K : KindWords)
        if (K.Word == Word)
            Found = &K;
    if (!Found)
        throw ENetProtocol("unknown message " + Quoted(Word));
    M.Kind = Found->Kind;
    const std::string What(Word);
    switch (M.Kind) {
    case TNetKind::Hello:
        ParseHello(Rest, M);
        // Hello and chat return early: their last field runs to the end of the line, so the check
        // for leftovers does not apply.
        return M;
    case TNetKind::Move:
        M.Cell = ParseCell(NextField(Rest));
        break;
    case TNetKind::Digest:
    case TNetKind::Sync: {
        M.Number = ParseDecimal(NextField(Rest), UINT32_MAX, What);
        const std::string_view Hex = NextField(Rest);
        if (Hex.size() != 16 || !AllOf(Hex, IsLowerHex))
            throw ENetProtocol(What + ": 16 hex digits, not " + Quoted(Hex));
        // Exactly 16 hex digits fit into 64 bits, so stoull has no reason to throw.
        M.Hash = std::stoull(std::string(Hex), nullptr, 16);
        break;
    }
    case TNetKind::Chat:
        if (Rest.empty())
            throw ENetProtocol("chat: the line has no text");
        M.Text = Rest;
        return M;
    default:
        if (CarriesMoveNumber(M.Kind))
            M.Number = ParseDecimal(NextField(Rest), UINT32_MAX, What);
        break;
    }
    // "new " leaves Rest empty just as "new" does, so the trailing space has to be looked for in
    // the line itself. A known word was found, so the line is not empty.
    if (!Rest.empty() || Line.back() == ' ')
        throw ENetProtocol(What + ": unexpected " + Quoted(Rest) + " after the message");
    return M;
}

// Throws ENetProtocol for a message the parser would refuse, such as a chat without text or one
// with a line break, which would otherwise go out as two lines.
std::string FormatNetMessage(const TNetMessage& M) {
    std::string Line(WordOf(M.Kind));
    char Hex[17];
    switch (M.Kind) {
    case TNetKind::Hello:
        Line += ' ' + M.Program + ' ' + std::to_string(M.Protocol) + ' ' + M.Code + ' ' +
                std::to_string(M.Seat) + ' ' + M.Token + ' ' + M.Name;
        break;
    case TNetKind::Move:
        Line += ' ';
        Line += {char('0' + M.Cell.X), char('0' + M.Cell.Y), char('0' + M.Cell.Q)};
        break;
    case TNetKind::Digest:
    case TNetKind::Sync:
        // Highest digit first: I = 0 shifts by 60, I = 15 by 0. This gives the 16 lower-case
        // digits, leading zeros included, that the parser demands.
        for (int I = 0; I < 16; ++I)
            Hex[I] = "0123456789abcdef"[(M.Hash >> (60 - 4 * I)) & 0xF];
        Line += ' ' + std::to_string(M.Number) + ' ' + std::string(Hex, 16);
        break;
    case TNetKind::Chat:
        Line += ' ' + M.Text;
        break;
    default:
        if (CarriesMoveNumber(M.Kind))
            Line += ' ' + std::to_string(M.Number);
        break;
    }
    // What this side sends obeys the rules it asks of the peer.
    ParseNetLine(Line);
    // Added after the check, because CheckBytes refuses a line feed as a control character.
    return Line + '\n';
}

// Number goes out only for the kinds whose format has one; for the others it is dropped.
TNetMessage NetMessage(TNetKind Kind, uint64_t Number) {
    TNetMessage M;
    M.Kind = Kind;
    M.Number = Number;
    return M;
}

TNetMessage NetMove(const TCellPos& Cell) {
    TNetMessage M = NetMessage(TNetKind::Move);
    M.Cell = Cell;
    return M;
}
