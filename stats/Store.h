#pragma once

#include "stats/FinishedGame.h"
#include "stats/Problems.h"
#include "stats/Tally.h"

#include <QString>

#include <chrono>
#include <optional>

namespace stats {

// What a command on the file found and did, for the window to show and say.
struct Report {
    // The counts as they now stand: the file's, with the game added when it
    // was written; fresh ones after the file was refused.
    Tally tally;
    // The file as found was not believed: counting starts afresh from it.
    std::optional<FileProblem> refused;
    // Where a refused file was moved, so that it is never overwritten; empty
    // when it could not be moved (it then stays, and nothing is written).
    QString movedAside;
    // Record: this game's count is lost. Reset: the counts were not emptied.
    std::optional<WriteProblem> notWritten;

    bool Clean() const { return !refused && !notWritten; }
};

// The statistics file of one path, shared by every copy of the game that runs:
// each change takes the lock beside the file, reads the file, changes the
// counts and replaces the file whole, then gives the lock back.
//
// Telling the player once: a refused file is moved aside by the first command
// that finds it, so only that command's report carries `refused`; a write that
// fails does so again at each game, and the window chooses how often to say it.
class Store {
public:
    // How long a command waits for another copy's lock, and after how long a
    // lock whose owner still runs but never let go is taken over anyway. A
    // change holds the lock for about a millisecond.
    static constexpr std::chrono::milliseconds kLockWait{10'000};
    static constexpr std::chrono::milliseconds kStaleLock{30'000};

    // `lockWait` below zero waits as long as it takes.
    explicit Store(QString path, std::chrono::milliseconds lockWait = kLockWait);

    // "statistiques.txt" in the user's data folder (QStandardPaths::AppDataLocation).
    static QString DefaultPath();

    const QString& Path() const { return path_; }
    // The lock file beside it.
    QString LockPath() const;

    // The counts, without writing anything: no file yet is no game yet. A file
    // that is not believed is moved aside.
    Report Load() const;
    // Adds one finished game to the file.
    Report Record(const FinishedGame& game) const;
    // Empties every count.
    Report Reset() const;

private:
    template <typename Change>
    Report Rewrite(Change change) const;

    QString path_;
    std::chrono::milliseconds lockWait_;
};

}  // namespace stats
