#pragma once
// Exact reads and seeks on the library file; a short read is an error.

#include <QIODevice>

#include <cstdint>

// Raise RK8Exception "Stream read error" when the bytes are not all there.
void ReadExact(QIODevice& Stream, void* Buffer, int64_t Count);
void SeekTo(QIODevice& Stream, int64_t Position);
uint32_t ReadUInt32(QIODevice& Stream);
