/*
 * Assembles a whole WAV file in memory, header first and samples after, and writes it to disk in
 * one call. Each number goes through Put, which fixes its width and byte order, so the order of
 * the calls is the file's layout.
 */
#include "soundgen/WaveFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace soundgen {

namespace {

constexpr uint16_t PcmFormat = 1;
constexpr uint16_t Channels = 1;
constexpr uint16_t BytesPerSample = 2;
constexpr uint32_t FormatChunkSize = 16;
// "WAVE", the format chunk and the data chunk's header before the samples.
constexpr uint32_t HeaderAfterRiffSize = 4 + 8 + FormatChunkSize + 8;

// Little-endian whatever the machine, so the bytes are the same everywhere.
void Put(std::string& Out, uint32_t Value, int Bytes) {
    // Lowest byte first: 0x1234 in two bytes becomes 34 12.
    for (int i = 0; i < Bytes; ++i)
        Out.push_back(static_cast<char>((Value >> (8 * i)) & 0xFF));
}

} // namespace

void WriteWaveFile(const std::string& Path, const std::vector<int16_t>& Samples, int Rate) {
    const auto dataSize = static_cast<uint32_t>(Samples.size() * BytesPerSample);
    const auto rate = static_cast<uint32_t>(Rate);
    std::string bytes = "RIFF";
    // This size counts only what follows it: 100 samples take 200 bytes, so it is 236 and the file
    // 244 bytes long.
    Put(bytes, HeaderAfterRiffSize + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, FormatChunkSize, 4);
    Put(bytes, PcmFormat, 2);
    Put(bytes, Channels, 2);
    Put(bytes, rate, 4);
    // Bytes per second, then the bytes of one sample over all channels, then bits per sample.
    Put(bytes, rate * Channels * BytesPerSample, 4);
    Put(bytes, Channels * BytesPerSample, 2);
    Put(bytes, 8 * BytesPerSample, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (int16_t s : Samples)
        Put(bytes, static_cast<uint16_t>(s), BytesPerSample);

    std::ofstream file(Path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write \"" + Path + "\": " + std::strerror(errno));
}

} // namespace soundgen
