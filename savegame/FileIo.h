#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The start of a file the player or the system may have put anything in place
// of: read without waiting on a pipe or a device, and bounded.
struct FileStart {
    QByteArray bytes;      // at most the limit asked for
    qint64 size = 0;       // the whole file's
    int error = 0;         // the errno of a failure (EISDIR for a folder), 0 when read
    bool special = false;  // a pipe, a device or a socket: nothing was read
};

// The first `limit` bytes of the plain file at `path` (symbolic links followed).
FileStart ReadFileStart(const QString& path, qint64 limit);

// Writes all of `bytes` straight to the descriptor: QSaveFile's buffered writes
// lose the reason of a failure, and Qt 6.4 even commits a file cut short by a
// full disk. Returns 0 or the errno of the failure.
int WriteAll(int fd, QByteArrayView bytes);
