#pragma once
// Writes mono 16-bit PCM as a WAV file, the form every sound library reads.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Throws std::runtime_error naming Path when it cannot be written.
void WriteWaveFile(const std::string& Path, const std::vector<int16_t>& Samples, int Rate);

} // namespace soundgen
