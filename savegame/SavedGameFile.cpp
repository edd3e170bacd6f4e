#include "savegame/SavedGame.h"

#include "savegame/FileErrors.h"
#include "savegame/FileIo.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A saved game is 135 bytes. Reading stops here so that a huge file cannot
// exhaust memory; anything past the 45th line is ignored anyway.
constexpr qint64 kMaxFileBytes = 1 << 20;

// A pipe, a device or a socket: reading one could wait forever or never end,
// and a save would put a plain file in its place.
QString NotARegularFile()
{
    return QCoreApplication::translate("SavedGame", "Ce nom ne désigne pas un fichier ordinaire");
}
// Said instead of "Lecture au-delà de la fin de fichier" when the game did not
// fit in what is read of a file.
QString FileTooLarge()
{
    return QCoreApplication::translate("SavedGame", "Fichier trop volumineux pour une partie enregistrée");
}

// How system errors reach the player:
//   ENOENT                          -> 2   "Fichier introuvable"
//   ENOTDIR, ENAMETOOLONG, EINVAL   -> 3   "Nom de fichier incorrect" (also an empty name)
//   EMFILE, ENFILE                  -> 4   "Trop de fichiers ouverts"
//   EACCES, EPERM, EISDIR, EROFS    -> 5   "Accès au fichier refusé"
//   ENOSPC, EDQUOT                  -> 101 "Disque plein"
//   anything else                   -> "Erreur E/S <errno>"
std::optional<FileError> FileErrorForErrno(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
        return FileError::NotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return FileError::BadName;
    case EMFILE:
    case ENFILE:
        return FileError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return FileError::AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    default:
        return std::nullopt;
    }
}

// The folder a path names its file in exists (or cannot be looked at either).
bool FolderExists(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info) == 0 ||
           errno != ENOENT;
}

// Like MessageForErrno, except that a missing folder is a wrong name rather than a
// missing file, as on the system the format comes from.
QString MessageForPath(const QString& path, int errnoValue)
{
    if (errnoValue == ENOENT && !FolderExists(path))
        return FileErrorMessage(FileError::BadName);
    return MessageForErrno(errnoValue);
}

// True when `path` names something other than a file or a folder (symbolic
// links followed): saving there would replace a pipe or a device by a file.
bool IsSpecialFile(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}

// A name the system could not even be asked about.
bool IsUnusableName(const QString& path)
{
    return path.isEmpty() || path.contains(QChar(u'\0'));
}

// QSaveFile does not say why it could not create or replace the file, so ask
// the system the questions it depends on: may the target be replaced, and may
// a file be created in its folder?
int ErrnoForRefusedTarget(const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat info {};
    if (::stat(target.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return EISDIR;
        if (::access(target.constData(), W_OK) != 0)
            return errno;
    } else if (errno != ENOENT) {
        return errno;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return errno;
    return EIO;
}

}  // namespace

QString MessageForErrno(int errnoValue)
{
    if (const std::optional<FileError> error = FileErrorForErrno(errnoValue))
        return FileErrorMessage(*error);
    return QCoreApplication::translate("SavedGame", "Erreur E/S %1").arg(errnoValue);
}

QString WriteSavedGameFile(const QString& path, const SavedGame& game)
{
    if (IsUnusableName(path))
        return MessageForErrno(EINVAL);
    if (IsSpecialFile(path))
        return NotARegularFile();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return MessageForPath(path, ErrnoForRefusedTarget(path));
    // On failure the temporary file goes with `file`; the old one stays.
    if (const int error = WriteAll(file.handle(), FormatSavedGame(game)))
        return MessageForErrno(error);
    // The file takes its final name only here, so a refused name shows up now.
    if (!file.commit())
        return MessageForPath(path, ErrnoForRefusedTarget(path));
    return {};
}

std::variant<SavedGame, QString> ReadSavedGameFile(const QString& path)
{
    if (IsUnusableName(path))
        return MessageForErrno(EINVAL);
    const FileStart file = ReadFileStart(path, kMaxFileBytes);
    if (file.special)
        return NotARegularFile();
    if (file.error != 0)
        return MessageForPath(path, file.error);
    auto game = ParseSavedGame(file.bytes);
    const bool cut = file.size > kMaxFileBytes;
    if (cut && std::holds_alternative<QString>(game) &&
        std::get<QString>(game) == FileErrorMessage(FileError::ReadPastEnd))
        return FileTooLarge();
    return game;
}
