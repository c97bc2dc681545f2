#include "imagelib/RK8Stream.h"

#include "surfaces/VelStd.h"

#include <QtEndian>

void ReadExact(QIODevice& Stream, void* Buffer, int64_t Count) {
    if (Count < 0 || Stream.read(static_cast<char*>(Buffer), Count) != Count)
        throw RK8Exception("Stream read error");
}

void SeekTo(QIODevice& Stream, int64_t Position) {
    // A position past the end is refused here rather than by the next read.
    if (Position < 0 || Position > Stream.size() || !Stream.seek(Position))
        throw RK8Exception("Stream read error");
}

uint32_t ReadUInt32(QIODevice& Stream) {
    uchar bytes[4];
    ReadExact(Stream, bytes, 4);
    return qFromLittleEndian<uint32_t>(bytes);
}
