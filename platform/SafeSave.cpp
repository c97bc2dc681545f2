#include "platform/SafeSave.h"

#include "platform/SafeSaveCalls.h"
#include "platform/UniqueFd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

ESaveFailed::ESaveFailed(const QString& Path, const std::string& Reason)
    : std::runtime_error(QCoreApplication::translate("SafeSave", "Cannot save \"%1\": %2")
                             .arg(Path, QString::fromStdString(Reason))
                             .toStdString()),
      FReason(Reason) {}

TSaveCalls SystemSaveCalls() {
    return {::write, ::fdatasync, ::close};
}

TSaveCalls& SaveCalls() {
    static TSaveCalls Calls = SystemSaveCalls();
    return Calls;
}

namespace {

// Enough for any chain a person sets up on purpose; a loop ends here.
constexpr int MaxLinksFollowed = 40;
// Tries at a free temporary name before the folder counts as unusable.
constexpr int TempNameTries = 100;
constexpr int TempSuffixLength = 6;
const char UpperLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char LowerLetters[] = "abcdefghijklmnopqrstuvwxyz";
const char TempCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

[[noreturn]] void Refuse(const QString& Path, const std::string& Reason) {
    throw ESaveFailed(Path, Reason);
}

std::string Words(const char* English) {
    return QCoreApplication::translate("SafeSave", English).toStdString();
}

// What a file of this kind is, where a regular file should be.
std::string KindOf(mode_t Mode) {
    if (S_ISDIR(Mode))
        return Words(QT_TRANSLATE_NOOP("SafeSave", "it is a folder, not a regular file"));
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return Words(QT_TRANSLATE_NOOP("SafeSave", "it is a device, not a regular file"));
    if (S_ISFIFO(Mode))
        return Words(QT_TRANSLATE_NOOP("SafeSave", "it is a FIFO, not a regular file"));
    if (S_ISSOCK(Mode))
        return Words(QT_TRANSLATE_NOOP("SafeSave", "it is a socket, not a regular file"));
    return Words(QT_TRANSLATE_NOOP("SafeSave", "it is not a regular file"));
}

// The system's reasons a save meets, in the words of the system's own
// messages, so that they can be given in the player's language.
struct TSystemReason {
    int Error;
    const char* Words;
};
const TSystemReason SystemReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SafeSave", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("SafeSave", "Disk quota exceeded")},
    {EIO, QT_TRANSLATE_NOOP("SafeSave", "Input/output error")},
    {EACCES, QT_TRANSLATE_NOOP("SafeSave", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("SafeSave", "Operation not permitted")},
    {EROFS, QT_TRANSLATE_NOOP("SafeSave", "Read-only file system")},
    {ENOENT, QT_TRANSLATE_NOOP("SafeSave", "No such file or directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SafeSave", "Not a directory")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SafeSave", "File name too long")},
};

std::string SystemReason(int Error) {
    for (const TSystemReason& r : SystemReasons)
        if (r.Error == Error)
            return Words(r.Words);
    return std::strerror(Error);
}

} // namespace

QString SaveTarget(const QString& Path) {
    if (Path.isEmpty())
        Refuse(Path, Words(QT_TRANSLATE_NOOP("SafeSave", "no file name")));
    QString target = Path;
    for (int links = 0;; ++links) {
        struct stat st {};
        const QByteArray native = QFile::encodeName(target);
        if (::lstat(native.constData(), &st) != 0) {
            if (errno == ENOENT && links == 0)
                return target;
            if (errno == ENOENT)
                Refuse(Path, QCoreApplication::translate(
                                 "SafeSave", "it is a link to \"%1\", which does not exist")
                                 .arg(target)
                                 .toStdString());
            Refuse(Path, SystemReason(errno));
        }
        if (S_ISREG(st.st_mode))
            return target;
        if (!S_ISLNK(st.st_mode)) {
            if (links == 0)
                Refuse(Path, KindOf(st.st_mode));
            Refuse(Path, QCoreApplication::translate("SafeSave", "it leads to \"%1\", and %2")
                             .arg(target, QString::fromStdString(KindOf(st.st_mode)))
                             .toStdString());
        }
        if (links == MaxLinksFollowed)
            Refuse(Path, Words(QT_TRANSLATE_NOOP("SafeSave", "too many levels of links")));
        const QString next = QFileInfo(target).symLinkTarget();
        if (next.isEmpty())
            Refuse(Path, Words(QT_TRANSLATE_NOOP("SafeSave", "its link cannot be read")));
        target = QDir::cleanPath(next);
    }
}

namespace {

bool IsUpper(QChar C) {
    return C >= 'A' && C <= 'Z';
}
bool IsLower(QChar C) {
    return C >= 'a' && C <= 'z';
}
bool IsDigit(QChar C) {
    return C >= '0' && C <= '9';
}

// Six letters and digits with at least one letter of each case: the shape
// of the names saves give their temporary files, and not a suffix people
// type for a copy of their own ("backup", "OLD", "2024").
bool IsTempSuffix(const QString& Suffix) {
    if (Suffix.size() != TempSuffixLength)
        return false;
    bool upper = false, lower = false;
    for (QChar c : Suffix) {
        if (!IsUpper(c) && !IsLower(c) && !IsDigit(c))
            return false;
        upper = upper || IsUpper(c);
        lower = lower || IsLower(c);
    }
    return upper && lower;
}

QString TempSuffix() {
    QRandomGenerator& random = *QRandomGenerator::global();
    QString suffix;
    suffix += QChar(UpperLetters[random.bounded(int(sizeof UpperLetters - 1))]);
    suffix += QChar(LowerLetters[random.bounded(int(sizeof LowerLetters - 1))]);
    while (suffix.size() < TempSuffixLength)
        suffix += QChar(TempCharacters[random.bounded(int(sizeof TempCharacters - 1))]);
    return suffix;
}

// A new temporary file beside Target, with Target's permissions when it
// exists (the umask's otherwise).
TUniqueFd CreateTemp(const QString& Path, const QString& Target, QString& Temp) {
    struct stat old {};
    const QByteArray nativeTarget = QFile::encodeName(Target);
    const bool hadOld = ::stat(nativeTarget.constData(), &old) == 0;
    // A file the player made read-only is not replaced behind their back.
    if (hadOld && ::access(nativeTarget.constData(), W_OK) != 0)
        Refuse(Path, SystemReason(errno));
    for (int tries = 0; tries < TempNameTries; ++tries) {
        Temp = Target + "." + TempSuffix();
        TUniqueFd fd(::open(QFile::encodeName(Temp).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (fd) {
            if (hadOld)
                ::fchmod(fd.Get(), old.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            Refuse(Path, SystemReason(errno));
    }
    Refuse(Path,
           Words(QT_TRANSLATE_NOOP("SafeSave", "no free name for a temporary file beside it")));
}

void WriteAll(int Fd, const QByteArray& Bytes) {
    const char* at = Bytes.constData();
    size_t left = size_t(Bytes.size());
    while (left > 0) {
        const ssize_t n = SaveCalls().Write(Fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::system_error(errno, std::generic_category());
        if (n == 0) // a device that takes nothing more is full
            throw std::system_error(ENOSPC, std::generic_category());
        at += n;
        left -= size_t(n);
    }
}

// Temporary files of earlier saves of Target that were killed before their
// file replaced it. Only plain files of this user with no other name go.
void RemoveLeftovers(const QString& Target) {
    const QFileInfo info(Target);
    const QString prefix = info.fileName() + ".";
    const QStringList names =
        info.dir().entryList({prefix + "*"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsTempSuffix(name.mid(prefix.size())))
            continue;
        const QByteArray path = QFile::encodeName(info.dir().filePath(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
            st.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

} // namespace

void SaveFileSafely(const QString& Path, const QByteArray& Bytes) {
    const QString target = SaveTarget(Path);
    QString temp;
    TUniqueFd fd = CreateTemp(Path, target, temp);
    const QByteArray nativeTemp = QFile::encodeName(temp);
    try {
        WriteAll(fd.Get(), Bytes);
        // A file system without sync (EINVAL) has nothing more to flush.
        if (SaveCalls().Sync(fd.Get()) != 0 && errno != EINVAL)
            throw std::system_error(errno, std::generic_category());
        // Some file systems report a failed write only here.
        if (SaveCalls().Close(fd.Release()) != 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category());
        if (::rename(nativeTemp.constData(), QFile::encodeName(target).constData()) != 0)
            throw std::system_error(errno, std::generic_category());
    } catch (const std::system_error& e) {
        ::unlink(nativeTemp.constData());
        Refuse(Path, SystemReason(e.code().value()));
    }
    RemoveLeftovers(target);
}
