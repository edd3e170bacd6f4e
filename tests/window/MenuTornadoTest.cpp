#define QTEST_QPA_MOUSE_HANDLING
#include "WindowFixture.h"
#include "pawns/PictureControl.h"
#include "window/CaptionLabel.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Marks of the four magnet items and which magnet pictures show, haut first.
QString MagnetState(TFrmTalvor4& w)
{
    QString state;
    for (QAction* item : {w.Aimanthaut1, w.Aimantgauche1, w.Aimantbas1, w.Aimantdroit1}) {
        state += item->isChecked() ? 'X' : '.';
    }
    state += ' ';
    for (PictureControl* picture : {w.aimanthaut, w.aimantgauche, w.aimantbas, w.aimantdroit}) {
        state += picture->isHidden() ? '.' : 'X';
    }
    return state;
}

QString CountdownState(TFrmTalvor4& w)
{
    QString state;
    for (CaptionLabel* label : {w.Lbhaut, w.Lbgauche, w.Lbbas, w.Lbdroit}) {
        state += label->isHidden() ? '.' : 'X';
    }
    return state + ' ' + w.Lbhaut->Caption();
}

QByteArray WorkedExample()
{
    QByteArray bytes = "2\r\n7\r\n6\r\n";
    for (int col = 0; col < 7; ++col) {
        for (int row = 0; row < 6; ++row) {
            const char* cell = "0";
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

void Tick(TFrmTalvor4& w, int times)
{
    for (int i = 0; i < times; ++i) {
        w.Timer1Timer();
    }
}

}  // namespace

class MenuTornadoTest : public QObject {
    Q_OBJECT

private slots:
    void menuItemsInOrder();
    void modeItems();
    void biOptionTwiceStartsTwoGames();
    void magnetItems();
    void warningOptionKeepsTheGame();
    void restartKeepsKindAndPawnInHand();
    void soundItemSilencesEveryCue();
    void tornadoSwitchStartsAndStopsTheTimer();
    void countdownThenTornado();
    void tornadoWithoutLandingDropsNothing();
    void tornadoWhileDraggingDropsNothing();
    void ticksWaitWhileABoxIsOpen();
    void countdownFollowsTheMagnetAndSurvivesSwitchingOff();
    void saveWritesTheWorkedExample();
    void loadRestoresBoardKindAndPawns();
    void failedLoadLeavesTheGameUntouched();
    void cancelledDialogsDoNothing();
};

void MenuTornadoTest::menuItemsInOrder()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    // The opponent's submenu and its separator come first; the game's own
    // items follow in their order.
    QStringList top;
    for (QAction* action : w.PopupMenu1->actions()) {
        top << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(top, (QStringList{"Adversaire", "-", "Mode de jeu", "Aimanter en haut", "Aimanter à gauche", "Aimanter en bas",
                               "Aimanter à droite", "Recommencer", "Enregister la partie",
                               "Charger une partie", "Fermer"}));
    const QList<QAction*> modes = w.Modedejeu1->menu()->actions();
    QStringList sub;
    for (QAction* action : modes) {
        sub << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(sub, (QStringList{"4 pions alignés pour gagner", "4 pions alignés pour perdre",
                               "Ajouter pion bi aléatoirement", "Tornade", "Signaler si 3 pions sont alignés",
                               "-", "Son"}));
    QString marks;
    for (QAction* action : w.PopupMenu1->actions().mid(2) + modes) {
        marks += action->isChecked() ? 'X' : '.';
    }
    QCOMPARE(marks, QStringLiteral("...X.....X.....X")); // "Aimanter en bas", "pour gagner", "Son"
}

void MenuTornadoTest::modeItems()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.DropInColumn(2);
    w.Mode1->trigger();
    QVERIFY(!w.Mode1->isChecked());
    QVERIFY(w.Mode2->isChecked());
    QVERIFY(!f.game().Mode1);
    QCOMPARE(f.game().Board.Text(1, 5), "0");
    QCOMPARE(w.LbCountrouge->Caption(), QStringLiteral("21"));

    w.Mode1->trigger();
    QVERIFY(w.Mode1->isChecked());
    QVERIFY(!w.Mode2->isChecked());

    // "Pour perdre" selects the lose mode, also when chosen twice.
    w.Mode2->trigger();
    QVERIFY(!w.Mode1->isChecked() && w.Mode2->isChecked());
    w.Mode2->trigger();
    QVERIFY(!w.Mode1->isChecked() && w.Mode2->isChecked());
    QVERIFY(!f.game().Mode1);

    // Yellow was due when the first new game started, so yellow aligns four.
    for (const int col : {1, 1, 2, 2, 3, 3, 4}) {
        f.DropInColumn(col);
    }
    QCOMPARE(f.dialogs.announced, QStringList{QStringLiteral("Joueur 2 à perdu")});
}

void MenuTornadoTest::biOptionTwiceStartsTwoGames()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.Ajouterpionbi->trigger();
    QVERIFY(w.Ajouterpionbi->isChecked());
    QVERIFY(f.game().Ajouterpionbi);
    f.random.draws = {Game::kBiDraw};
    f.DropInColumn(3);
    QCOMPARE(f.game().CurrentKind, PawnKind::Bi);
    QCOMPARE(w.CurrentPion()->Kind, PawnKind::Bi);
    QCOMPARE(f.sound.Count("boing5.wav"), 1);

    w.Ajouterpionbi->trigger();
    QVERIFY(!w.Ajouterpionbi->isChecked());
    QCOMPARE(f.game().Board.Text(2, 5), "0");
    // A bi pawn in hand stays in hand, and no draw is made any more.
    QCOMPARE(w.CurrentPion()->Kind, PawnKind::Bi);
    const int calls = f.random.calls;
    f.DropInColumn(3);
    QCOMPARE(f.random.calls, calls);
    QCOMPARE(f.game().Board.Text(2, 5), "3");
}

void MenuTornadoTest::magnetItems()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QCOMPARE(MagnetState(w), QStringLiteral("..X. ..X."));
    f.DropInColumn(4);

    w.Aimantgauche1->trigger();
    QCOMPARE(MagnetState(w), QStringLiteral(".X.. .X.."));
    QCOMPARE(f.game().ActiveMagnet, Magnet::Gauche);
    QCOMPARE(f.game().Board.Text(3, 5), "0");
    QCOMPARE(w.LbCountrouge->Caption(), QStringLiteral("21"));
    QCOMPARE(w.LbCountJaune->Caption(), QStringLiteral("21"));

    // A drop now travels to the left edge in the pointer's row.
    f.MoveTo(300, WindowFixture::CellCentre(1, 2).y());
    QCOMPARE(QPoint(w.CurrentPion()->Col, w.CurrentPion()->Row), QPoint(8, 2));
    w.ImagePlateauClick();
    QCOMPARE(f.game().Board.Text(0, 1), "2");

    // The active magnet chosen again stays, and a new game starts.
    w.Aimantgauche1->trigger();
    QCOMPARE(MagnetState(w), QStringLiteral(".X.. .X.."));
    QCOMPARE(f.game().Board.Text(0, 1), "0");

    for (QAction* item : {w.Aimanthaut1, w.Aimantdroit1, w.Aimantbas1}) {
        item->trigger();
    }
    QCOMPARE(MagnetState(w), QStringLiteral("..X. ..X."));
}

