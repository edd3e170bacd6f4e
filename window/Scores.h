#pragma once

#include "rules/Outcome.h"
#include "stats/FinishedGame.h"
#include "stats/Store.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class StatisticsWindow;

// "Statistiques…": every game that ends in this window is counted in the
// statistics file that all copies of the game share, and shown in a window of
// its own. Against the computer, a game in which the player took a move back
// or asked for a hint is counted as helped.
class Scores {
public:
    // Without a path nothing is counted or kept (the window's tests);
    // `problem` says what went wrong with the file, in a plain sentence.
    Scores(QWidget& window, std::optional<QString> path, std::function<void(const QString&)> problem);

    // At start: a file that is not believed is moved aside, and said once.
    void Check();
    // A new game has begun, unhelped.
    void GameStarted() { helped_ = false; }
    void Helped() { helped_ = true; }
    bool WasHelped() const { return helped_; }
    // Counts a game that has just ended; a count that could not be written is said.
    void Finished(const stats::Seats& seats, const Outcome& outcome);
    // Opens the window of the counts, or brings it to the front.
    void Show();

private:
    void Said(const stats::Report& report);

    QWidget& window_;
    std::optional<stats::Store> store_;
    std::function<void(const QString&)> problem_;
    QPointer<StatisticsWindow> shown_;
    bool helped_ = false;
};
