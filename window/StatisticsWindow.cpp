/*
 * Builds the statistics window and fills it from a tally. The constructor makes every table cell
 * once; ShowTally then keeps a copy of the tally and rewrites the texts from it, so the row and
 * column order used for the headings must match the order used for the counts. A reset goes
 * through a question box that does not block, then the store, and its report refreshes the tables,
 * sets the problem line and is sent on as a signal.
 */
#include "window/StatisticsWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

using stats::Colour;
using stats::Mode;

// The order must agree with the numeric values of Mode: the constructor stores the tables by
// position in this array, while FillMode finds them by the value of the mode.
constexpr std::array kModes = {Mode::Win, Mode::Lose};
// The order must agree with the numeric values of Colour: row names are listed in this order,
// while ComputerRow computes the row from the value.
constexpr std::array kColours = {Colour::Red, Colour::Yellow};
// Rows of an opponents' table: every level with each colour, unaided then
// helped; the two network sides; the two totals.
constexpr int kComputerRows = stats::kLevels * 2 * 2;
// With four levels there are 4 * 2 * 2 = 16 computer rows, 0 to 15. The host is then row 16, the
// joiner 17, the total against the computer 18 and the network total 19.
constexpr int kNetworkRow = kComputerRows;
constexpr int kComputerTotalRow = kNetworkRow + 2;
constexpr int kNetworkTotalRow = kComputerTotalRow + 1;

QString LevelName(int level)
{
    // As the opponent menu names them.
    static const std::array<const char*, stats::kLevels> kNames = {
        QT_TRANSLATE_NOOP("StatisticsWindow", "Débutant"), QT_TRANSLATE_NOOP("StatisticsWindow", "Moyen"),
        QT_TRANSLATE_NOOP("StatisticsWindow", "Fort"), QT_TRANSLATE_NOOP("StatisticsWindow", "Expert")};
    // The level must be from 0 to kLevels - 1; at() throws for anything else, a negative level
    // included, since the cast makes it a huge index.
    return StatisticsWindow::tr(kNames.at(static_cast<std::size_t>(level)));
}

int ComputerRow(int level, Colour colour, bool helped)
{
    // Each level takes four rows, two for each colour, with the unaided row before the helped one.
    // With Yellow as 1, level 2 played with yellow and helped gives (2 * 2 + 1) * 2 + 1 = row 11.
    return (level * 2 + static_cast<int>(colour)) * 2 + (helped ? 1 : 0);
}

QString ComputerRowName(int level, Colour colour, bool helped)
{
    const QString seat = colour == Colour::Red ? StatisticsWindow::tr("%1, avec les rouges")
                                               : StatisticsWindow::tr("%1, avec les jaunes");
    // The level goes into the seat's phrase first, and the finished phrase then goes into the
    // helped one, so a translation can place each part where its grammar wants it.
    const QString name = seat.arg(LevelName(level));
    return helped ? StatisticsWindow::tr("%1, aidé").arg(name) : name;
}

QStringList OpponentRowNames()
{
    // The loops must nest as ComputerRow counts: level outermost, then colour, then helped. The
    // four names added after them follow kNetworkRow, kComputerTotalRow and kNetworkTotalRow. A
    // change of order on one side alone would put counts under the wrong heading.
    QStringList names;
    for (int level = 0; level < stats::kLevels; ++level)
        for (const Colour colour : kColours)
            for (const bool helped : {false, true})
                names << ComputerRowName(level, colour, helped);
    names << StatisticsWindow::tr("En réseau, hôte") << StatisticsWindow::tr("En réseau, invité")
          << StatisticsWindow::tr("Total contre l'ordinateur") << StatisticsWindow::tr("Total en réseau");
    return names;
}

