#pragma once
// A fresh home for one test: HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR point
// into a temporary folder and are put back afterwards, so settings, locks
// and sockets never touch the developer's own.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

class TTempHome {
public:
    TTempHome() {
        Save("HOME");
        Save("XDG_CONFIG_HOME");
        Save("XDG_RUNTIME_DIR");
        QDir().mkpath(Path("config"));
        QDir().mkpath(Path("run"));
        QFile::setPermissions(Path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
        qputenv("HOME", FDir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
        qputenv("XDG_RUNTIME_DIR", Path("run").toUtf8());
    }
    ~TTempHome() {
        for (int i = 0; i < FCount; ++i) {
            if (FHad[i])
                qputenv(FNames[i], FValues[i]);
            else
                qunsetenv(FNames[i]);
        }
    }
    QString Path(const QString& Sub = {}) const {
        return Sub.isEmpty() ? FDir.path() : FDir.path() + "/" + Sub;
    }
    // Writes Text to a file below the home, making its folders.
    void Write(const QString& Sub, const QByteArray& Text) const {
        QDir().mkpath(QFileInfo(Path(Sub)).absolutePath());
        QFile f(Path(Sub));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(Text);
    }
    QByteArray Read(const QString& Sub) const {
        QFile f(Path(Sub));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    void Save(const char* Name) {
        FNames[FCount] = Name;
        FHad[FCount] = qEnvironmentVariableIsSet(Name);
        FValues[FCount] = qgetenv(Name);
        ++FCount;
    }
    QTemporaryDir FDir;
    const char* FNames[3] = {};
    QByteArray FValues[3];
    bool FHad[3] = {};
    int FCount = 0;
};
