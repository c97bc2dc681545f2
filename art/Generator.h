#pragma once

#include <QString>

namespace art {

// Draws, quantises and writes everything into outDir; a non-empty `preview` also
// renders the whole view from the quantised pictures into that file.
void Generate(const QString& outDir, const QString& preview);

} // namespace art
