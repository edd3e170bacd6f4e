/*
 * Checks the statistics window without a game: hand-made tallies go in through ShowTally, and
 * table cells are read back by their headings. The reset is followed from its question box to the
 * file on disk, the signal and the emptied tables, and the sentences for file problems are
 * compared word for word. The test functions share one temporary directory; no window outlives its
 * function, so only files can carry over from one to the next.
 */
#include "window/StatisticsWindow.h"

#include "stats/TallyFormat.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using stats::Colour;
using stats::Mode;

// The sample games against the computer give its level, the player's colour and whether the player
// had help, then come the mode and the winner. Player and winner are both yellow here, so this is
// a win at level 3, shown under Expert.
const stats::FinishedGame kExpertBeatenAsYellow{stats::Computer{3, Colour::Yellow, false}, Mode::Win,
                                                Colour::Yellow};
const stats::FinishedGame kHelpedLossAtMoyen{stats::Computer{1, Colour::Red, true}, Mode::Win,
                                             Colour::Yellow};
const stats::FinishedGame kYellowWinsLoseMode{stats::TwoPlayers{}, Mode::Lose, Colour::Yellow};
const stats::FinishedGame kJoinerDraw{stats::Network{stats::Side::Joiner, Colour::Red}, Mode::Win,
                                      std::nullopt};

// The text of the cell of `table` in the row and the column with these headings.
QString Cell(const StatisticsWindow& window, const QString& table, const QString& row, const QString& column)
{
    const auto* widget = window.findChild<QTableWidget*>(table);
    if (widget == nullptr)
        return QStringLiteral("<no table %1>").arg(table);
    // Gives the index of the first heading with this text, or -1. The heading getter is passed in
    // so that rows and columns share the loop, and positions without a header item are skipped.
    const auto find = [](auto count, auto heading, const QString& text) {
        for (int i = 0; i < count; ++i)
            if (heading(i) != nullptr && heading(i)->text() == text)
                return i;
        return -1;
    };
    const int r = find(
        widget->rowCount(), [widget](int i) { return widget->verticalHeaderItem(i); }, row);
    const int c = find(
        widget->columnCount(), [widget](int i) { return widget->horizontalHeaderItem(i); }, column);
    // A heading that is not found comes back as readable text, so the caller's QCOMPARE fails and
    // prints which cell was sought.
    if (r < 0 || c < 0)
        return QStringLiteral("<no cell %1 / %2>").arg(row, column);
    return widget->item(r, c)->text();
}

// Waits, with the event loop running, until a question box is visible. The result of the wait is
// dropped because callers check the pointer, which stays null when no box appeared.
QMessageBox* OpenQuestion(const StatisticsWindow& window)
{
    QMessageBox* box = nullptr;
    (void)QTest::qWaitFor([&] {
        box = window.findChild<QMessageBox*>();
        return box != nullptr && box->isVisible();
    });
    return box;
}

