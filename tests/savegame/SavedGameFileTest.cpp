#include "savegame/FileErrors.h"
#include "savegame/SavedGame.h"
#include "tests/savegame/SavedGameFixtures.h"
#include "tests/support/FileFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <map>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace file_fixtures;

const SavedGame kThreeMoves = GameFromRows(2, kThreeMovesRows);

const QString kNotFound = QStringLiteral("Fichier introuvable");
const QString kBadName = QStringLiteral("Nom de fichier incorrect");
const QString kAccessDenied = QStringLiteral("Accès au fichier refusé");
const QString kNotARegularFile = QStringLiteral("Ce nom ne désigne pas un fichier ordinaire");
const QString kFileTooLarge = QStringLiteral("Fichier trop volumineux pour une partie enregistrée");
// What is read of a file at most.
constexpr qsizetype kReadLimit = 1 << 20;

class SavedGameFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(SavedGameFile, SavedGameLoadsBack)
{
    const QString path = PathOf(QStringLiteral("partie"));
    ASSERT_EQ(WriteSavedGameFile(path, kThreeMoves).toStdString(), "");
    EXPECT_EQ(ReadBytes(path), FormatSavedGame(kThreeMoves));

    const auto loaded = ReadSavedGameFile(path);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(loaded)) << std::get<QString>(loaded).toStdString();
    EXPECT_EQ(std::get<SavedGame>(loaded), kThreeMoves);
}

TEST_F(SavedGameFile, SavingReplacesALongerFileWhole)
{
    const QString path = PathOf(QStringLiteral("partie"));
    WriteBytes(path, QByteArray(500, '9'));
    ASSERT_EQ(WriteSavedGameFile(path, kThreeMoves).toStdString(), "");
    EXPECT_EQ(ReadBytes(path), FormatSavedGame(kThreeMoves));
}

TEST_F(SavedGameFile, FailedWriteLeavesTheOldFileUntouched)
{
    const QString path = PathOf(QStringLiteral("partie"));
    const QByteArray previous = "1\r\n7\r\n6\r\n";
    WriteBytes(path, previous);
    const auto before = Snapshot(dir_.path());

    QString message;
    {
        const FileSizeLimit limit(previous.size());
        message = WriteSavedGameFile(path, kThreeMoves);
    }
    // The reason travels to the player: EFBIG, "File too large".
    EXPECT_EQ(message.toStdString(), QStringLiteral("Erreur E/S %1").arg(EFBIG).toStdString());
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(Snapshot(dir_.path()), before);
}

TEST_F(SavedGameFile, ReadOnlyFolderKeepsTheOldFile)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root may write into a read-only folder";
    const QString folder = PathOf(QStringLiteral("lecture-seule"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/partie");
    WriteBytes(path, "ancienne partie");
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    EXPECT_EQ(WriteSavedGameFile(path, kThreeMoves).toStdString(), kAccessDenied.toStdString());
    EXPECT_EQ(ReadBytes(path), QByteArray("ancienne partie"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SavedGameFile, UnreadableFileIsRefused)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads a file whatever its permissions";
    const QString path = PathOf(QStringLiteral("partie"));
    WriteBytes(path, FormatSavedGame(kThreeMoves));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));

    const auto loaded = ReadSavedGameFile(path);
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_EQ(std::get<QString>(loaded).toStdString(), kAccessDenied.toStdString());
}

TEST_F(SavedGameFile, PipeIsRefusedWithoutWaitingForAWriter)
{
    using namespace std::chrono_literals;
    const QString path = MakePipe(PathOf(QStringLiteral("tube")));
    const QByteArray name = QFile::encodeName(path);
    auto loading = std::async(std::launch::async, [&path] { return ReadSavedGameFile(path); });
    if (loading.wait_for(10s) != std::future_status::ready) {
        // Play the writer the load waits for, so that a stuck load fails the test
        // rather than hanging it.
        ::close(::open(name.constData(), O_WRONLY | O_NONBLOCK));
        loading.wait();
        FAIL() << "the load waited for something to be written into the pipe";
    }
    const auto loaded = loading.get();
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_EQ(std::get<QString>(loaded).toStdString(), kNotARegularFile.toStdString());
}

TEST_F(SavedGameFile, BlanksAfterTheGameAreNotRead)
{
    const QString path = PathOf(QStringLiteral("partie"));
    WriteBytes(path, CrLf(kThreeMovesFile) + QByteArray(2 * kReadLimit, ' '));
    const auto loaded = ReadSavedGameFile(path);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(loaded)) << std::get<QString>(loaded).toStdString();
    EXPECT_EQ(std::get<SavedGame>(loaded), kThreeMoves);
}

// A path to try, made in the test's own folder, and the message it must give.
struct PathCase {
    const char* name;
    std::function<QString(const QString& folder)> makePath;
    QString message;
};

void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << c.name;
}

const QString kLongName = QString(300, u'a');

QString PathThroughAFile(const QString& folder)
{
    WriteBytes(folder + QStringLiteral("/fichier"), "x");
    return folder + QStringLiteral("/fichier/partie");
}

std::string CaseName(const testing::TestParamInfo<PathCase>& info)
{
    return info.param.name;
}