QTableWidget* CountTable(const QStringList& columns, const QStringList& rows, const QString& name)
{
    // Created without a parent; the layout that the caller adds it to gives it one, and with it an
    // owner.
    auto* table = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns.size()));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(columns);
    table->setVerticalHeaderLabels(rows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // A new QTableWidget has no items, and item() returns null for such a cell. Every cell
            // gets one here because SetCounts and FillStreaks write through item() without a test.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    return table;
}

// A table of a few rows shows them all and no more.
QTableWidget* Whole(QTableWidget* table)
{
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is the column heading, all the rows together and the frame at top and bottom. It
    // is measured once, so the rows and their headings must be in place before this call.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() +
                          2 * table->frameWidth());
    return table;
}

void SetCounts(QTableWidget& table, int row, std::initializer_list<stats::Count> counts)
{
    // Counts fill the row from the left. The list may not be longer than the table has columns, as
    // there is no item beyond the last one.
    int column = 0;
    for (const stats::Count count : counts)
        table.item(row, column++)->setText(QString::number(count));
}

void SetResults(QTableWidget& table, int row, const stats::Results& results)
{
    // The order is that of the opponents' headings: won, lost, drawn, total.
    SetCounts(table, row, {results.wins, results.losses, results.draws, results.Games()});
}

QString FileProblemReason(stats::FileProblem problem)
{
    using stats::FileProblem;
    // There is no default case: a value without a case of its own ends at the empty text below,
    // and the sentence would then show empty brackets.
    switch (problem) {
    case FileProblem::Unreadable:
        return StatisticsWindow::tr("le système n'a pas pu le lire");
    case FileProblem::AccessDenied:
        return StatisticsWindow::tr("sa lecture est interdite");
    case FileProblem::NotAFile:
        return StatisticsWindow::tr("ce n'est pas un fichier ordinaire");
    case FileProblem::TooLarge:
        return StatisticsWindow::tr("il est bien trop volumineux");
    case FileProblem::Empty:
        return StatisticsWindow::tr("il est vide");
    case FileProblem::NotStatistics:
        return StatisticsWindow::tr("ce n'est pas un fichier de statistiques");
    case FileProblem::FutureVersion:
        return StatisticsWindow::tr("il vient d'une version plus récente du jeu");
    case FileProblem::Truncated:
        return StatisticsWindow::tr("il est tronqué");
    case FileProblem::UnknownLine:
        return StatisticsWindow::tr("il contient une ligne inconnue");
    case FileProblem::BadCount:
        return StatisticsWindow::tr("un de ses nombres est mal écrit");
    case FileProblem::NegativeCount:
        return StatisticsWindow::tr("un de ses nombres est négatif");
    case FileProblem::CountTooLarge:
        return StatisticsWindow::tr("un de ses nombres est trop grand");
    case FileProblem::Inconsistent:
        return StatisticsWindow::tr("ses séries de victoires ne tiennent pas dans ses victoires");
    }
    return {};
}

QString WriteProblemReason(stats::WriteProblem problem)
{
    using stats::WriteProblem;
    switch (problem) {
    case WriteProblem::Locked:
        return StatisticsWindow::tr("une autre copie du jeu ne rend pas le fichier");
    case WriteProblem::NotWritable:
        return StatisticsWindow::tr("le dossier ou le fichier des statistiques est protégé en écriture");
    case WriteProblem::DiskFull:
        return StatisticsWindow::tr("le disque est plein");
    case WriteProblem::WriteError:
        return StatisticsWindow::tr("le système a refusé l'écriture");
    case WriteProblem::FileUnreadable:
        return StatisticsWindow::tr("le fichier en place n'a pas pu être lu");
    }
    return {};
}

