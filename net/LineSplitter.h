#pragma once
// Cuts a byte stream into lines without ever holding more than one line's
// worth: bytes past MaxNetLine without a newline throw at once, so a peer
// cannot grow the buffer by sending a huge line.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class TLineSplitter {
public:
    // Appends Bytes; complete lines wait in Lines(). Throws ENetProtocol
    // when the unfinished line grows past MaxNetLine.
    void Feed(std::string_view Bytes);
    bool HasLine() const { return !FLines.empty(); }
    std::string TakeLine();
    // Bytes of an unfinished line, for the caller's own limits.
    size_t Pending() const { return FPartial.size(); }

private:
    std::string FPartial;
    std::deque<std::string> FLines;
};
