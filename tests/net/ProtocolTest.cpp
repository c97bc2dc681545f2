// The protocol's lines: what is accepted and the exact reason for what is not.

#include "net/Protocol.h"
#include "net/JoinCode.h"
#include "net/LineSplitter.h"
#include "net/NetLink.h"

#include <gtest/gtest.h>

namespace {

// One line handed to the parser without its newline, and the full text the exception must carry; a
// changed wording in the parser fails the test too.
struct TRefusedLine {
    std::string Line;
    std::string Error;
};

TEST(NetProtocol, RefusesEachBrokenRuleWithItsReason) {
    // Letters 'a' are hex digits, so a hello with this token gets past the token check and is
    // refused for its empty name.
    const std::string Token(32, 'a');
    // Byte positions in the expected texts count from 1: the carriage return after the eight
    // characters of "move 111" is byte 9. The NUL case passes its length, 8, because construction
    // from a plain literal would stop at the NUL; the escape \000 takes three octal digits, so the
    // last '1' is a character of its own.
    const TRefusedLine Cases[] = {
        {std::string(1025, 'a'), "line of 1025 bytes, more than 1024"},
        {std::string("move 1\0001", 8), "NUL byte at byte 7"},
        {"move 111\r", "control character at byte 9"},
        {"chat \xC0\xAF", "invalid UTF-8 at byte 6"},     // overlong '/'
        {"chat \xED\xA0\x80", "invalid UTF-8 at byte 6"}, // a surrogate
        {"chat \xE2\x82", "invalid UTF-8 at byte 6"},     // cut short
        {"teleport 111", "unknown message 'teleport'"},
        {"", "unknown message ''"},
        {"move 115", "a cell is three digits XYQ from 1 to 4, not '115'"},
        {"move 111 112", "move: unexpected '112' after the message"},
        {"bye ", "bye: unexpected '' after the message"},
        {"undo-request -1", "undo-request must be a number from 0 to 4294967295, not '-1'"},
        {"digest 3 ABCDEF0123456789", "digest: 16 hex digits, not 'ABCDEF0123456789'"},
        {"chat", "chat: the line has no text"},
        {"hello 1.x 1 - 1 - A", "hello: program version must be digits and dots, not '1.x'"},
        {"hello 1.5 1 12345 2 - A", "hello: the join code is six digits or '-', not '12345'"},
        {"hello 1.5 1 123456 3 - A", "hello: the seat is 1 or 2, not '3'"},
        {"hello 1.5 1 123456 2 xyz A",
         "hello: the session token is 32 hex digits or '-', not 'xyz'"},
        {"hello 1.5 1 123456 2 - " + std::string(33, 'n'),
         "hello: the player name is 1 to 32 characters without spaces at its ends, not "
         "'nnnnnnnnnnnnnnnnnnnnnnnn...'"},
        {"hello 1.5 1 - 1 " + Token + " ", "hello: the player name is 1 to 32 characters "
                                           "without spaces at its ends, not ''"},
    };
    for (const TRefusedLine& C : Cases) {
        SCOPED_TRACE(C.Line);
        try {
            ParseNetLine(C.Line);
            // Reached when the parser returns without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ENetProtocol& E) {
            // The std::string on one side makes this a comparison of text, not of pointers.
            EXPECT_EQ(E.what(), C.Error);
        }
    }
}

TEST(NetProtocol, WritesWhatItReads) {
    const std::string Token(32, 'f');
    // Values at the edges of their ranges: leading zeros in a join code, number 0 and the largest
    // 32-bit number, '-' for an absent field, and text beyond ASCII.
    const std::string Lines[] = {"hello 1.5.1 1 004711 2 - Ana Lú",
                                 "hello 1.5.1 1 - 1 " + Token + " Host",
                                 "move 142",
                                 "digest 12 00ff00ff00ff00ff",
                                 "sync 0 0000000000000000",
                                 "undo-accept 7",
                                 "new",
                                 "exchange",
                                 "ping 4294967295",
                                 "chat good game, 好",
                                 "bye"};
    for (const std::string& Line : Lines) {
        SCOPED_TRACE(Line);
        // Parsing takes a line without its newline while formatting adds one, hence the appended
        // "\n".
        EXPECT_EQ(FormatNetMessage(ParseNetLine(Line)), Line + "\n");
    }
    // The code stays text, since as a number 004711 would lose its zeros. The name is the last
    // field and keeps its inner space.
    const TNetMessage Hello = ParseNetLine("hello 1.5.1 1 004711 2 - Ana Lú");
    EXPECT_EQ(Hello.Code, "004711");
    EXPECT_EQ(Hello.Seat, 2);
    EXPECT_EQ(Hello.Name, "Ana Lú");
}

TEST(NetProtocol, SplitterHoldsNoMoreThanOneLine) {
    TLineSplitter Lines;
    // The first piece ends inside the second message, so the splitter must keep "mo" until "ve
    // 222\n" completes it. Lines then come out in order of arrival, without their newlines.
    Lines.Feed("move 111\nmo");
    Lines.Feed("ve 222\n");
    ASSERT_TRUE(Lines.HasLine());
    EXPECT_EQ(Lines.TakeLine(), "move 111");
    EXPECT_EQ(Lines.TakeLine(), "move 222");
    EXPECT_FALSE(Lines.HasLine());
    // A long line is refused when it passes the limit, however it arrives.
    Lines.Feed(std::string(1000, 'a'));
    // 1000 + 100 bytes make 1100 without a newline, past the limit of 1024, so the refusal comes
    // from Feed itself and does not wait for the line to end.
    EXPECT_THROW(Lines.Feed(std::string(100, 'a')), ENetProtocol);
    EXPECT_LE(Lines.Pending(), MaxNetLine);
}

TEST(NetProtocol, JoinCodesAndTriesPerAddress) {
    const std::string Code = NewJoinCode();
    EXPECT_EQ(Code.size(), JoinCodeDigits);
    EXPECT_EQ(Code.find_first_not_of("0123456789"), std::string::npos);
    // Two fresh tokens must differ; a fixed or reseeded source would make them equal.
    EXPECT_NE(NewSessionToken(), NewSessionToken());
    EXPECT_TRUE(SameSecret("123456", "123456"));
    EXPECT_FALSE(SameSecret("123456", "123457"));
    EXPECT_FALSE(SameSecret("123456", "12345"));

    TJoinAttempts Attempts;
    // Times are passed in, so the minute passes without sleeping.
    const auto T0 = TJoinAttempts::TClock::now();
    // A try is allowed while fewer than TriesPerMinute failures are on record; the failure
    // recorded in the last pass uses up the allowance.
    for (size_t I = 0; I < TJoinAttempts::TriesPerMinute; ++I) {
        EXPECT_TRUE(Attempts.MayTry("10.9.0.2", T0));
        Attempts.Failed("10.9.0.2", T0);
    }
    // The wait ends at exactly 60 seconds: 59 is still refused. Failures count per address, so the
    // neighbour may try at T0.
    EXPECT_FALSE(Attempts.MayTry("10.9.0.2", T0 + std::chrono::seconds(59)));
    EXPECT_TRUE(Attempts.MayTry("10.9.0.3", T0));
    EXPECT_TRUE(Attempts.MayTry("10.9.0.2", T0 + std::chrono::seconds(60)));
}

TEST(NetProtocol, Addresses) {
    struct TCase {
        std::string Text, Host;
        uint16_t Port;
    };
    // Text with several colons and no brackets, such as "::1", is a host as a whole; an IPv6
    // address needs brackets to carry a port, as in "[fe80::1]:80".
    for (const TCase& C :
         {TCase{"host", "host", DefaultNetPort}, TCase{"h:5", "h", 5},
          TCase{"::1", "::1", DefaultNetPort}, TCase{"[fe80::1]:80", "fe80::1", 80},
          TCase{"[::1]", "::1", DefaultNetPort}}) {
        QString Host;
        uint16_t Port = 0;
        ParseNetAddress(C.Text, Host, Port);
        EXPECT_EQ(Host.toStdString(), C.Host) << C.Text;
        EXPECT_EQ(Port, C.Port) << C.Text;
    }
    // 0 and 65536 lie just outside the valid ports; the others lack a port, a host or the closing
    // bracket, or have stray text after it.
    for (const char* Bad : {"h:0", "h:65536", "h:", ":5", "[::1", "[::1]x"}) {
        QString Host;
        uint16_t Port = 0;
        EXPECT_THROW(ParseNetAddress(Bad, Host, Port), ENetSetup) << Bad;
    }
}

} // namespace
