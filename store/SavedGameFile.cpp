/*
 * Reads, replaces and clears the saved game's file, with FOurs deciding whether Clear may touch
 * it.
 */
#include "store/SavedGameFile.h"

#include "platform/ReadFile.h"
#include "platform/SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// A saved game is a few hundred bytes; anything far larger is not one.
constexpr qint64 MaxSavedGameBytes = 4096;

} // namespace

std::optional<TSavedGame> TSavedGameFile::Read() const {
    const QFileInfo Info(QString::fromStdString(FPath));
    // exists() follows a link, so a link to nothing needs the second test to count as a file.
    if (!Info.exists() && !Info.isSymLink())
        return std::nullopt;
    const QByteArray Text = ReadRegularFile(
        Info.filePath(), TReadLimit{MaxSavedGameBytes, "it is too large for a saved game"});
    if (HoldsNoGame(Text))
        return std::nullopt;
    return ParseSavedGame(Text);
}

void TSavedGameFile::Save(const QByteArray& Text) {
    SaveFileSafely(QString::fromStdString(FPath), Text);
    // Set only after the save has returned; a throw leaves it unchanged.
    FOurs = true;
}

void TSavedGameFile::Clear() {
    if (!FOurs)
        return;
    const QString Path = QString::fromStdString(FPath);
    const QFileInfo Info(Path);
    // Tested first because remove() would delete the link itself.
    if (Info.isSymLink()) {
        SaveFileSafely(Path, NoSavedGameText());
    } else if (Info.exists()) {
        QFile File(Path);
        if (!File.remove())
            throw std::runtime_error("Cannot remove the ended game's file \"" + FPath +
                                     "\": " + File.errorString().toStdString());
    }
    // Not reached when clearing throws, so Clear can be tried again.
    FOurs = false;
}
