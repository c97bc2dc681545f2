#include "platform/SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Enough for any chain a person sets up on purpose; a loop ends here.
constexpr int MaxLinksFollowed = 40;

[[noreturn]] void Refuse(const QString& Path, const std::string& Reason) {
    throw ESaveFailed(Path, Reason);
}

std::string KindOf(mode_t Mode) {
    if (S_ISDIR(Mode))
        return "it is a folder";
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return "it is a device";
    if (S_ISFIFO(Mode))
        return "it is a FIFO";
    if (S_ISSOCK(Mode))
        return "it is a socket";
    return "it is not a regular file";
}

} // namespace

QString SaveTarget(const QString& Path) {
    if (Path.isEmpty())
        Refuse(Path, "no file name");
    QString target = Path;
    for (int links = 0;; ++links) {
        struct stat st {};
        const QByteArray native = QFile::encodeName(target);
        if (::lstat(native.constData(), &st) != 0) {
            if (errno == ENOENT && links == 0)
                return target;
            if (errno == ENOENT)
                Refuse(Path,
                       "it is a link to \"" + target.toStdString() + "\", which does not exist");
            Refuse(Path, std::strerror(errno));
        }
        if (S_ISREG(st.st_mode))
            return target;
        if (!S_ISLNK(st.st_mode)) {
            if (links == 0)
                Refuse(Path, KindOf(st.st_mode) + ", not a regular file");
            Refuse(Path, "it leads to \"" + target.toStdString() + "\", and " + KindOf(st.st_mode) +
                             ", not a regular file");
        }
        if (links == MaxLinksFollowed)
            Refuse(Path, "too many levels of links");
        const QString next = QFileInfo(target).symLinkTarget();
        if (next.isEmpty())
            Refuse(Path, "its link cannot be read");
        target = QDir::cleanPath(next);
    }
}

void SaveFileSafely(const QString& Path, const QByteArray& Bytes) {
    const QString target = SaveTarget(Path);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        Refuse(Path, file.errorString().toStdString());
    if (file.write(Bytes) != Bytes.size()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        Refuse(Path, reason);
    }
    if (!file.commit())
        Refuse(Path, file.errorString().toStdString());
}
