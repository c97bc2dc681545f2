/*
 * Takes the program from launch to usable settings and folders, and stores the splash flag at
 * exit. InitialiseStartup makes the shared registry object first, since the later steps work
 * through it; while it does not exist, the setting functions use a short-lived one of their own.
 * LocateFolders turns the settings into two folders in the context. A setting that names no folder
 * comes back to InitialiseStartup as EFolderSetting, which leads to a question and one more
 * attempt.
 */
#include "settings/Startup.h"

#include "game/Random.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "settings/UserDataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

const char* const CbgKey = "Software\\Velworks\\CBG";
const char* const VelworksKey = "Software\\Velworks";
const char* const NeededFiles[] = {"cbg.rk8"};

// Handed out by reference so that InitialiseStartup can fill the pointer and FinaliseStartup can
// empty it. It is null outside that span.
std::unique_ptr<TRegistry>& Registry() {
    static std::unique_ptr<TRegistry> registry;
    return registry;
}

std::string& ExecutableFolderOverride() {
    static std::string folder;
    return folder;
}

bool IsFolder(const std::string& Path) {
    return !Path.empty() && QFileInfo(QString::fromStdString(Path)).isDir();
}

// A relative setting as the folder it means now, at the start.
std::string Absolute(const std::string& Path) {
    // Empty means "not set" and has to stay empty, because LocateFolders tests for it; made
    // absolute, it would name the current folder.
    if (Path.empty() || QDir::isAbsolutePath(QString::fromStdString(Path)))
        return Path;
    return QDir::current().absoluteFilePath(QString::fromStdString(Path)).toStdString();
}

void AddSeparator(std::string& Folder) {
    // "/opt/cbg" becomes "/opt/cbg/", and a second call changes nothing.
    if (Folder.empty() || Folder.back() != '/')
        Folder += '/';
}

// The registry to use: the run's own, or a short-lived one before it exists.
TRegistry& Settings(std::unique_ptr<TRegistry>& Local) {
    if (Registry())
        return *Registry();
    // The caller owns Local, so the returned reference lasts as long as the caller's own variable.
    Local = std::make_unique<TRegistry>();
    return *Local;
}

// Whether reading a setting makes the game key's file on the way, as the
// splash setting always has.
enum class TKeyOpening { IfPresent, Creating };

// A yes-or-no setting of the game's key; Default where it is missing or unreadable.
bool ReadBoolSetting(const char* Name, bool Default, TKeyOpening Opening) {
    std::unique_ptr<TRegistry> local;
    TRegistry& reg = Settings(local);
    // Set beforehand, so that a key that cannot be opened yields Default.
    bool value = Default;
    if (reg.OpenKey(CbgKey, Opening == TKeyOpening::Creating)) {
        reg.ReadBool(Name, value);
        reg.CloseKey();
    }
    return value;
}

void WriteBoolSetting(const char* Name, bool Value) {
    std::unique_ptr<TRegistry> local;
    TRegistry& reg = Settings(local);
    if (reg.OpenKey(CbgKey, true)) {
        reg.WriteBool(Name, Value);
        reg.CloseKey();
    }
}

} // namespace

// Null before InitialiseStartup and after FinaliseStartup, which callers must allow for. The
// object stays owned here.
TRegistry* SettingsRegistry() {
    return Registry().get();
}

std::string ExecutableFolder() {
    if (!ExecutableFolderOverride().empty())
        return ExecutableFolderOverride();
    // Qt can tell this path only once the application object exists.
    return QCoreApplication::applicationDirPath().toStdString();
}

void SetExecutableFolderForTests(const std::string& Folder) {
    ExecutableFolderOverride() = Folder;
}

void ReadSplashSetting(TGameContext& Context) {
    Context.ShowSplashScreen = ReadBoolSetting("SplashScreen", true, TKeyOpening::Creating);
}

void WriteSplashSetting(const TGameContext& Context) {
    WriteBoolSetting("SplashScreen", Context.ShowSplashScreen);
}

bool ReadThreatLensSetting() {
    return ReadBoolSetting("ThreatLens", false, TKeyOpening::IfPresent);
}

void WriteThreatLensSetting(bool On) {
    WriteBoolSetting("ThreatLens", On);
}

bool ReadSoundSetting() {
    return ReadBoolSetting("Sound", true, TKeyOpening::IfPresent);
}

void WriteSoundSetting(bool On) {
    WriteBoolSetting("Sound", On);
}

// The volume is kept as text and parsed here. With Full at 100, " 40 " gives 40, while "40%" and
// "150" give 100 and the line on stderr.
int ReadSoundVolumeSetting(int Full) {
    std::unique_ptr<TRegistry> local;
    TRegistry& reg = Settings(local);
    std::string text;
    if (!reg.OpenKey(CbgKey, false))
        return Full;
    const bool present = reg.ReadString("SoundVolume", text);
    // Closed before the value is judged, so that each return below leaves the key closed.
    reg.CloseKey();
    if (!present)
        return Full;
    bool ok = false;
    const int volume = QString::fromStdString(text).trimmed().toInt(&ok);
    if (ok && volume >= 0 && volume <= Full)
        return volume;
    std::fprintf(stderr,
                 "cubango: the setting SoundVolume=\"%s\" is not a number from 0 to %d; the "
                 "sounds play at full volume\n",
                 text.c_str(), Full);
    return Full;
}

