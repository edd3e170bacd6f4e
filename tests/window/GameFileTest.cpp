// "Enregister la partie" and "Charger une partie" through the window's menu,
// with canned file names.
#include "WindowFixture.h"
#include "pawns/PictureControl.h"
#include "window/CaptionLabel.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Registers Magnet with Qt's type system, which addColumn<Magnet> and QFETCH go through to carry
// the magnet of each data row. The macro has to stand outside any namespace, hence above the
// anonymous one.
Q_DECLARE_METATYPE(Magnet)

namespace {

// The save file expected after drops in columns 4, 4 and 5 of a restarted game: the kind due (2,
// yellow), 7 columns, 6 rows, then 42 cells, one value a line. 9 header bytes and 42 times 3 make
// 135.
QByteArray WorkedExample()
{
    QByteArray bytes = "2\r\n7\r\n6\r\n";
    // Cells run down one column before the next starts. Swapping the loops would give a transposed
    // board in a file of the same length.
    for (int col = 0; col < 7; ++col) {
        for (int row = 0; row < 6; ++row) {
            const char* cell = "0";
            // Counted from 0: red fell to row 5 of column 3, yellow landed on it at row 4, and red
            // then took row 5 of column 4.
            if (col == 3 && row == 4) {
                cell = "2";
            } else if ((col == 3 || col == 4) && row == 5) {
                cell = "1";
            }
            bytes += cell;
            bytes += "\r\n";
        }
    }
    return bytes;
}

// A saved game whose board reads `rows`, top row first, one character a cell.
QByteArray SavedBoard(int kind, const QStringList& rows)
{
    // `kind` is the side due to play once the file is loaded. `rows` must hold 6 strings of 7
    // characters, since the loops index each of them.
    QByteArray bytes = QByteArray::number(kind) + "\r\n7\r\n6\r\n";
    for (int col = 0; col < 7; ++col) {
        for (int row = 0; row < 6; ++row) {
            // The text is given row by row but the file runs column by column, so the second cell
            // written is `rows[1][0]`, not `rows[0][1]`.
            bytes += rows[row][col].toLatin1();
            bytes += "\r\n";
        }
    }
    return bytes;
}

}  // namespace

// Each test builds its own WindowFixture, so no game passes from one to the next; the files go to
// a QTemporaryDir deleted with the test.
class GameFileTest : public QObject {
    Q_OBJECT

private slots:
    void saveWritesTheWorkedExample();
    void loadRestoresBoardKindAndPawns();
    void failedLoadLeavesTheGameUntouched();
    void loadedBoardWithNoLandingIsADraw_data();
    void loadedBoardWithNoLandingIsADraw();
    void cancelledDialogsDoNothing();
};

void GameFileTest::saveWritesTheWorkedExample()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QTemporaryDir dir;
    // The restart writes "0" in the cells. Without it the untouched ones would be saved as empty
    // lines and the bytes would differ from WorkedExample().
    f.Choose(QStringLiteral("Recommencer"));
    // The fixture counts columns from 1 and red starts: red 4, yellow 4, red 5, which leaves
    // yellow due.
    for (const int col : {4, 4, 5}) {
        f.DropInColumn(col);
    }
    f.dialogs.saveName = dir.filePath("partie.txt");
    f.Choose(QStringLiteral("Enregister la partie"));
    QFile saved(f.dialogs.saveName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), WorkedExample());
    QVERIFY(f.messages.errors.isEmpty());

    // Before any restart the untouched cells are empty lines: 96 bytes.
    WindowFixture fresh;
    for (const int col : {4, 4, 5}) {
        fresh.DropInColumn(col);
    }
    fresh.dialogs.saveName = dir.filePath("neuve.txt");
    fresh.Choose(QStringLiteral("Enregister la partie"));
    // 9 header bytes, 39 untouched cells of 2 bytes (just the line end) and 3 played ones of 3
    // bytes: 9 + 78 + 9 = 96.
    QCOMPARE(QFileInfo(fresh.dialogs.saveName).size(), 96);

    // Loaded back, the empty lines stay never-written cells, with no pawn.
    f.dialogs.openName = fresh.dialogs.saveName;
    f.Choose(QStringLiteral("Charger une partie"));
    QCOMPARE(f.state().Board.Text(0, 0), std::string());
    QVERIFY(w.PawnAt(0, 0) == nullptr);
    QCOMPARE(f.state().Board.Text(3, 4), "2");
    // The board and four magnets, the three pawns played and the one in hand. A pawn for each
    // empty cell would make it 48.
    QCOMPARE(w.findChildren<PictureControl*>().size(), 5 + 3 + 1);
}

