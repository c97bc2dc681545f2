#pragma once
// The system calls a save makes on its temporary file. Tests put failing
// ones in their place to give a save the errors of a full disk, a quota or a
// failing device at exactly that call; everything else uses the system's.

#include <sys/types.h>

struct TSaveCalls {
    ssize_t (*Write)(int Fd, const void* Bytes, size_t Count);
    int (*Sync)(int Fd);
    int (*Close)(int Fd);
};

// The calls in use; a test changes them and puts SystemSaveCalls() back.
TSaveCalls& SaveCalls();
TSaveCalls SystemSaveCalls();
