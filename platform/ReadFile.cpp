/*
 * Loads a whole file into memory, turning each refusal or failure into an EReadFailed that carries
 * the reason.
 */
#include "platform/ReadFile.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

QByteArray ReadRegularFile(const QString& Path) {
    return ReadRegularFile(Path, TReadLimit{std::numeric_limits<qint64>::max(), ""});
}

QByteArray ReadRegularFile(const QString& Path, const TReadLimit& Limit) {
    const QFileInfo Info(Path);
    if (!Info.isFile())
        throw EReadFailed("it is not a regular file");
    if (Info.size() > Limit.MaxBytes)
        throw EReadFailed(Limit.TooLarge);
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw EReadFailed(File.errorString().toStdString());
    QByteArray Bytes = File.readAll();
    // readAll gives back whatever it got even when a read fails, so only error() tells a cut-off
    // result from a whole file.
    if (File.error() != QFileDevice::NoError)
        throw EReadFailed(File.errorString().toStdString());
    return Bytes;
}
