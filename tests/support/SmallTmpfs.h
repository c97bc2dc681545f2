#pragma once
// A small tmpfs mounted inside a test's own temporary folder, to give saves
// a disk that is really full. Mounting needs privilege: callers skip when
// Mounted() is false. The file system goes when the object does, even if
// files on it are still open.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "platform/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class TSmallTmpfs {
public:
    // Room for a few small files; tmpfs counts whole pages.
    explicit TSmallTmpfs(unsigned KiB = 64) {
        const std::string options = "size=" + std::to_string(KiB) + "k,mode=0755";
        FMounted = ::mount("tmpfs", QFile::encodeName(FDir.path()).constData(), "tmpfs",
                           MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~TSmallTmpfs() {
        if (FMounted)
            ::umount2(QFile::encodeName(FDir.path()).constData(), MNT_DETACH);
    }
    TSmallTmpfs(const TSmallTmpfs&) = delete;
    TSmallTmpfs& operator=(const TSmallTmpfs&) = delete;

    bool Mounted() const { return FMounted; }
    QString Path(const QString& Name = {}) const {
        return Name.isEmpty() ? FDir.path() : FDir.path() + "/" + Name;
    }
    void Write(const QString& Name, const QByteArray& Bytes) const {
        QFile file(Path(Name));
        if (file.open(QIODevice::WriteOnly))
            file.write(Bytes);
    }
    QByteArray Read(const QString& Name) const {
        QFile file(Path(Name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    // Takes every free byte with one file, written unbuffered until the
    // system says the disk is full.
    void Fill() const {
        const QByteArray name = QFile::encodeName(Path("filler"));
        const TUniqueFd fd(::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600));
        const QByteArray block(4096, 'f');
        while (fd) {
            const ssize_t n = ::write(fd.Get(), block.constData(), size_t(block.size()));
            if (n > 0)
                continue;
            if (n == 0 || errno != EINTR)
                break;
        }
        // The last bytes below a page.
        while (fd && ::write(fd.Get(), "f", 1) == 1) {
        }
    }

private:
    QTemporaryDir FDir;
    bool FMounted = false;
};
