/*
 * Runs the statistics store against real files in a temporary folder and checks both the report a
 * command gives and the bytes it leaves on disk. A file with bad content, or something else
 * standing in its place, must be moved aside whole, and counting starts again from zero. A game
 * that cannot be written must leave the folder exactly as it was and be reported with its reason.
 * Snapshots of paths and bytes are compared, so a stray lock or temporary file shows too. The last
 * test starts two processes on one file so that their changes compete for it.
 */
#include "stats/Store.h"
#include "stats/TallyFormat.h"
#include "tests/support/FileFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. StartRecording passes it on, so the child runs in
// the environment of the test.
extern char** environ;

namespace {

using namespace file_fixtures;
using stats::FileProblem;
using stats::WriteProblem;

// The fields are the seats, the mode and the winner's colour. This game raises one count and
// touches no streak.
const stats::FinishedGame kRedWins{stats::TwoPlayers{}, stats::Mode::Win, stats::Colour::Red};
// Level 3, the player sitting as yellow and unaided. Yellow winning is therefore the player's win,
// and on an empty tally it raises a win count and both streak counts of that level.
const stats::FinishedGame kExpertBeaten{stats::Computer{3, stats::Colour::Yellow, false}, stats::Mode::Win,
                                        stats::Colour::Yellow};

// Expected tallies are built with Tally::Add itself, so these tests judge storing and not
// counting.
stats::Tally TallyOf(std::initializer_list<stats::FinishedGame> games)
{
    stats::Tally tally;
    for (const stats::FinishedGame& game : games)
        tally.Add(game);
    return tally;
}

class StatisticsStore : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // Must stay declared before path_: members are built in declaration order, and PathOf reads
    // dir_ while path_ is being built.
    QTemporaryDir dir_;
    // The folder donnees is not made here, so the first Record has to make it.
    const QString path_ = PathOf(QStringLiteral("donnees/statistiques.txt"));
};

TEST_F(StatisticsStore, RecordsIntoANewFolderAndReadsBack)
{
    const stats::Store store(path_);
    // A file that does not exist yet is no error: it reads as a tally of zeros.
    EXPECT_TRUE(store.Load().Clean());
    EXPECT_EQ(store.Load().tally, stats::Tally{});
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path_).absolutePath())) << "loading wrote something";

    EXPECT_TRUE(store.Record(kRedWins).Clean());
    const stats::Report second = store.Record(kExpertBeaten);
    EXPECT_TRUE(second.Clean());
    EXPECT_EQ(second.tally, TallyOf({kRedWins, kExpertBeaten}));

    const stats::Report loaded = store.Load();
    EXPECT_TRUE(loaded.Clean());
    EXPECT_EQ(loaded.tally, second.tally);
    EXPECT_EQ(ReadBytes(path_), stats::FormatTally(second.tally));
    // The lock file must not outlive the command that took it.
    EXPECT_FALSE(QFileInfo::exists(store.LockPath()));
}

TEST_F(StatisticsStore, ResetEmptiesTheFile)
{
    const stats::Store store(path_);
    store.Record(kExpertBeaten);
    const stats::Report reset = store.Reset();
    EXPECT_TRUE(reset.Clean());
    EXPECT_EQ(reset.tally, stats::Tally{});
    // Reset leaves a complete file of zero counts in place; it does not delete the file.
    EXPECT_EQ(ReadBytes(path_), stats::FormatTally({}));
}

// One way to spoil the place of the statistics file. The name becomes the end of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct BadFile {
    const char* name;
    std::function<void(const QString& path)> make;
    FileProblem problem;
};

void Write(const QString& path, const QByteArray& bytes)
{
    WriteBytes(path, bytes);
}

// Built at start-up from kRedWins, so it has to stay below it: objects at this level are
// initialised in the order they are written.
const QByteArray kOneGame = stats::FormatTally(TallyOf({kRedWins}));

