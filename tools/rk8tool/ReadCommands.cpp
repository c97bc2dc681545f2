#include "tools/rk8tool/Commands.h"

#include <stdexcept>

// Filled in once the reading side of the library is in the tree.
void ListCommand(const QString&, std::FILE*) {
    throw std::runtime_error("list: not built yet");
}
void DumpCommand(const QString&, const QString&, std::FILE*) {
    throw std::runtime_error("dump: not built yet");
}
void ExtractCommand(const QString&, const QString&, const QString&) {
    throw std::runtime_error("extract: not built yet");
}