void MenuTornadoTest::warningOptionKeepsTheGame()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.DropInColumn(1);
    f.DropInColumn(7);
    f.DropInColumn(2);
    w.Signal3pionsaligns->trigger();
    QVERIFY(f.game().Signal3pionsaligns);
    QCOMPARE(f.game().Board.Text(1, 5), "1");
    f.DropInColumn(7);
    f.DropInColumn(3);  // red 1 1 1 0 on the bottom row
    QCOMPARE(f.sound.Count("munderattk.wav"), 1);
    w.Signal3pionsaligns->trigger();
    QVERIFY(!f.game().Signal3pionsaligns);
}

void MenuTornadoTest::soundItemSilencesEveryCue()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.Son1->trigger();
    QVERIFY(!w.Son1->isChecked());
    f.DropInColumn(1);  // preview and drop
    w.Tornade1->trigger();
    Tick(w, 22);  // the tornado's own sound, and its forced drop
    QCOMPARE(f.game().Board.Text(0, 4), "2");
    QCOMPARE(f.sound.played, std::vector<std::string>{});

    w.Son1->trigger();
    f.DropInColumn(3);
    QCOMPARE(f.sound.Count("coin08.wav"), 1);
}

void MenuTornadoTest::restartKeepsKindAndPawnInHand()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.DropInColumn(5);
    const TPion* inHand = w.CurrentPion();
    const QPoint shownAt = inHand->Image->pos();
    w.Recommencer->trigger();
    QCOMPARE(w.CurrentPion(), inHand);
    QCOMPARE(inHand->Image->pos(), shownAt);
    QCOMPARE(f.game().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.game().Board.Text(4, 5), "0");
    QCOMPARE(w.LbCountrouge->Caption(), QStringLiteral("21"));
}

