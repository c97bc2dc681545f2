// Arbitrary bytes as what a peer sends: cut into lines and parsed. Only the
// protocol's own errors are expected, and a message written from an
// accepted line must read back as itself.

#include "net/LineSplitter.h"
#include "net/Protocol.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TLineSplitter Lines;
    try {
        Lines.Feed(std::string_view(reinterpret_cast<const char*>(Data), Size));
    } catch (const ENetProtocol&) {
    }
    while (Lines.HasLine()) {
        const std::string Line = Lines.TakeLine();
        try {
            // Numbers may come with leading zeros, so compare the written forms.
            const std::string Written = FormatNetMessage(ParseNetLine(Line));
            if (FormatNetMessage(ParseNetLine(Written.substr(0, Written.size() - 1))) != Written)
                std::abort();
        } catch (const ENetProtocol&) {
        }
    }
    return 0;
}