QString RefusedSentence(stats::FileProblem problem, const QString& movedAside)
{
    const QString reason = FileProblemReason(problem);
    // An empty name means that the file was not moved, so the sentence says it stays as it is, and
    // does not speak of a count starting again.
    if (movedAside.isEmpty())
        return StatisticsWindow::tr(
                   "Le fichier des statistiques est inutilisable (%1) ; il est laissé tel quel.")
            .arg(reason);
    // Both values go in with a single arg() call, which replaces the markers in one pass. With two
    // chained calls, a "%2" inside the first text would be taken for a marker.
    return StatisticsWindow::tr("Le fichier des statistiques était inutilisable (%1) : il a été mis de côté "
                                "sous le nom « %2 » et le compte repart de zéro.")
        .arg(reason, QDir::toNativeSeparators(movedAside));
}

}  // namespace

StatisticsWindow::StatisticsWindow(stats::Store store, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(std::move(store))
{
    setWindowTitle(tr("Statistiques"));
    setWindowModality(Qt::NonModal);
    auto* layout = new QVBoxLayout(this);
    // The games counted, first: the line a player copies or reads out.
    total_ = new QLabel;
    total_->setObjectName(QStringLiteral("total"));
    total_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(total_);

    auto* modes = new QTabWidget;
    const QString modeNames[] = {tr("4 pions alignés pour gagner"), tr("4 pions alignés pour perdre")};
    const QString tableNames[] = {QStringLiteral("gagner"), QStringLiteral("perdre")};
    // The position in kModes also picks the tab's title and the suffix of the object names, so the
    // two lists above must keep the same order.
    for (std::size_t mode = 0; mode < kModes.size(); ++mode) {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        twoPlayers_[mode] =
            Whole(CountTable({tr("Rouges gagnent"), tr("Jaunes gagnent"), tr("Nulles"), tr("Total")},
                             {tr("Deux joueurs")}, QStringLiteral("deux-joueurs-") + tableNames[mode]));
        opponents_[mode] = CountTable({tr("Gagnées"), tr("Perdues"), tr("Nulles"), tr("Total")},
                                      OpponentRowNames(), QStringLiteral("adversaires-") + tableNames[mode]);
        pageLayout->addWidget(twoPlayers_[mode]);
        pageLayout->addWidget(opponents_[mode]);
        modes->addTab(page, modeNames[mode]);
    }
    layout->addWidget(modes);

    QStringList levels;
    for (int level = 0; level < stats::kLevels; ++level)
        levels << LevelName(level);
    streaks_ = Whole(CountTable(levels, {tr("Plus longue série de victoires"), tr("Série en cours")},
                                QStringLiteral("series")));
    layout->addWidget(new QLabel(tr("Victoires d'affilée contre l'ordinateur, sans aide :")));
    layout->addWidget(streaks_);

    resetProblem_ = new QLabel;
    resetProblem_->setTextFormat(Qt::PlainText);
    resetProblem_->setWordWrap(true);
    resetProblem_->hide();
    layout->addWidget(resetProblem_);

    reset_ = new QPushButton(tr("Remettre à zéro…"));
    connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::AskReset);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(reset_);
    layout->addLayout(buttons);

    // Gives every cell and the total line a text from an empty tally until the owner passes a real
    // one. It has to come after all the tables and total_ have been made.
    ShowTally({});
}

void StatisticsWindow::ShowTally(const stats::Tally& tally)
{
    // Copied first, because FillMode and FillStreaks read shown_ and not the argument.
    shown_ = tally;
    for (const Mode mode : kModes)
        FillMode(mode);
    FillStreaks();
    total_->setText(tr("Parties comptées : %1 (%2 pour gagner, %3 pour perdre)")
                        .arg(tally.Games())
                        .arg(tally.Games(Mode::Win))
                        .arg(tally.Games(Mode::Lose)));
}