void MenuTornadoTest::tornadoSwitchStartsAndStopsTheTimer()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.Tornade1->trigger();
    QVERIFY(w.Tornade1->isChecked());
    QVERIFY(w.Timer1->isActive());
    w.Tornade1->trigger();
    QVERIFY(!w.Timer1->isActive());
}

void MenuTornadoTest::countdownThenTornado()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.MoveTo(WindowFixture::CellCentre(6, 3).x(), 300);
    Tick(w, 20);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 1"));
    Tick(w, 1);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 0"));
    QVERIFY(f.sound.Count("FX.WAV") == 0);

    f.random.draws = {1};  // gauche
    Tick(w, 1);
    QCOMPARE(f.sound.Count("FX.WAV"), 1);
    // The forced drop followed the former magnet: into column 6, bottom row.
    QCOMPARE(f.game().Board.Text(5, 5), "1");
    QCOMPARE(f.game().CurrentKind, PawnKind::Yellow);
    QCOMPARE(MagnetState(w), QStringLiteral(".X.. .X.."));
    QCOMPARE(CountdownState(w), QStringLiteral(".X.. 20"));
    QCOMPARE(w.Lbgauche->Caption(), QStringLiteral("20"));

    // The next tornado comes 21 ticks later.
    Tick(w, 20);
    QVERIFY(f.sound.Count("FX.WAV") == 1);
    Tick(w, 1);
    QCOMPARE(f.sound.Count("FX.WAV"), 2);
}

void MenuTornadoTest::tornadoWithoutLandingDropsNothing()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    Tick(w, 22);  // the pointer never came over the board: cell (0, 0)
    QCOMPARE(f.sound.Count("FX.WAV"), 1);
    QVERIFY(f.sound.Count("coin08.wav") == 0);
    QCOMPARE(f.game().CurrentKind, PawnKind::Red);
    QVERIFY(w.CurrentPion()->Image->isHidden());
}

void MenuTornadoTest::tornadoWhileDraggingDropsNothing()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.MoveTo(300, 300);
    w.FormMouseMove(Qt::LeftButton, Qt::NoModifier, 310, 300);
    Tick(w, 22);
    QCOMPARE(f.sound.Count("FX.WAV"), 1);
    QCOMPARE(f.game().LbCountrouge, "21");
}

void MenuTornadoTest::ticksWaitWhileABoxIsOpen()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    Tick(w, 21);  // the countdown shows 0: the next tick would be a tornado
    f.dialogs.whileAnnouncing = [&] { Tick(w, 3); };
    for (const int col : {1, 1, 2, 2, 3, 3, 4}) {
        f.DropInColumn(col);
    }
    QCOMPARE(f.dialogs.announced.size(), 1);
    QVERIFY(f.sound.Count("FX.WAV") == 0);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 0"));
    // Once the box is closed the countdown goes on.
    Tick(w, 1);
    QCOMPARE(f.sound.Count("FX.WAV"), 1);
}

void MenuTornadoTest::countdownFollowsTheMagnetAndSurvivesSwitchingOff()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.Tornade1->trigger();
    Tick(w, 14);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 7"));
    w.Tornade1->trigger();  // off: the 7 stays on show, even beside a former magnet
    w.Aimanthaut1->trigger();
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 7"));
    w.Tornade1->trigger();
    Tick(w, 1);
    QCOMPARE(CountdownState(w), QStringLiteral("X... 6"));
    QCOMPARE(w.Lbbas->Caption(), QStringLiteral("6"));
}

