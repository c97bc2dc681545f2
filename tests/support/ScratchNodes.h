#pragma once
// Special files made inside a test's own temporary folder, so hostile-input
// tests never need the system's /dev: a FIFO, a listening-free socket node
// and character devices made with mknod (which needs privilege; callers
// skip when MakeCharDevice returns false).

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/UniqueFd.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace ScratchNodes {

// The device numbers of the kernel's null and full devices.
constexpr unsigned MemoryMajor = 1;
constexpr unsigned NullMinor = 3;
constexpr unsigned FullMinor = 7;

inline bool MakeFifo(const QString& Path) {
    return ::mkfifo(QFile::encodeName(Path).constData(), 0600) == 0;
}

inline bool MakeCharDevice(const QString& Path, unsigned Major, unsigned Minor) {
    return ::mknod(QFile::encodeName(Path).constData(), S_IFCHR | 0666, makedev(Major, Minor)) == 0;
}

// A socket node left behind with nobody listening, as a crashed server leaves it.
inline bool MakeSocketNode(const QString& Path) {
    const QByteArray name = QFile::encodeName(Path);
    sockaddr_un addr{};
    if (name.size() >= qsizetype(sizeof addr.sun_path))
        return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    const TUniqueFd fd(::socket(AF_UNIX, SOCK_STREAM, 0));
    return fd && ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
}

// The kind and identity of whatever is at Path, without following a link;
// permissions are left out.
struct TNode {
    mode_t Type = 0;
    ino_t Inode = 0;
    bool operator==(const TNode&) const = default;
};
inline TNode NodeAt(const QString& Path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(Path).constData(), &st) != 0)
        return {};
    return {st.st_mode & S_IFMT, st.st_ino};
}

} // namespace ScratchNodes
