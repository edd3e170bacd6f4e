/*
 * Counts finished games in an optional statistics store and opens the window that shows them. A
 * report from the store updates that window if it is open, and any problem in it is passed on as
 * text. Without a store, nothing is loaded, recorded or shown.
 */
#include "window/Scores.h"

#include "window/StatisticsWindow.h"

#include <QWidget>

Scores::Scores(QWidget& window, std::optional<QString> path, std::function<void(const QString&)> problem)
    : window_(window), problem_(std::move(problem))
{
    if (path) {
        store_.emplace(*path);
    }
}

void Scores::Check()
{
    if (store_) {
        Said(store_->Load());
    }
}

void Scores::Finished(const stats::Seats& seats, const Outcome& outcome)
{
    if (!store_ || !outcome.Over()) {
        return;
    }
    stats::FinishedGame game;
    game.seats = seats;
    game.mode = outcome.foursWin ? stats::Mode::Win : stats::Mode::Lose;
    // A game without a winner leaves the field as FinishedGame sets it by default.
    if (const int winner = outcome.Winner(); winner != PawnKind::None) {
        game.winner = stats::ColourOfPawn(winner);
    }
    const stats::Report report = store_->Record(game);
    if (shown_) {
        shown_->ShowTally(report.tally);
    }
    Said(report);
}

void Scores::Show()
{
    if (!store_) {
        return;
    }
    if (!shown_) {
        // Closing deletes the window and the QPointer turns null, so the next Show builds a new
        // one and loads the file again.
        shown_ = new StatisticsWindow(*store_, &window_);
        shown_->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(shown_, &StatisticsWindow::ResetDone, shown_,
                         [this](const stats::Report& report) { Said(report); });
        const stats::Report report = store_->Load();
        shown_->ShowTally(report.tally);
        Said(report);
    }
    shown_->show();
    shown_->raise();
    shown_->activateWindow();
}

void Scores::Said(const stats::Report& report)
{
    if (const QString text = StatisticsWindow::ProblemText(report); !text.isEmpty()) {
        problem_(text);
    }
}