class StatisticsBadFile : public StatisticsStore, public testing::WithParamInterface<BadFile> {
protected:
    void SetUp() override
    {
        // An ASSERT that fails inside this call, or inside make below, only leaves that function.
        // GoogleTest still skips the test body, because it looks for fatal failures once SetUp is
        // over.
        StatisticsStore::SetUp();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).absolutePath()));
        GetParam().make(path_);
        // A file moved aside before: it must stay as it is.
        Write(earlier_, "earlier");
    }

    // What the store finds in the file's place, to compare with what it moved aside.
    std::map<QString, QByteArray> Found() const
    {
        std::map<QString, QByteArray> found;
        // The slash keeps out neighbours that merely begin with the same name, such as the earlier
        // .illisible-1 file. Keys are what follows path_: an empty string for the file itself,
        // "/dedans" for a file inside a folder standing there.
        for (const auto& [path, bytes] : Snapshot(QFileInfo(path_).absolutePath()))
            if (path.startsWith(path_ + u'/') || path == path_)
                found[path.mid(path_.size())] = bytes;
        return found;
    }

    // Takes what Found returned before the command ran, since afterwards nothing is left at path_
    // to compare with.
    void ExpectMovedAside(const stats::Report& report, const std::map<QString, QByteArray>& found) const
    {
        EXPECT_EQ(report.refused, GetParam().problem);
        // The number is 2 because SetUp has already taken .illisible-1, which must not be
        // overwritten.
        EXPECT_EQ(report.movedAside, path_ + QStringLiteral(".illisible-2"));
        std::map<QString, QByteArray> aside;
        // Cutting off the new name gives the same keys as Found: "/dedans" under path_ and
        // "/dedans" under the .illisible-2 folder match, so contents have to travel with the
        // folder.
        for (const auto& [path, bytes] : Snapshot(QFileInfo(path_).absolutePath()))
            if (path.startsWith(report.movedAside))
                aside[path.mid(report.movedAside.size())] = bytes;
        EXPECT_EQ(aside, found);
        EXPECT_EQ(ReadBytes(earlier_), "earlier");
    }

    const QString earlier_ = path_ + QStringLiteral(".illisible-1");
};

TEST_P(StatisticsBadFile, LoadMovesItAsideAndCountingStartsAfresh)
{
    const stats::Store store(path_);
    const auto found = Found();
    const stats::Report loaded = store.Load();
    EXPECT_EQ(loaded.tally, stats::Tally{});
    // Moving a bad file aside is a success, reported in refused and movedAside; notWritten stays
    // unset.
    EXPECT_FALSE(loaded.notWritten);
    ExpectMovedAside(loaded, found);

    // Said once: the file is gone, the next commands find nothing wrong.
    const stats::Report recorded = store.Record(kRedWins);
    EXPECT_TRUE(recorded.Clean());
    EXPECT_EQ(recorded.tally, TallyOf({kRedWins}));
    EXPECT_TRUE(store.Load().Clean());
}

// The same files met by Record first, with no Load before it. One command must then move the file
// aside and still write the new game.
TEST_P(StatisticsBadFile, RecordMovesItAsideAndCountsTheGameAlone)
{
    const stats::Store store(path_);
    const auto found = Found();
    const stats::Report recorded = store.Record(kExpertBeaten);
    ExpectMovedAside(recorded, found);
    EXPECT_FALSE(recorded.notWritten);
    EXPECT_EQ(recorded.tally, TallyOf({kExpertBeaten}));
    // The new file holds this game alone; nothing is rescued from the refused one.
    EXPECT_EQ(ReadBytes(path_), stats::FormatTally(recorded.tally));
}

