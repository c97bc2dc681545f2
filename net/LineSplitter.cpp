/*
 * Collects bytes in FPartial and moves them to FLines, without the newline, once the newline
 * arrives; a line may span several Feed calls.
 */
#include "net/LineSplitter.h"

#include "net/Protocol.h"

void TLineSplitter::Feed(std::string_view Bytes) {
    while (!Bytes.empty()) {
        const size_t End = Bytes.find('\n');
        const std::string_view Piece = Bytes.substr(0, End);
        // Checked before appending, so FPartial cannot exceed the limit.
        if (FPartial.size() + Piece.size() > MaxNetLine)
            throw ENetProtocol("line longer than " + std::to_string(MaxNetLine) + " bytes");
        FPartial += Piece;
        if (End == std::string_view::npos)
            return;
        FLines.push_back(std::move(FPartial));
        FPartial.clear();
        Bytes.remove_prefix(End + 1);
    }
}

// Call only when HasLine is true: front on an empty deque is undefined.
std::string TLineSplitter::TakeLine() {
    std::string Line = std::move(FLines.front());
    FLines.pop_front();
    return Line;
}
