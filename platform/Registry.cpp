#include "platform/Registry.h"

#include "platform/SafeSave.h"
#include "platform/TerminationSignals.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <vector>

namespace {

// How long a write waits for another copy that holds the settings' lock:
// as long as QSettings itself would before calling the lock stale.
constexpr int LiveLockWaitMs = 30000;
constexpr int LockPollMs = 20;

// Splits "Software\Org[\App]" into organisation and application names.
bool SplitKey(const std::string& Key, QString& Org, QString& App) {
    const QStringList parts = QString::fromStdString(Key).split('\\', Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.size() > 3 ||
        parts[0].compare("Software", Qt::CaseInsensitive) != 0)
        return false;
    Org = parts[1];
    App = parts.size() == 3 ? parts[2] : QString();
    return true;
}

// The file QSettings(Org, App) would use, worked out on every call so that
// a changed XDG_CONFIG_HOME is honoured (QSettings reads it only once).
QString FileFor(const QString& Org, const QString& App) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return App.isEmpty() ? base + "/" + Org + ".conf" : base + "/" + Org + "/" + App + ".conf";
}

std::unique_ptr<QSettings> SettingsFor(const QString& Org, const QString& App) {
    return std::make_unique<QSettings>(FileFor(Org, App), QSettings::IniFormat);
}

// QSettings takes a lock file beside its file for every write, and waits
// until an existing one is 30 s old before it calls it stale: a lock left
// by a copy that was killed would hold up every save, the one at exit too.
// A lock that nobody holds (no process has its file locked) is removed at
// once; one a live copy holds is waited for, until the session asks the
// program to stop. False when the lock is still there.
bool ClearTheWayForAWrite(const QString& SettingsFile) {
    const QString lockName = SettingsFile + ".lock";
    const QDeadlineTimer deadline(LiveLockWaitMs);
    for (;;) {
        if (!QFileInfo(lockName).isFile())
            return true;
        // Removes the file only when no process holds it.
        QLockFile(lockName).removeStaleLockFile();
        if (!QFileInfo::exists(lockName))
            return true;
        if (TerminationRequested() || deadline.hasExpired())
            return false;
        QThread::msleep(LockPollMs);
    }
}

// Settings whose close would wait for a lock while the program is ending;
// never destroyed, so nothing they hold is written or freed before exit.
std::vector<std::unique_ptr<QSettings>>& AbandonedSettings() {
    static auto* abandoned = new std::vector<std::unique_ptr<QSettings>>;
    return *abandoned;
}

} // namespace

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

std::string TRegistry::FileForKey(const std::string& Key) {
    QString org, app;
    if (!SplitKey(Key, org, app))
        return {};
    return FileFor(org, app).toStdString();
}

bool TRegistry::OpenKey(const std::string& Key, bool CanCreate) {
    CloseKey();
    QString org, app;
    if (!SplitKey(Key, org, app))
        return false;
    // Checked before QSettings, which reads its file when made.
    const QString file = FileFor(org, app);
    try {
        SaveTarget(file);
    } catch (const ESaveFailed&) {
        return false;
    }
    auto settings = SettingsFor(org, app);
    if (!QFileInfo::exists(file)) {
        if (!CanCreate)
            return false;
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    FSettings = std::move(settings);
    return true;
}

void TRegistry::CloseKey() {
    if (FSettings)
        Sync();
    FSettings.reset();
}

bool TRegistry::Sync() {
    if (!ClearTheWayForAWrite(FSettings->fileName()) && TerminationRequested()) {
        // The program is ending while another copy holds the lock: the
        // change is given up, since the settings' own close would wait
        // for that lock again. The settings are kept, never closed, until
        // the process ends.
        AbandonedSettings().push_back(std::move(FSettings));
        return false;
    }
    FSettings->sync();
    return FSettings->status() == QSettings::NoError;
}

bool TRegistry::ReadString(const std::string& Name, std::string& Value) const {
    if (!FSettings)
        return false;
    const QVariant v = FSettings->value(QString::fromStdString(Name));
    if (v.typeId() != QMetaType::QString)
        return false;
    Value = v.toString().toStdString();
    return true;
}

bool TRegistry::ReadBool(const std::string& Name, bool& Value) const {
    if (!FSettings)
        return false;
    const QVariant v = FSettings->value(QString::fromStdString(Name));
    bool ok = false;
    int n = 0;
    switch (v.typeId()) {
    case QMetaType::Int:
        n = v.toInt(&ok);
        break;
    case QMetaType::QString:
        // The file holds text; an integer value is a decimal number that fits 32 bits.
        n = v.toString().trimmed().toInt(&ok);
        break;
    default:
        break;
    }
    if (!ok)
        return false;
    Value = n != 0;
    return true;
}

bool TRegistry::WriteString(const std::string& Name, const std::string& Value) {
    if (!FSettings)
        return false;
    FSettings->setValue(QString::fromStdString(Name), QString::fromStdString(Value));
    return Sync();
}

bool TRegistry::DeleteValue(const std::string& Name) {
    if (!FSettings)
        return false;
    FSettings->remove(QString::fromStdString(Name));
    return Sync();
}

bool TRegistry::WriteBool(const std::string& Name, bool Value) {
    if (!FSettings)
        return false;
    FSettings->setValue(QString::fromStdString(Name), int32_t{Value ? 1 : 0});
    return Sync();
}