void StatisticsWindow::FillMode(Mode mode)
{
    const auto index = static_cast<std::size_t>(mode);
    const stats::TwoPlayerResults& two = shown_.In(mode).twoPlayers;
    // The order is that of the two-player headings: red wins, yellow wins, draws, total. This
    // table has one row, row 0.
    SetCounts(*twoPlayers_[index], 0, {two.red, two.yellow, two.draws, two.Games()});

    QTableWidget& table = *opponents_[index];
    for (int level = 0; level < stats::kLevels; ++level)
        for (const Colour colour : kColours)
            for (const bool helped : {false, true})
                SetResults(table, ComputerRow(level, colour, helped),
                           shown_.Against(mode, level, colour, helped));
    // The host comes first and the joiner in the row after it, as OpponentRowNames lists them.
    SetResults(table, kNetworkRow, shown_.Online(mode, stats::Side::Host));
    SetResults(table, kNetworkRow + 1, shown_.Online(mode, stats::Side::Joiner));
    SetResults(table, kComputerTotalRow, shown_.ComputerTotal(mode));
    SetResults(table, kNetworkTotalRow, shown_.NetworkTotal(mode));
}

void StatisticsWindow::FillStreaks()
{
    for (int level = 0; level < stats::kLevels; ++level) {
        const stats::Streak& streak = shown_.StreakAgainst(level);
        // Levels are the columns here, not the rows: row 0 holds the longest streak and row 1 the
        // current one.
        streaks_->item(0, level)->setText(QString::number(streak.longest));
        streaks_->item(1, level)->setText(QString::number(streak.current));
    }
}

// Asks in a box of this window that does not block: the answer comes back
// through `finished`, and the game goes on meanwhile.
void StatisticsWindow::AskReset()
{
    // One question at a time: another click on the button while the box is open does nothing.
    if (question_ != nullptr)
        return;
    question_ =
        new QMessageBox(QMessageBox::Question, tr("Statistiques"),
                        tr("Effacer toutes les statistiques ? Ce qui est effacé ne peut pas être retrouvé."),
                        QMessageBox::NoButton, this);
    question_->setTextFormat(Qt::PlainText);
    QPushButton* erase = question_->addButton(tr("Effacer"), QMessageBox::DestructiveRole);
    // Cancelling is the default button, so pressing Enter in a box just opened erases nothing.
    question_->setDefaultButton(question_->addButton(tr("Annuler"), QMessageBox::RejectRole));
    question_->setAttribute(Qt::WA_DeleteOnClose);
    connect(question_, &QMessageBox::finished, this, [this, erase] {
        // Compared with the erase button itself, so any other way of closing the box counts as a
        // refusal. The answer is read before the pointer is cleared, as it is reached through that
        // pointer.
        const bool confirmed = question_->clickedButton() == erase;
        // The box deletes itself on closing; clearing the pointer avoids keeping a dead address
        // and lets the next click ask again.
        question_ = nullptr;
        if (confirmed)
            Reset();
    });
    // Returns at once, and the answer arrives in the lambda above. The connection is made first so
    // that the answer cannot be missed.
    question_->open();
}

void StatisticsWindow::Reset()
{
    const stats::Report report = store_.Reset();
    // Shows the tally that the store reports, not an assumed zero, so the tables follow the report
    // even when the reset was not written.
    ShowTally(report.tally);
    QStringList problems;
    if (report.refused)
        problems << RefusedSentence(*report.refused, report.movedAside);
    if (report.notWritten)
        problems << tr("Les statistiques n'ont pas été remises à zéro : %1.")
                        .arg(WriteProblemReason(*report.notWritten));
    resetProblem_->setText(problems.join(u' '));
    // A reset without problems also hides the message left by an earlier one.
    resetProblem_->setVisible(!problems.isEmpty());
    emit ResetDone(report);
}

QString StatisticsWindow::ProblemText(const stats::Report& report)
{
    QStringList sentences;
    // The two problems are independent: a report may carry neither, one or both, and both are
    // joined by a space with the refused file first.
    if (report.refused)
        sentences << RefusedSentence(*report.refused, report.movedAside);
    if (report.notWritten)
        sentences << tr("Cette partie n'a pas été comptée : %1.").arg(WriteProblemReason(*report.notWritten));
    return sentences.join(u' ');
}