void GameFileTest::loadRestoresBoardKindAndPawns()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QTemporaryDir dir;
    const QString path = dir.filePath("partie.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(WorkedExample());
    // QFile buffers what it writes, so the file is closed before the window reads it.
    file.close();

    f.DropInColumn(1);
    f.Choose(QStringLiteral("Signaler si 3 pions sont alignés"));
    f.Choose(QStringLiteral("Tornade"));
    // Calls the timer's handler directly instead of waiting for it, so the state copied next is
    // not that of a tornado just switched on.
    for (int tick = 0; tick < 3; ++tick) {
        w.Timer1Timer();
    }
    const GameState before = f.state();
    f.dialogs.openName = path;
    f.Choose(QStringLiteral("Charger une partie"));

    QVERIFY(f.messages.errors.isEmpty());
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.state().SideDue, PawnKind::Yellow);
    // The options and the countdown are not in the file: they stay.
    QVERIFY(f.state().Signal3pionsaligns && f.state().Tornade);
    QVERIFY(f.state().Tornado == before.Tornado);
    QVERIFY(w.TornadoTimer().isActive());
    QCOMPARE(f.state().Board.Text(0, 5), "0");
    QCOMPARE(f.state().Board.Text(3, 4), "2");
    QCOMPARE(f.state().Board.Text(4, 5), "1");
    const TPion* red = w.PawnAt(4, 5);
    QVERIFY(red != nullptr);
    QCOMPARE(red->Kind, PawnKind::Red);
    // PawnAt counts from 0 and PixelOf from 1, so cell (4, 5) is drawn at column 5, row 6.
    QCOMPARE(red->Image->pos(), QPoint(Grid::PixelOf(5), Grid::PixelOf(6)));
    QVERIFY(!red->Image->isHidden());
    const TPion* empty = w.PawnAt(0, 0);
    QVERIFY(empty != nullptr);
    // A "0" line gets a pawn object of kind 0, unlike an empty line, which gets none (see the save
    // test).
    QCOMPARE(empty->Kind, 0);
    QCOMPARE(w.PawnInHand()->Kind, PawnKind::Yellow);
    QVERIFY(w.PawnInHand()->Image->isHidden());
    // Both read 21 although the file holds two red pawns and one yellow: a load refills the
    // counters without taking off the pawns on the board.
    QCOMPARE(w.RedCounter().Caption(), QStringLiteral("21"));
    QCOMPARE(w.YellowCounter().Caption(), QStringLiteral("21"));
    // Board, magnets, 42 pawns on the cells and the one in hand.
    QCOMPARE(w.findChildren<PictureControl*>().size(), 5 + 42 + 1);

    // The loaded game plays on: yellow drops into column 4 above its pawn.
    f.DropInColumn(4);
    // Rows 5 and 4 of that column are taken by the loaded pawns, so the drop lands on row 3.
    QCOMPARE(f.state().Board.Text(3, 3), "2");
}

void GameFileTest::failedLoadLeavesTheGameUntouched()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QTemporaryDir dir;
    f.DropInColumn(2);
    f.DropInColumn(3);
    f.DropInColumn(2);
    const TPion* inHand = w.PawnInHand();

    const QString cut = dir.filePath("coupe.txt");
    QFile file(cut);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 60 bytes are the header and 17 whole cells: columns 0 and 1 and five rows of column 2. The
    // reader is well into the board when the file ends, so a load that changed the game while
    // reading would show below.
    file.write(WorkedExample().left(60));
    file.close();

    for (const QString& name : {dir.filePath("absent.txt"), cut}) {
        f.dialogs.openName = name;
        f.Choose(QStringLiteral("Charger une partie"));
    }
    QCOMPARE(f.messages.errors,
             (QStringList{"Fichier introuvable.", "Lecture au-delà de la fin de fichier."}));
    // Compares pointers: the pawn in hand must be the same object, not an equal one made anew.
    QCOMPARE(w.PawnInHand(), inHand);
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.state().Board.Text(1, 5), "1");
    QCOMPARE(f.state().Board.Text(1, 4), "1");
    QCOMPARE(f.state().Board.Text(2, 5), "2");
    // 21 less the two red drops; yellow made one.
    QCOMPARE(w.RedCounter().Caption(), QStringLiteral("19"));
    QCOMPARE(w.YellowCounter().Caption(), QStringLiteral("20"));
}