// An existing "Directory" wins; otherwise "DevHome" decides, if set; with neither,
// InstallFolderWithoutSetting chooses. For example, DevHome "/src" without a Directory makes both
// folders "/src/CBG/".
void LocateFolders(TGameContext& Context) {
    std::unique_ptr<TRegistry> local;
    TRegistry& reg = Settings(local);

    Context.ProgramFolder = ExecutableFolder();
    AddSeparator(Context.ProgramFolder);
    Context.InstallFolder.clear();

    std::string devHome;
    // One registry object serves both keys in turn, so each is closed before the next is opened.
    if (reg.OpenKey(VelworksKey, false)) {
        if (!reg.ReadString("DevHome", devHome))
            devHome.clear();
        reg.CloseKey();
    }
    if (reg.OpenKey(CbgKey, true)) {
        if (!reg.ReadString("Directory", Context.InstallFolder))
            Context.InstallFolder.clear();
        reg.CloseKey();
    }
    devHome = Absolute(devHome);
    Context.InstallFolder = Absolute(Context.InstallFolder);
    // Comes after Absolute, because the folder is compared with an absolute path, and before the
    // IsFolder tests, so that a folder just remade counts as present.
    RemakeUserDataFolder(Context.InstallFolder);

    // Which setting the folder came from, for the message when it is missing.
    const char* fromKey = Context.InstallFolder.empty() ? nullptr : CbgKey;
    // Means something only while fromKey is not null.
    const char* fromName = "Directory";
    // A Directory that names no folder also gives way to DevHome, and from then on DevHome is the
    // setting blamed.
    if (!IsFolder(Context.InstallFolder) && !devHome.empty()) {
        Context.InstallFolder = devHome + "/CBG";
        Context.ProgramFolder = Context.InstallFolder;
        fromKey = VelworksKey;
        fromName = "DevHome";
    }
    // Still empty only when neither setting gave a folder. fromKey is then null, so a failure
    // below becomes the plain error without an offer to forget a setting.
    if (Context.InstallFolder.empty())
        Context.InstallFolder = InstallFolderWithoutSetting(
            Context.ProgramFolder, FolderIsWritable(Context.ProgramFolder), reg);
    // The folder is the player's own, or one a setting names: installing
    // the game again would mend neither.
    if (!IsFolder(Context.InstallFolder)) {
        const QString folder = QString::fromStdString(Context.InstallFolder);
        if (fromKey)
            throw EFolderSetting(
                QCoreApplication::translate(
                    "Startup", "The folder \"%1\" for the game's files does not exist.")
                    .arg(folder)
                    .toStdString(),
                fromKey, fromName);
        throw std::runtime_error(
            QCoreApplication::translate(
                "Startup", "The folder \"%1\" for the game's files does not exist and cannot be "
                           "made. Check that you may write there, then start the game again.")
                .arg(folder)
                .toStdString());
    }
    AddSeparator(Context.InstallFolder);
    // Needed a second time: the DevHome branch replaces ProgramFolder with a path that has no
    // final "/".
    AddSeparator(Context.ProgramFolder);
}

bool CheckDataFiles(const TGameContext& Context) {
    for (const char* name : NeededFiles) {
        // The name is appended directly, so ProgramFolder must already end in "/", as
        // LocateFolders leaves it.
        if (!QFileInfo(QString::fromStdString(Context.ProgramFolder + name)).isFile()) {
            ShowMessageBox(TMessageKind::mkError,
                           QCoreApplication::translate(
                               "Startup", "Sorry! Cubango cannot find the needed file \"%1\".")
                               .arg(name)
                               .toStdString());
            return false;
        }
    }
    return true;
}

namespace {

// Re-installing cannot mend a setting that outlives the install: name it
// and its file, and offer to forget it. True when the player did.
bool ForgetFolderSetting(const EFolderSetting& Error) {
    // The three texts go into one arg call, so a "%2" inside a folder's name is not taken for a
    // placeholder.
    const std::string question =
        QCoreApplication::translate("Startup", "%1\n\nThe folder is named by the setting \"%2\" in "
                                               "\"%3\". Forget this setting and start with the "
                                               "usual folder?")
            .arg(QString::fromStdString(Error.what()), QString::fromStdString(Error.Name),
                 QString::fromStdString(TRegistry::FileForKey(Error.Key)))
            .toStdString();
    if (ShowMessageBox(TMessageKind::mkYesNoWarning, question) != TMessageAnswer::maYes)
        return false;
    TRegistry& reg = *Registry();
    if (!reg.OpenKey(Error.Key, false))
        return false;
    // A failed delete counts like No: the start ends instead of meeting the same setting again.
    const bool forgotten = reg.DeleteValue(Error.Name);
    reg.CloseKey();
    return forgotten;
}

} // namespace

void InitialiseStartup(TGameContext& Context) {
    Randomize();
    try {
        // Inside the outer try, so that a failure here is also shown and sets StartupFailed.
        Registry() = std::make_unique<TRegistry>();
        ReadSplashSetting(Context);
        try {
            LocateFolders(Context);
        } catch (const EFolderSetting& e) {
            // The question has said it all; No ends the start without more.
            if (!ForgetFolderSetting(e)) {
                Context.StartupFailed = true;
                return;
            }
            // A second EFolderSetting is not asked about: it reaches the outer handler and is
            // shown as a plain message. With Directory "/gone" and DevHome "/old", both missing,
            // the question concerns DevHome; once that is forgotten, this call fails on Directory
            // and the start ends.
            LocateFolders(Context);
        }
    } catch (const std::exception& e) {
        ShowMessageBox(TMessageKind::mkPlain, e.what());
        Context.StartupFailed = true;
    }
}

void FinaliseStartup(const TGameContext& Context) {
    // Written before the reset, while the run's own registry object still exists.
    WriteSplashSetting(Context);
    Registry().reset();
}