class ReadFailure : public SavedGameFile, public testing::WithParamInterface<PathCase> {};

TEST_P(ReadFailure, GivesItsMessage)
{
    const QString path = GetParam().makePath(dir_.path());
    const auto loaded = ReadSavedGameFile(path);
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_EQ(std::get<QString>(loaded).toStdString(), GetParam().message.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReadFailure,
    testing::Values(
        PathCase{"MissingFile", [](const QString& folder) { return folder + QStringLiteral("/absente"); },
                 kNotFound},
        PathCase{"MissingFolder",
                 [](const QString& folder) { return folder + QStringLiteral("/absent/partie"); }, kBadName},
        PathCase{"Folder", [](const QString& folder) { return folder; }, kAccessDenied},
        PathCase{"EmptyName", [](const QString&) { return QString(); }, kBadName},
        PathCase{"ThroughAFile", PathThroughAFile, kBadName},
        PathCase{"NameTooLong", [](const QString& folder) { return folder + u'/' + kLongName; }, kBadName},
        PathCase{"RefusedContent",
                 [](const QString& folder) {
                     WriteBytes(folder + QStringLiteral("/partie"), ThreeMovesWithLine(1, "9"));
                     return folder + QStringLiteral("/partie");
                 },
                 "Ligne 1 : type de pion incorrect '9'"},
        PathCase{"Device", [](const QString&) { return QStringLiteral("/dev/zero"); }, kNotARegularFile},
        PathCase{"LinkToADevice",
                 [](const QString& folder) {
                     QFile::link(QStringLiteral("/dev/null"), folder + QStringLiteral("/partie"));
                     return folder + QStringLiteral("/partie");
                 },
                 kNotARegularFile},
        // Only the first mebibyte is read: a game after it was "read past the end".
        PathCase{"GameAfterAMebibyteOfBlanks",
                 [](const QString& folder) {
                     const QByteArray blanks(kReadLimit, ' ');
                     WriteBytes(folder + QStringLiteral("/partie"), blanks + CrLf(kThreeMovesFile));
                     return folder + QStringLiteral("/partie");
                 },
                 kFileTooLarge},
        PathCase{"CutFile",
                 [](const QString& folder) {
                     WriteBytes(folder + QStringLiteral("/partie"), ThreeMovesFirstLines(20));
                     return folder + QStringLiteral("/partie");
                 },
                 "Lecture au-delà de la fin de fichier"}),
    CaseName);

class WriteFailure : public SavedGameFile, public testing::WithParamInterface<PathCase> {};

TEST_P(WriteFailure, GivesItsMessageAndChangesNothing)
{
    const QString path = GetParam().makePath(dir_.path());
    const auto before = Snapshot(dir_.path());
    EXPECT_EQ(WriteSavedGameFile(path, kThreeMoves).toStdString(), GetParam().message.toStdString());
    EXPECT_EQ(Snapshot(dir_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WriteFailure,
    testing::Values(
        PathCase{"MissingFolder",
                 [](const QString& folder) { return folder + QStringLiteral("/absent/partie"); }, kBadName},
        PathCase{"OntoAPipe",
                 [](const QString& folder) { return MakePipe(folder + QStringLiteral("/tube")); },
                 kNotARegularFile},
        PathCase{"OntoALinkToAPipe",
                 [](const QString& folder) {
                     QFile::link(MakePipe(folder + QStringLiteral("/tube")),
                                 folder + QStringLiteral("/partie"));
                     return folder + QStringLiteral("/partie");
                 },
                 kNotARegularFile},
        PathCase{"OntoAFolder",
                 [](const QString& folder) {
                     QDir(folder).mkdir(QStringLiteral("partie"));
                     return folder + QStringLiteral("/partie");
                 },
                 kAccessDenied},
        PathCase{"EmptyName", [](const QString&) { return QString(); }, kBadName},
        PathCase{"ThroughAFile", PathThroughAFile, kBadName},
        PathCase{"NameTooLong", [](const QString& folder) { return folder + u'/' + kLongName; }, kBadName}),
    CaseName);

struct ErrnoCase {
    int errnoValue;
    const char* message;
};

// The failures the tests above cannot always cause (a refused permission when
// run as root, a full disk, too many open files, a read-only file system), and
// errno values equal to the codes of the player's messages, which must show
// their number instead.
TEST(MessageForErrno, MapsFailuresNoTestCanCause)
{
    const ErrnoCase cases[] = {
        {EACCES, "Accès au fichier refusé"},
        {EMFILE, "Trop de fichiers ouverts"},
        {ENFILE, "Trop de fichiers ouverts"},
        {EPERM, "Accès au fichier refusé"},
        {EROFS, "Accès au fichier refusé"},
        {ENOSPC, "Disque plein"},
        {EDQUOT, "Disque plein"},
        // EIO is 5 and ESRCH is 3 on Linux: they must not borrow the texts of codes 5 and 3.
        {EIO, "Erreur E/S 5"},
        {ESRCH, "Erreur E/S 3"},
        {EBUSY, "Erreur E/S 16"},
    };
    for (const ErrnoCase& c : cases)
        EXPECT_EQ(MessageForErrno(c.errnoValue).toStdString(), c.message) << "errno " << c.errnoValue;
}

}  // namespace