// A pawn enters on the side opposite the magnet, so the game is stuck once that edge is full, even
// with 35 cells empty. The "computer due" rows load with yellow to play and yellow held by the
// computer: the draw must be found there too.
void GameFileTest::loadedBoardWithNoLandingIsADraw_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<Magnet>("magnet");
    QTest::addColumn<QString>("seat");
    QTest::addColumn<bool>("draw");
    // Has no four equal digits in line in any direction, so the outcome is a draw and not a win.
    const QStringList full = {"2121221", "1122212", "2212221", "1112111", "2111212", "2121212"};
    const QStringList topRow = {"1212121", "0000000", "0000000", "0000000", "0000000", "0000000"};
    const QStringList leftColumn = {"1000000", "2000000", "1000000", "2000000", "1000000", "2000000"};
    QTest::newRow("full, two players") << full << Magnet::Bas << "Deux joueurs" << true;
    QTest::newRow("full, computer due") << full << Magnet::Bas << "L'ordinateur joue les jaunes" << true;
    QTest::newRow("top row under the bottom magnet") << topRow << Magnet::Bas << "Deux joueurs" << true;
    QTest::newRow("top row, computer due") << topRow << Magnet::Bas << "L'ordinateur joue les jaunes" << true;
    QTest::newRow("left column under the right magnet")
        << leftColumn << Magnet::Droit << "L'ordinateur joue les rouges" << true;
    // The same boards with the magnet on the filled edge: pawns enter from the far side and land
    // beside that edge, so play goes on.
    QTest::newRow("top row under the top magnet") << topRow << Magnet::Haut << "Deux joueurs" << false;
    QTest::newRow("left column under the left magnet")
        << leftColumn << Magnet::Gauche << "Deux joueurs" << false;
}

void GameFileTest::loadedBoardWithNoLandingIsADraw()
{
    QFETCH(QStringList, rows);
    QFETCH(Magnet, magnet);
    QFETCH(QString, seat);
    QFETCH(bool, draw);
    WindowFixture f;
    // Magnet and players are chosen before the load because the file carries neither.
    f.ChooseMagnet(magnet);
    f.Choose(seat);
    QTemporaryDir dir;
    const QString path = dir.filePath("partie.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SavedBoard(PawnKind::Yellow, rows));
    file.close();

    f.dialogs.openName = path;
    f.Choose(QStringLiteral("Charger une partie"));
    QVERIFY(f.messages.errors.isEmpty());
    if (!draw) {
        QVERIFY(f.messages.announced.isEmpty());
        // The loaded board is still in place, not swept away by a new game.
        QCOMPARE(f.state().Board.Text(0, 0), rows[0].left(1).toStdString());
        return;
    }
    QCOMPARE(f.messages.announced, QStringList{"Partie nulle"});
    QCOMPARE(f.sound.Count("cri.wav"), 1);
    // A new game, on the same magnet, with the loaded kind due.
    QCOMPARE(f.state().Board.Text(0, 0), "0");
    QCOMPARE(f.state().Board.Text(6, 5), "0");
    QCOMPARE(f.state().ActiveMagnet, magnet);
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.window->RedCounter().Caption(), QStringLiteral("21"));
}

void GameFileTest::cancelledDialogsDoNothing()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.DropInColumn(2);
    // The fixture's dialogs were given no names, so both answer with an empty string, which is how
    // a cancelled dialog reads.
    f.Choose(QStringLiteral("Enregister la partie"));
    f.Choose(QStringLiteral("Charger une partie"));
    QVERIFY(f.messages.errors.isEmpty());
    QCOMPARE(f.state().Board.Text(1, 5), "1");
    QCOMPARE(w.RedCounter().Caption(), QStringLiteral("20"));
}

QTEST_MAIN(GameFileTest)
#include "GameFileTest.moc"
