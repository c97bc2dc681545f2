#include "settings/UserDataFolder.h"

#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char* const CbgKey = "Software\\Velworks\\CBG";

} // namespace

std::string UserDataFolder() {
    // Relative values are to be ignored, so a stray one cannot scatter
    // rosters over whatever folder the game was started from.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + "/.local/share";
    return QDir::cleanPath(base + "/Velworks/CBG").toStdString() + "/";
}

bool FolderIsWritable(const std::string& Folder) {
    const QFileInfo info(QString::fromStdString(Folder));
    return info.isDir() && info.isWritable();
}

std::string InstallFolderWithoutSetting(const std::string& ProgramFolder, bool ProgramIsWritable,
                                        TRegistry& Reg) {
    if (ProgramIsWritable)
        return ProgramFolder;
    const std::string folder = UserDataFolder();
    if (!QDir().mkpath(QString::fromStdString(folder)))
        return folder;
    if (Reg.OpenKey(CbgKey, true)) {
        // A settings file that cannot be written only costs the next run
        // this same decision.
        Reg.WriteString("Directory", folder);
        Reg.CloseKey();
    }
    return folder;
}

void RemakeUserDataFolder(const std::string& Folder) {
    std::string own = UserDataFolder();
    if (Folder.empty() || (Folder != own && Folder + "/" != own))
        return;
    QDir().mkpath(QString::fromStdString(own));
}
