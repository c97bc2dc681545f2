#pragma once
// Reading a whole file of the game's own (the roster, the records, the saved
// game). Only a regular file, or a link that ends at one, is opened: a FIFO
// or a device under one of our names would block the start or never end.
// Whether a missing file is a first run is for the caller to say.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <stdexcept>

// Thrown when the file is not read; what() is the reason alone ("it is not a
// regular file", or the system's "Permission denied"), for callers that word
// their own message around it.
class EReadFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file larger than MaxBytes is refused before it is opened, with TooLarge
// as the reason.
struct TReadLimit {
    qint64 MaxBytes;
    const char* TooLarge;
};

QByteArray ReadRegularFile(const QString& Path);
QByteArray ReadRegularFile(const QString& Path, const TReadLimit& Limit);
