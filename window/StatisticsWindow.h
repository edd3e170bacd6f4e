#pragma once

#include "stats/Store.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QMessageBox;
class QPushButton;
class QTableWidget;

// "Statistiques": the counts of every finished game, by mode, opponent and
// colour, their totals and the longest winning streak against each level, with
// a reset that asks first. A window of its own, never modal; it shows what it
// is given and writes the file only to reset it.
class StatisticsWindow final : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsWindow(stats::Store store, QWidget* parent = nullptr);

    // Shows these counts: the store's Load() on opening, a Record()'s report
    // after each finished game.
    void ShowTally(const stats::Tally& tally);
    const stats::Tally& Shown() const { return shown_; }

    // What went wrong in a Load() or a Record(), as one or two plain French
    // sentences for a box shown as plain text; empty when nothing did.
    static QString ProblemText(const stats::Report& report);

signals:
    // The reset asked for has been confirmed and tried; `report` says how it went
    // (a refused file moved aside, counts not emptied).
    void ResetDone(const stats::Report& report);

private:
    void AskReset();
    void Reset();
    void FillMode(stats::Mode mode);
    void FillStreaks();

    stats::Store store_;
    stats::Tally shown_;
    std::array<QTableWidget*, 2> twoPlayers_{};  // by Mode
    std::array<QTableWidget*, 2> opponents_{};   // by Mode
    QTableWidget* streaks_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* resetProblem_ = nullptr;
    QPushButton* reset_ = nullptr;
    QMessageBox* question_ = nullptr;
};
