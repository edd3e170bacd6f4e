#include "stats/Store.h"

#include "stats/TallyFormat.h"

#include "savegame/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <utility>
#include <variant>

namespace stats {

namespace {

const QString kFileName = QStringLiteral("statistiques.txt");
const QString kLockSuffix = QStringLiteral(".lock");
// A refused file becomes <name>.illisible-1, -2… whichever is free first.
const QString kAsideSuffix = QStringLiteral(".illisible-%1");
constexpr int kMaxAsideNames = 1000;

struct Missing {};
using FileRead = std::variant<Tally, FileProblem, Missing>;

// A file that cannot be read for what it is, rather than for a passing fault
// of the system.
FileProblem ProblemForRead(int errnoValue)
{
    switch (errnoValue) {
    case EACCES:
    case EPERM:
        return FileProblem::AccessDenied;
    case EISDIR:
    case ELOOP:
    case ENXIO:
        return FileProblem::NotAFile;
    default:
        return FileProblem::Unreadable;
    }
}

WriteProblem ProblemForWrite(int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
        return WriteProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteProblem::NotWritable;
    default:
        return WriteProblem::WriteError;
    }
}

// No file, or a file in place of a folder on its path, is no game yet.
FileRead ReadFile(const QString& path)
{
    const FileStart file = ReadFileStart(path, kMaxFileBytes);
    if (file.error == ENOENT || file.error == ENOTDIR)
        return Missing{};
    if (file.error != 0)
        return ProblemForRead(file.error);
    if (file.special)
        return FileProblem::NotAFile;
    // Only the start of a huge file is read, to be refused.
    if (file.size > kMaxFileBytes)
        return FileProblem::TooLarge;
    const auto parsed = ParseTally(file.bytes);
    if (const auto* tally = std::get_if<Tally>(&parsed))
        return *tally;
    return std::get<FileProblem>(parsed);
}

// A file the system would not read may be fine: it stays where it is.
bool MovesAside(FileProblem problem)
{
    return problem != FileProblem::Unreadable;
}

// Renames the file to the first free name beside it; empty when it cannot.
// Called under the lock, so no other copy of the game takes the name between
// the look and the rename.
QString MoveAside(const QString& path)
{
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const QString aside = path + kAsideSuffix.arg(n);
        struct stat info {};
        if (::lstat(QFile::encodeName(aside).constData(), &info) == 0)
            continue;
        if (errno != ENOENT)
            return {};
        const bool moved =
            ::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
        return moved ? aside : QString();
    }
    return {};
}

// Reads the file under the lock and moves it aside if it is not believed.
Report ReadLocked(const QString& path)
{
    Report report;
    const FileRead read = ReadFile(path);
    if (const auto* tally = std::get_if<Tally>(&read)) {
        report.tally = *tally;
    } else if (const auto* problem = std::get_if<FileProblem>(&read)) {
        report.refused = *problem;
        if (MovesAside(*problem))
            report.movedAside = MoveAside(path);
    }
    return report;
}

std::optional<WriteProblem> TakeLock(QLockFile& lock, std::chrono::milliseconds wait)
{
    lock.setStaleLockTime(Store::kStaleLock);
    if (lock.tryLock(static_cast<int>(wait.count())))
        return std::nullopt;
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return WriteProblem::Locked;
    case QLockFile::PermissionError:
        return WriteProblem::NotWritable;
    default:
        return WriteProblem::WriteError;
    }
}

// Replaces the file whole, or leaves it as it was.
std::optional<WriteProblem> WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteProblem::NotWritable;
    if (const int error = WriteAll(file.handle(), bytes))
        return ProblemForWrite(error);
    if (!file.commit())
        return WriteProblem::WriteError;
    return std::nullopt;
}

// The counts on file, unlocked and unmoved, beside a problem met before reading.
Report Unchanged(const QString& path, WriteProblem problem)
{
    Report report;
    const FileRead read = ReadFile(path);
    if (const auto* tally = std::get_if<Tally>(&read))
        report.tally = *tally;
    report.notWritten = problem;
    return report;
}

}  // namespace

Store::Store(QString path, std::chrono::milliseconds lockWait) : path_(std::move(path)), lockWait_(lockWait)
{
}

QString Store::DefaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + u'/' + kFileName;
}

QString Store::LockPath() const
{
    return path_ + kLockSuffix;
}

Report Store::Load() const
{
    if (path_.isEmpty())
        return {};
    const FileRead read = ReadFile(path_);
    if (const auto* tally = std::get_if<Tally>(&read))
        return Report{*tally, {}, {}, {}};
    const auto* problem = std::get_if<FileProblem>(&read);
    if (problem == nullptr)
        return {};
    Report refused;
    refused.refused = *problem;
    if (!MovesAside(*problem))
        return refused;
    // Another copy may have just replaced the file: look again under the lock.
    QLockFile lock(LockPath());
    if (TakeLock(lock, lockWait_))
        return refused;
    return ReadLocked(path_);
}

template <typename Change>
Report Store::Rewrite(Change change) const
{
    if (path_.isEmpty() || !QDir().mkpath(QFileInfo(path_).absolutePath()))
        return Unchanged(path_, WriteProblem::NotWritable);
    QLockFile lock(LockPath());
    if (const auto problem = TakeLock(lock, lockWait_))
        return Unchanged(path_, *problem);

    Report report = ReadLocked(path_);
    if (report.refused && report.movedAside.isEmpty()) {
        report.notWritten = report.refused == FileProblem::Unreadable ? WriteProblem::FileUnreadable
                                                                      : WriteProblem::NotWritable;
        return report;
    }
    Tally changed = report.tally;
    change(changed);
    if (const auto problem = WriteFile(path_, FormatTally(changed))) {
        report.notWritten = problem;
        return report;
    }
    report.tally = changed;
    return report;
}

Report Store::Record(const FinishedGame& game) const
{
    return Rewrite([&game](Tally& tally) { tally.Add(game); });
}

Report Store::Reset() const
{
    return Rewrite([](Tally& tally) { tally = Tally{}; });
}

}  // namespace stats