void MenuTornadoTest::saveWritesTheWorkedExample()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QTemporaryDir dir;
    w.Recommencer->trigger();
    for (const int col : {4, 4, 5}) {
        f.DropInColumn(col);
    }
    f.dialogs.saveName = dir.filePath("partie.txt");
    w.Enregisterlapartie1->trigger();
    QFile saved(f.dialogs.saveName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), WorkedExample());
    QVERIFY(f.errors.isEmpty());

    // Before any restart the untouched cells are empty lines: 96 bytes.
    WindowFixture fresh;
    for (const int col : {4, 4, 5}) {
        fresh.DropInColumn(col);
    }
    fresh.dialogs.saveName = dir.filePath("neuve.txt");
    fresh.window->Enregisterlapartie1->trigger();
    QCOMPARE(QFileInfo(fresh.dialogs.saveName).size(), 96);

    // Loaded back, the empty lines stay never-written cells, with no pawn.
    f.dialogs.openName = fresh.dialogs.saveName;
    w.Chargerunepartie1->trigger();
    QCOMPARE(f.game().Board.Text(0, 0), std::string());
    QVERIFY(f.game().Board.Pawn(0, 0) == nullptr);
    QCOMPARE(f.game().Board.Text(3, 4), "2");
    QCOMPARE(w.findChildren<PictureControl*>().size(), 5 + 3 + 1);
}

void MenuTornadoTest::loadRestoresBoardKindAndPawns()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QTemporaryDir dir;
    const QString path = dir.filePath("partie.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(WorkedExample());
    file.close();

    f.DropInColumn(1);
    f.dialogs.openName = path;
    w.Chargerunepartie1->trigger();

    QVERIFY(f.errors.isEmpty());
    QCOMPARE(f.game().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.game().Board.Text(0, 5), "0");
    QCOMPARE(f.game().Board.Text(3, 4), "2");
    QCOMPARE(f.game().Board.Text(4, 5), "1");
    auto* red = dynamic_cast<TPion*>(f.game().Board.Pawn(4, 5));
    QVERIFY(red != nullptr);
    QCOMPARE(red->Kind, PawnKind::Red);
    QCOMPARE(red->Image->pos(), QPoint(Grid::PixelOf(5), Grid::PixelOf(6)));
    QVERIFY(!red->Image->isHidden());
    auto* empty = dynamic_cast<TPion*>(f.game().Board.Pawn(0, 0));
    QVERIFY(empty != nullptr);
    QCOMPARE(empty->Kind, 0);
    QCOMPARE(w.CurrentPion()->Kind, PawnKind::Yellow);
    QVERIFY(w.CurrentPion()->Image->isHidden());
    QCOMPARE(w.LbCountrouge->Caption(), QStringLiteral("21"));
    QCOMPARE(w.LbCountJaune->Caption(), QStringLiteral("21"));
    // Board, magnets, 42 pawns on the cells and the one in hand.
    QCOMPARE(w.findChildren<PictureControl*>().size(), 5 + 42 + 1);

    // The loaded game plays on: yellow drops into column 4 above its pawn.
    f.DropInColumn(4);
    QCOMPARE(f.game().Board.Text(3, 3), "2");
}

void MenuTornadoTest::failedLoadLeavesTheGameUntouched()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QTemporaryDir dir;
    f.DropInColumn(2);
    f.DropInColumn(3);
    f.DropInColumn(2);
    const TPion* inHand = w.CurrentPion();

    const QString cut = dir.filePath("coupe.txt");
    QFile file(cut);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(WorkedExample().left(60));
    file.close();

    for (const QString& name : {dir.filePath("absent.txt"), cut}) {
        f.dialogs.openName = name;
        w.Chargerunepartie1->trigger();
    }
    QCOMPARE(f.errors, (QStringList{"Fichier introuvable.", "Lecture au-delà de la fin de fichier."}));
    QCOMPARE(w.CurrentPion(), inHand);
    QCOMPARE(f.game().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.game().Board.Text(1, 5), "1");
    QCOMPARE(f.game().Board.Text(1, 4), "1");
    QCOMPARE(f.game().Board.Text(2, 5), "2");
    QCOMPARE(w.LbCountrouge->Caption(), QStringLiteral("19"));
    QCOMPARE(w.LbCountJaune->Caption(), QStringLiteral("20"));
}

void MenuTornadoTest::cancelledDialogsDoNothing()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.DropInColumn(2);
    w.Enregisterlapartie1->trigger();
    w.Chargerunepartie1->trigger();
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(f.game().Board.Text(1, 5), "1");
    QCOMPARE(w.LbCountrouge->Caption(), QStringLiteral("20"));
}

QTEST_MAIN(MenuTornadoTest)
#include "MenuTornadoTest.moc"
