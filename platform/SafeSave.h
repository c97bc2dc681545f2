#pragma once
// Writing a whole file so that a failure never leaves it half written and a
// save never replaces something that is not a file of ours.
//
// The bytes go to a temporary file beside the target, which then replaces
// the target in one step. Every write, the sync and the close are checked
// (a full disk or a quota shows at any of them), so the target is replaced
// only by a file known to hold every byte. The temporary file is named
// "<target>.XXXXXX" (six letters and digits of both cases); after a save
// succeeds, such files left beside the target by a save that was killed
// halfway are removed. Path may name a regular file or a name that does
// not exist yet; a symbolic link (or a chain of them) that ends at a regular
// file is followed and the file it ends at is replaced, the link stays. A
// device, FIFO, socket, folder or a link that leads nowhere is refused and
// left untouched.

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <string>

// Thrown when a save is refused or fails; what() names the file and why,
// e.g. "Cannot save "/x/players.dat": it is a device, not a regular file".
// Reason() is the part after the colon, for callers with a message of their own.
// Both are in the player's language, the system's reasons too.
class ESaveFailed : public std::runtime_error {
public:
    ESaveFailed(const QString& Path, const std::string& Reason);
    const std::string& Reason() const { return FReason; }

private:
    std::string FReason;
};

void SaveFileSafely(const QString& Path, const QByteArray& Bytes);

// The file a save of Path would replace: Path with its links followed.
// Throws ESaveFailed, without writing, when a save of Path would be refused.
QString SaveTarget(const QString& Path);