// Each case calls for its own answer from the store, and some must be settled before reading.
// Opening a pipe to read waits for a writer, so a store that did so would hang here instead of
// failing. The truncated case drops 10 bytes from the last line, "affilee expert record 0" and its
// line end, leaving "affilee expert". In the negative case, replace changes the record line of all
// four levels.
INSTANTIATE_TEST_SUITE_P(
    Files, StatisticsBadFile,
    testing::Values(
        BadFile{"Empty", [](const QString& path) { Write(path, {}); }, FileProblem::Empty},
        BadFile{"Truncated", [](const QString& path) { Write(path, kOneGame.first(kOneGame.size() - 10)); },
                FileProblem::Truncated},
        BadFile{"Binary", [](const QString& path) { Write(path, QByteArray(300, '\xff')); },
                FileProblem::NotStatistics},
        BadFile{"FutureVersion",
                [](const QString& path) { Write(path, "talvor4-statistiques 2\nvictoires 3\n"); },
                FileProblem::FutureVersion},
        // Sparse: made at once and refused unread.
        BadFile{"HundredMegabytes",
                [](const QString& path) {
                    QFile file(path);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    // The file begins as valid statistics, so its length is what has to give it
                    // away.
                    ASSERT_EQ(file.write(kOneGame), kOneGame.size());
                    ASSERT_TRUE(file.resize(qint64{100} << 20));
                },
                FileProblem::TooLarge},
        BadFile{
            "NegativeCount",
            [](const QString& path) { Write(path, QByteArray(kOneGame).replace("record 0", "record -1")); },
            FileProblem::NegativeCount},
        BadFile{"OverflowingCount",
                [](const QString& path) {
                    // Only the one count equal to 1 matches. Twenty nines are more than 64 bits
                    // can hold, so the digits must be refused and not wrapped into a smaller
                    // number.
                    Write(path, QByteArray(kOneGame).replace("victoires-rouges 1",
                                                             "victoires-rouges 99999999999999999999"));
                },
                FileProblem::CountTooLarge},
        BadFile{"UnknownLine", [](const QString& path) { Write(path, kOneGame + "triche 1000\n"); },
                FileProblem::UnknownLine},
        BadFile{"AFolderInItsPlace",
                [](const QString& path) {
                    ASSERT_TRUE(QDir().mkpath(path));
                    // Gives the folder some content, so that a move which lost it would show in
                    // the comparison.
                    Write(path + QStringLiteral("/dedans"), "kept");
                },
                FileProblem::NotAFile},
        BadFile{"APipeInItsPlace", [](const QString& path) { MakePipe(path); }, FileProblem::NotAFile}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(StatisticsStore, UnreadableFileIsMovedAside)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads a file whatever its permissions";
    const stats::Store store(path_);
    store.Record(kRedWins);
    // The owner may write the file but not read it. Renaming asks for write permission on the
    // folder, not on the file, so it can still be moved aside.
    ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::WriteOwner));
    const stats::Report loaded = store.Load();
    EXPECT_EQ(loaded.refused, FileProblem::AccessDenied);
    EXPECT_EQ(loaded.movedAside, path_ + QStringLiteral(".illisible-1"));
    EXPECT_FALSE(QFileInfo::exists(path_));
}

// The cases in which a game is lost: the file on disk stays as it was, and no
// lock or temporary file is left behind.
class StatisticsNotWritten : public StatisticsStore {
protected:
    void SetUp() override
    {
        StatisticsStore::SetUp();
        ASSERT_TRUE(store_.Record(kRedWins).Clean());
        // Taken over the whole temporary folder after one game is on file. Everything ExpectLost
        // compares starts from this state.
        before_ = Snapshot(dir_.path());
    }

    // Uses EXPECT throughout, so a failed check does not keep the caller from its own clean-up.
    void ExpectLost(const stats::Report& report, WriteProblem problem)
    {
        EXPECT_EQ(report.notWritten, problem);
        EXPECT_FALSE(report.refused);
        EXPECT_EQ(report.tally, TallyOf({kRedWins})) << "the counts on file are shown";
        EXPECT_EQ(Snapshot(dir_.path()), before_);
    }

    const stats::Store store_{path_};
    std::map<QString, QByteArray> before_;
};

