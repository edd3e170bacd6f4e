#include "savegame/FileIo.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileStart ReadFileStart(const QString& path, qint64 limit)
{
    FileStart start;
    // Opened by hand, because QFile would hide the reason of a failure; without
    // blocking, because opening a pipe waits for someone to write into it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        start.error = errno;
        return start;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        start.error = EIO;
        return start;
    }
    // Linux opens a folder for reading without complaint.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        start.error = errno;
        return start;
    }
    if (S_ISDIR(info.st_mode)) {
        start.error = EISDIR;
        return start;
    }
    if (!S_ISREG(info.st_mode)) {
        start.special = true;
        return start;
    }
    start.size = info.st_size;
    start.bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        start.error = EIO;
    return start;
}

int WriteAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), static_cast<size_t>(bytes.size()));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes = bytes.sliced(written);
    }
    return 0;
}
