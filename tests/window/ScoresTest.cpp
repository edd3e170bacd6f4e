#include "WindowFixture.h"
#include "stats/Store.h"
#include "window/ComputerPlayer.h"
#include "window/StatisticsWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Which finished games the window counts, and how: its seats, the mode, the
// help the player had. Games left unfinished are never counted.

namespace {

// A saved game whose bottom row holds red's three, red to drop the fourth in column 4.
QByteArray RedToWin()
{
    const char* rows[] = {"0000000", "0000000", "0000000", "0000000", "2220000", "1110000"};
    QByteArray bytes = "1\r\n7\r\n6\r\n";
    for (int col = 0; col < 7; ++col) {
        for (const char* row : rows) {
            bytes += row[col];
            bytes += "\r\n";
        }
    }
    return bytes;
}

struct Scored {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("statistiques.txt"));
    WindowFixture f{path};

    // Red's winning position, loaded as a new game.
    void LoadRedToWin()
    {
        const QString saved = dir.filePath(QStringLiteral("partie.txt"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RedToWin());
        file.close();
        f.dialogs.openName = saved;
        f.Choose(QStringLiteral("Charger une partie"));
    }
    stats::Tally Counted() const { return stats::Store(path).Load().tally; }
};

using Setup = std::function<void(Scored&)>;

}  // namespace

class ScoresTest : public QObject {
    Q_OBJECT

private slots:
    void finishedGamesAreCountedByWhoPlayed_data();
    void finishedGamesAreCountedByWhoPlayed();
    void unfinishedGamesAreNotCounted();
    void windowShowsTheCounts();
};

Q_DECLARE_METATYPE(Setup)

// Each game: the seats and the mode chosen, red's winning position loaded,
// what the player does before winning, then red's four.
void ScoresTest::finishedGamesAreCountedByWhoPlayed_data()
{
    QTest::addColumn<Setup>("before");
    QTest::addColumn<Setup>("during");
    QTest::addColumn<Setup>("check");

    const Setup nothing = [](Scored&) {};
    const Setup againstDebutant = [](Scored& s) {
        s.f.window->Computer().SetNodeBudget(1000);
        s.f.Choose(QStringLiteral("Débutant"));
        s.f.Choose(QStringLiteral("L'ordinateur joue les jaunes"));
    };
    QTest::newRow("two players, red wins") << nothing << nothing << Setup([](Scored& s) {
        QCOMPARE(s.Counted().In(stats::Mode::Win).twoPlayers, (stats::TwoPlayerResults{1, 0, 0}));
    });
    QTest::newRow("two players, lose mode")
        << Setup([](Scored& s) { s.f.Choose(QStringLiteral("4 pions alignés pour perdre")); }) << nothing
        << Setup([](Scored& s) {
               QCOMPARE(s.Counted().In(stats::Mode::Lose).twoPlayers, (stats::TwoPlayerResults{0, 1, 0}));
               QCOMPARE(s.Counted().Games(stats::Mode::Win), stats::Count{0});
           });
    QTest::newRow("unaided win over Débutant") << againstDebutant << nothing << Setup([](Scored& s) {
        const stats::Tally tally = s.Counted();
        QCOMPARE(tally.Against(stats::Mode::Win, 0, stats::Colour::Red, false).wins, stats::Count{1});
        QCOMPARE(tally.StreakAgainst(0).longest, stats::Count{1});
    });
    QTest::newRow("win over Débutant with a hint")
        << againstDebutant << Setup([](Scored& s) { s.f.Choose(QStringLiteral("Suggérer un coup")); })
        << Setup([](Scored& s) {
               const stats::Tally tally = s.Counted();
               QCOMPARE(tally.Against(stats::Mode::Win, 0, stats::Colour::Red, true).wins, stats::Count{1});
               QCOMPARE(tally.Against(stats::Mode::Win, 0, stats::Colour::Red, false).wins, stats::Count{0});
               QCOMPARE(tally.StreakAgainst(0).longest, stats::Count{0});
           });
    QTest::newRow("win over Débutant after an undo") << againstDebutant << Setup([](Scored& s) {
        s.f.DropInColumn(7);  // the computer answers; both moves are taken back
        QTRY_COMPARE(PawnsOnBoard(s.f.state()), 8);
        s.f.Choose(QStringLiteral("Annuler le coup"));
        QCOMPARE(PawnsOnBoard(s.f.state()), 6);
    }) << Setup([](Scored& s) {
        QCOMPARE(s.Counted().Against(stats::Mode::Win, 0, stats::Colour::Red, true).wins, stats::Count{1});
    });
}

void ScoresTest::finishedGamesAreCountedByWhoPlayed()
{
    QFETCH(Setup, before);
    QFETCH(Setup, during);
    QFETCH(Setup, check);
    Scored s;
    QVERIFY(s.dir.isValid());
    before(s);
    s.LoadRedToWin();
    during(s);
    s.f.DropInColumn(4);
    QCOMPARE(s.f.messages.announced.size(), 1);
    QCOMPARE(s.Counted().Games(), stats::Count{1});
    check(s);
    QCOMPARE(s.f.messages.errors, QStringList());
}

void ScoresTest::unfinishedGamesAreNotCounted()
{
    Scored s;
    s.LoadRedToWin();
    s.f.Choose(QStringLiteral("Recommencer"));
    s.LoadRedToWin();
    s.LoadRedToWin();    // a load replaces the game in progress
    s.f.window.reset();  // and so does closing the window
    QCOMPARE(s.Counted().Games(), stats::Count{0});
    QVERIFY(!QFile::exists(s.path));
}

void ScoresTest::windowShowsTheCounts()
{
    Scored s;
    s.LoadRedToWin();
    s.f.DropInColumn(4);
    s.f.Choose(QStringLiteral("Statistiques…"));
    const auto* shown = s.f.window->findChild<StatisticsWindow*>();
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->Shown().In(stats::Mode::Win).twoPlayers.red, stats::Count{1});
    // A game that ends while it shows is added at once.
    s.LoadRedToWin();
    s.f.DropInColumn(4);
    QCOMPARE(shown->Shown().In(stats::Mode::Win).twoPlayers.red, stats::Count{2});
}

QTEST_MAIN(ScoresTest)
#include "ScoresTest.moc"