TEST_F(StatisticsNotWritten, ReadOnlyFolder)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root may write into a read-only folder";
    const QString folder = QFileInfo(path_).absolutePath();
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ExpectLost(store_.Record(kExpertBeaten), WriteProblem::NotWritable);
    ExpectLost(store_.Reset(), WriteProblem::NotWritable);
    // Without this the temporary folder could not be removed at the end, since deleting a file
    // needs write permission on its folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(StatisticsNotWritten, FailedWriteKeepsTheOldFile)
{
    stats::Report report;
    {
        // The new file is as long as the old one: one byte short fails it.
        const FileSizeLimit limit(static_cast<rlim_t>(ReadBytes(path_).size() - 1));
        // Red goes from 1 win to 2, still one digit, which keeps the length the same.
        report = store_.Record(kRedWins);
    }
    // Checked outside the block, once the limit object is gone.
    ExpectLost(report, WriteProblem::WriteError);
}

TEST_F(StatisticsNotWritten, LockHeldByAnotherCopy)
{
    QLockFile other(store_.LockPath());
    ASSERT_TRUE(other.tryLock(0));
    // The held lock is itself a file in the folder, so the snapshot from SetUp no longer fits and
    // has to be taken again.
    before_ = Snapshot(dir_.path());
    // With a wait of 0 the store gives up at once, whereas waiting would only delay the test: the
    // lock is held by this same thread.
    const stats::Store impatient(path_, std::chrono::milliseconds(0));
    ExpectLost(impatient.Record(kExpertBeaten), WriteProblem::Locked);
    other.unlock();
    EXPECT_TRUE(impatient.Record(kExpertBeaten).Clean());
}

// A folder that cannot be made, even by root: its parent is a file.
TEST_F(StatisticsStore, FolderThatCannotBeMade)
{
    WriteBytes(PathOf(QStringLiteral("fichier")), "not a folder");
    const stats::Store store(PathOf(QStringLiteral("fichier/statistiques.txt")));
    const auto before = Snapshot(dir_.path());
    // Nothing can exist below a plain file, so Load treats this as no statistics yet; only the
    // commands that write report a problem.
    const stats::Report loaded = store.Load();
    EXPECT_TRUE(loaded.Clean());
    EXPECT_EQ(store.Record(kRedWins).notWritten, WriteProblem::NotWritable);
    EXPECT_EQ(store.Reset().notWritten, WriteProblem::NotWritable);
    EXPECT_EQ(Snapshot(dir_.path()), before);
}

// The arguments follow the order RecordGames.cpp reads them: file, number of games, colour.
// Returns without waiting, so that two children can run side by side.
pid_t StartRecording(const QString& path, const char* games, const char* colour)
{
    const QByteArray file = QFile::encodeName(path);
    // posix_spawn wants pointers to writable characters, which these strings provide. They have to
    // live until the call returns.
    std::string program = TALVOR4_RECORD_GAMES;
    std::string fileArgument = file.toStdString();
    std::string gamesArgument = games;
    std::string colourArgument = colour;
    char* argv[] = {program.data(), fileArgument.data(), gamesArgument.data(), colourArgument.data(),
                    nullptr};
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    return pid;
}

// Gives -1 when the child was ended by a signal or could not be waited for, which no real exit
// code, 0 to 255, can be mistaken for.
int ExitCodeOf(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(StatisticsStore, TwoCopiesLoseNoCount)
{
    const pid_t red = StartRecording(path_, "100", "red");
    // Both are started before either is waited for; otherwise they would run one after the other
    // and never meet.
    const pid_t yellow = StartRecording(path_, "100", "yellow");
    ASSERT_GT(red, 0);
    ASSERT_GT(yellow, 0);
    EXPECT_EQ(ExitCodeOf(red), 0);
    EXPECT_EQ(ExitCodeOf(yellow), 0);

    const stats::Report loaded = stats::Store(path_).Load();
    EXPECT_TRUE(loaded.Clean());
    // A copy that read the file, then wrote over a game the other had added meanwhile, would leave
    // fewer than 100 for one colour.
    EXPECT_EQ(loaded.tally.In(stats::Mode::Win).twoPlayers, (stats::TwoPlayerResults{100, 100, 0}));
    EXPECT_EQ(loaded.tally.Games(), 200u);
    EXPECT_FALSE(QFileInfo::exists(stats::Store(path_).LockPath()));
}

}  // namespace