void ClickButton(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button %1").arg(text)));
}

}  // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void ShowsTheCountsInTheirCells()
    {
        stats::Tally tally;
        // Five games: two wins and one loss against the computer, a two-player game in lose mode
        // and a network draw. The totals checked below follow from them: 3 against the computer, 4
        // in win mode and 1 in lose mode.
        for (const auto& game : {kExpertBeatenAsYellow, kExpertBeatenAsYellow, kHelpedLossAtMoyen,
                                 kYellowWinsLoseMode, kJoinerDraw})
            tally.Add(game);
        StatisticsWindow window(stats::Store(PathOf("statistiques.txt")));
        window.ShowTally(tally);
        window.show();

        QCOMPARE(window.windowTitle(), QStringLiteral("Statistiques"));
        QVERIFY(window.isWindow());
        QCOMPARE(window.windowModality(), Qt::NonModal);
        const QString win = QStringLiteral("adversaires-gagner");
        QCOMPARE(Cell(window, win, "Expert, avec les jaunes", "Gagnées"), QStringLiteral("2"));
        QCOMPARE(Cell(window, win, "Expert, avec les jaunes, aidé", "Gagnées"), QStringLiteral("0"));
        QCOMPARE(Cell(window, win, "Moyen, avec les rouges, aidé", "Perdues"), QStringLiteral("1"));
        QCOMPARE(Cell(window, win, "En réseau, invité", "Nulles"), QStringLiteral("1"));
        QCOMPARE(Cell(window, win, "Total contre l'ordinateur", "Total"), QStringLiteral("3"));
        QCOMPARE(Cell(window, "deux-joueurs-perdre", "Deux joueurs", "Jaunes gagnent"), QStringLiteral("1"));
        QCOMPARE(Cell(window, "deux-joueurs-gagner", "Deux joueurs", "Total"), QStringLiteral("0"));
        QCOMPARE(Cell(window, "series", "Plus longue série de victoires", "Expert"), QStringLiteral("2"));
        QCOMPARE(Cell(window, "series", "Plus longue série de victoires", "Moyen"), QStringLiteral("0"));
        QCOMPARE(window.findChild<QLabel*>("total")->text(),
                 QStringLiteral("Parties comptées : 5 (4 pour gagner, 1 pour perdre)"));
    }

    void ResetAsksFirstThenEmptiesTheFile()
    {
        const stats::Store store(PathOf("statistiques.txt"));
        store.Record(kExpertBeatenAsYellow);
        const QByteArray counted = ReadFile(store.Path());
        StatisticsWindow window(store);
        window.ShowTally(store.Load().tally);
        window.show();
        QSignalSpy resets(&window, &StatisticsWindow::ResetDone);
        // Fetched before a question opens, because the box brings buttons of its own under the
        // window.
        auto* reset = window.findChild<QPushButton*>();
        QVERIFY(reset != nullptr);

        // The click has to return while the question is still open, or the lines after it could
        // not answer the box.
        reset->click();
        QMessageBox* question = OpenQuestion(window);
        QVERIFY(question != nullptr);
        QCOMPARE(question->windowModality(), Qt::WindowModal);
        QCOMPARE(ReadFile(store.Path()), counted);
        ClickButton(*question, QStringLiteral("Annuler"));
        // The first box must be gone before the second click, or OpenQuestion could return it
        // instead of the new one.
        QTRY_VERIFY(window.findChild<QMessageBox*>() == nullptr);
        QCOMPARE(ReadFile(store.Path()), counted);
        QCOMPARE(resets.count(), 0);

        reset->click();
        question = OpenQuestion(window);
        QVERIFY(question != nullptr);
        ClickButton(*question, QStringLiteral("Effacer"));
        // No wait here: the signal, the file and the tables are all expected to be done when the
        // click on Effacer returns.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(ReadFile(store.Path()), stats::FormatTally({}));
        QCOMPARE(window.Shown(), stats::Tally{});
        QCOMPARE(Cell(window, "adversaires-gagner", "Expert, avec les jaunes", "Gagnées"),
                 QStringLiteral("0"));
    }

    void ProblemsInPlainSentences()
    {
        QCOMPARE(StatisticsWindow::ProblemText({}), QString());
        stats::Report moved;
        moved.refused = stats::FileProblem::Truncated;
        moved.movedAside = QStringLiteral("/d/statistiques.txt.illisible-1");
        QCOMPARE(StatisticsWindow::ProblemText(moved),
                 QStringLiteral(
                     "Le fichier des statistiques était inutilisable (il est tronqué) : il a été mis de "
                     "côté sous le nom « /d/statistiques.txt.illisible-1 » et le compte repart de zéro."));
        // Refused with no new name means that the file stays in place, and notWritten adds a
        // second sentence for the game that was not counted.
        stats::Report lost;
        lost.refused = stats::FileProblem::Unreadable;
        lost.notWritten = stats::WriteProblem::FileUnreadable;
        QCOMPARE(StatisticsWindow::ProblemText(lost),
                 QStringLiteral(
                     "Le fichier des statistiques est inutilisable (le système n'a pas pu le lire) ; il "
                     "est laissé tel quel. Cette partie n'a pas été comptée : le fichier en place n'a pas "
                     "pu être lu."));
    }

private:
    QString PathOf(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
