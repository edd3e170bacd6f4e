#define QTEST_QPA_MOUSE_HANDLING
#include "WindowFixture.h"
#include "pawns/PictureControl.h"
#include "window/CaptionLabel.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QtTest>

namespace {

constexpr Magnet kMagnets[] = {Magnet::Haut, Magnet::Gauche, Magnet::Bas, Magnet::Droit};

// Marks of the four magnet items and which magnet pictures show, haut first.
QString MagnetState(const WindowFixture& f)
{
    QString state;
    for (const Magnet magnet : kMagnets) {
        state += f.Item(WindowFixture::MagnetItemText(magnet))->isChecked() ? 'X' : '.';
    }
    state += ' ';
    for (const Magnet magnet : kMagnets) {
        state += f.window->MagnetPicture(magnet).isHidden() ? '.' : 'X';
    }
    return state;
}

// Which countdown label shows, haut first, and the caption they all hold.
QString CountdownState(const TFrmTalvor4& w)
{
    QString state;
    QStringList captions;
    for (const Magnet magnet : kMagnets) {
        state += w.CountdownLabel(magnet).isHidden() ? '.' : 'X';
        captions << w.CountdownLabel(magnet).Caption();
    }
    captions.removeDuplicates();
    return state + ' ' + captions.join('/');
}

const QString kWin = QStringLiteral("4 pions alignés pour gagner");
const QString kLose = QStringLiteral("4 pions alignés pour perdre");
const QString kBi = QStringLiteral("Ajouter pion bi aléatoirement");
const QString kTornado = QStringLiteral("Tornade");
const QString kWarning = QStringLiteral("Signaler si 3 pions sont alignés");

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
    void timerRunsTheCountdownToATornado();
    void countdownThenTornado();
    void tornadoWithoutLandingDropsNothing();
    void tornadoWhileDraggingDropsNothing();
    void ticksWaitWhileABoxIsOpen();
    void countdownFollowsTheMagnetAndSurvivesSwitchingOff();
    void tickDuringTheTornadosPendingEventsTurnsItsDrop();
    void commandDuringAStrikeWaitsForItsDrop();
};

void MenuTornadoTest::menuItemsInOrder()
{
    WindowFixture f;
    const QMenu* menu = f.window->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(menu != nullptr);
    // Undo, the opponent's and the help submenus and their separator come
    // first; the game's own items follow in their order.
    QStringList top;
    for (QAction* action : menu->actions()) {
        top << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(top, (QStringList{"Annuler le coup", "Adversaire", "Aide", "Statistiques…", "-", "Mode de jeu",
                               "Aimanter en haut", "Aimanter à gauche", "Aimanter en bas", "Aimanter à droite",
                               "Recommencer", "Enregister la partie", "Charger une partie", "Fermer"}));
    const QList<QAction*> modes = f.Item(QStringLiteral("Mode de jeu"))->menu()->actions();
    QStringList sub;
    for (QAction* action : modes) {
        sub << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(sub, (QStringList{"4 pions alignés pour gagner", "4 pions alignés pour perdre",
                               "Ajouter pion bi aléatoirement", "Tornade", "Signaler si 3 pions sont alignés",
                               "-", "Son"}));
    QString marks;
    for (QAction* action : menu->actions().mid(5) + modes) {
        marks += action->isChecked() ? 'X' : '.';
    }
    QCOMPARE(marks, QStringLiteral("...X.....X.....X"));  // "Aimanter en bas", "pour gagner", "Son"
}

void MenuTornadoTest::modeItems()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.DropInColumn(2);
    f.Item(kWin)->trigger();
    QVERIFY(!f.Item(kWin)->isChecked());
    QVERIFY(f.Item(kLose)->isChecked());
    QVERIFY(!f.state().Mode1);
    QCOMPARE(f.state().Board.Text(1, 5), "0");
    QCOMPARE(w.RedCounter().Caption(), QStringLiteral("21"));

    f.Item(kWin)->trigger();
    QVERIFY(f.Item(kWin)->isChecked());
    QVERIFY(!f.Item(kLose)->isChecked());

    // "Pour perdre" selects the lose mode, also when chosen twice.
    f.Item(kLose)->trigger();
    QVERIFY(!f.Item(kWin)->isChecked() && f.Item(kLose)->isChecked());
    f.Item(kLose)->trigger();
    QVERIFY(!f.Item(kWin)->isChecked() && f.Item(kLose)->isChecked());
    QVERIFY(!f.state().Mode1);

    // Yellow was due when the first new game started, so yellow aligns four.
    for (const int col : {1, 1, 2, 2, 3, 3, 4}) {
        f.DropInColumn(col);
    }
    QCOMPARE(f.messages.announced, QStringList{QStringLiteral("Joueur 2 à perdu")});
}

void MenuTornadoTest::biOptionTwiceStartsTwoGames()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.Item(kBi)->trigger();
    QVERIFY(f.Item(kBi)->isChecked());
    QVERIFY(f.state().Ajouterpionbi);
    f.random.draws = {Game::kBiDraw};
    f.DropInColumn(3);
    QCOMPARE(f.state().CurrentKind, PawnKind::Bi);
    QCOMPARE(w.PawnInHand()->Kind, PawnKind::Bi);
    QCOMPARE(f.sound.Count("boing5.wav"), 1);

    f.Item(kBi)->trigger();
    QVERIFY(!f.Item(kBi)->isChecked());
    QCOMPARE(f.state().Board.Text(2, 5), "0");
    // A bi pawn in hand stays in hand, and no draw is made any more.
    QCOMPARE(w.PawnInHand()->Kind, PawnKind::Bi);
    const int calls = f.random.calls;
    f.DropInColumn(3);
    QCOMPARE(f.random.calls, calls);
    QCOMPARE(f.state().Board.Text(2, 5), "3");
}

void MenuTornadoTest::magnetItems()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QCOMPARE(MagnetState(f), QStringLiteral("..X. ..X."));
    f.DropInColumn(4);

    f.ChooseMagnet(Magnet::Gauche);
    QCOMPARE(MagnetState(f), QStringLiteral(".X.. .X.."));
    QCOMPARE(f.state().ActiveMagnet, Magnet::Gauche);
    QCOMPARE(f.state().Board.Text(3, 5), "0");
    QCOMPARE(w.RedCounter().Caption(), QStringLiteral("21"));
    QCOMPARE(w.YellowCounter().Caption(), QStringLiteral("21"));

    // A drop now travels to the left edge in the pointer's row.
    f.MoveTo(300, WindowFixture::CellCentre(1, 2).y());
    QCOMPARE(QPoint(w.PawnInHand()->Col, w.PawnInHand()->Row), QPoint(8, 2));
    w.ImagePlateauClick();
    QCOMPARE(f.state().Board.Text(0, 1), "2");

    // The active magnet chosen again stays, and a new game starts.
    f.ChooseMagnet(Magnet::Gauche);
    QCOMPARE(MagnetState(f), QStringLiteral(".X.. .X.."));
    QCOMPARE(f.state().Board.Text(0, 1), "0");

    for (const Magnet magnet : {Magnet::Haut, Magnet::Droit, Magnet::Bas}) {
        f.ChooseMagnet(magnet);
    }
    QCOMPARE(MagnetState(f), QStringLiteral("..X. ..X."));
}

void MenuTornadoTest::warningOptionKeepsTheGame()
{
    WindowFixture f;
    f.DropInColumn(1);
    f.DropInColumn(7);
    f.DropInColumn(2);
    f.Item(kWarning)->trigger();
    QVERIFY(f.state().Signal3pionsaligns);
    QCOMPARE(f.state().Board.Text(1, 5), "1");
    f.DropInColumn(7);
    f.DropInColumn(3);  // red 1 1 1 0 on the bottom row
    QCOMPARE(f.sound.Count("munderattk.wav"), 1);
    f.Item(kWarning)->trigger();
    QVERIFY(!f.state().Signal3pionsaligns);
}

void MenuTornadoTest::soundItemSilencesEveryCue()
{
    WindowFixture f;
    f.Choose(QStringLiteral("Son"));
    QVERIFY(!f.Item(QStringLiteral("Son"))->isChecked());
    f.DropInColumn(1);  // preview and drop
    f.Choose(QStringLiteral("Tornade"));
    f.Tick(22);  // the tornado's own sound, and its forced drop
    QCOMPARE(f.state().Board.Text(0, 4), "2");
    QCOMPARE(f.sound.played, std::vector<std::string>{});

    f.Choose(QStringLiteral("Son"));
    f.DropInColumn(3);
    QCOMPARE(f.sound.Count("coin08.wav"), 1);
}

void MenuTornadoTest::restartKeepsKindAndPawnInHand()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.DropInColumn(5);
    const TPion* inHand = w.PawnInHand();
    const QPoint shownAt = inHand->Image->pos();
    f.Choose(QStringLiteral("Recommencer"));
    QCOMPARE(w.PawnInHand(), inHand);
    QCOMPARE(inHand->Image->pos(), shownAt);
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.state().Board.Text(4, 5), "0");
    QCOMPARE(w.RedCounter().Caption(), QStringLiteral("21"));
}

void MenuTornadoTest::tornadoSwitchStartsAndStopsTheTimer()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.Item(kTornado)->trigger();
    QVERIFY(f.Item(kTornado)->isChecked());
    QVERIFY(w.TornadoTimer().isActive());
    f.Item(kTornado)->trigger();
    QVERIFY(!w.TornadoTimer().isActive());
}

void MenuTornadoTest::timerRunsTheCountdownToATornado()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.SetTornadoInterval(std::chrono::milliseconds(1));
    f.MoveTo(WindowFixture::CellCentre(6, 3).x(), 300);
    f.random.draws = {2};  // bas
    f.Choose(kTornado);
    // 21 ticks of the timer count down from 20 to 0, the next is the tornado.
    QTRY_COMPARE_WITH_TIMEOUT(f.sound.Count("FX.WAV"), 1, 30000);
    QCOMPARE(f.state().Board.Text(5, 5), "1");
    f.Choose(kTornado);
    QVERIFY(!w.TornadoTimer().isActive());
}

void MenuTornadoTest::countdownThenTornado()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.Choose(kTornado);
    f.MoveTo(WindowFixture::CellCentre(6, 3).x(), 300);
    f.Tick(20);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 1"));
    f.Tick(1);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 0"));
    QVERIFY(f.sound.Count("FX.WAV") == 0);

    f.random.draws = {1};  // gauche
    f.Tick(1);
    QCOMPARE(f.sound.Count("FX.WAV"), 1);
    // The forced drop followed the former magnet: into column 6, bottom row.
    QCOMPARE(f.state().Board.Text(5, 5), "1");
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
    QCOMPARE(MagnetState(f), QStringLiteral(".X.. .X.."));
    QCOMPARE(CountdownState(w), QStringLiteral(".X.. 20"));
    QCOMPARE(w.CountdownLabel(Magnet::Gauche).Caption(), QStringLiteral("20"));

    // The next tornado comes 21 ticks later.
    f.Tick(20);
    QVERIFY(f.sound.Count("FX.WAV") == 1);
    f.Tick(1);
    QCOMPARE(f.sound.Count("FX.WAV"), 2);
}

void MenuTornadoTest::tornadoWithoutLandingDropsNothing()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.Choose(kTornado);
    f.Tick(22);  // the pointer never came over the board: cell (0, 0)
    QCOMPARE(f.sound.Count("FX.WAV"), 1);
    QVERIFY(f.sound.Count("coin08.wav") == 0);
    QCOMPARE(f.state().CurrentKind, PawnKind::Red);
    QVERIFY(w.PawnInHand()->Image->isHidden());
}

void MenuTornadoTest::tornadoWhileDraggingDropsNothing()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.Choose(kTornado);
    f.MoveTo(300, 300);
    w.FormMouseMove(Qt::LeftButton, Qt::NoModifier, 310, 300);
    f.Tick(22);
    QCOMPARE(f.sound.Count("FX.WAV"), 1);
    QCOMPARE(f.state().LbCountrouge, 21);
}

void MenuTornadoTest::ticksWaitWhileABoxIsOpen()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.Choose(kTornado);
    f.Tick(21);  // the countdown shows 0: the next tick would be a tornado
    f.messages.whileAnnouncing = [&] { f.Tick(3); };
    for (const int col : {1, 1, 2, 2, 3, 3, 4}) {
        f.DropInColumn(col);
    }
    QCOMPARE(f.messages.announced.size(), 1);
    QVERIFY(f.sound.Count("FX.WAV") == 0);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 0"));
    // Once the box is closed the countdown goes on.
    f.Tick(1);
    QCOMPARE(f.sound.Count("FX.WAV"), 1);
}

void MenuTornadoTest::countdownFollowsTheMagnetAndSurvivesSwitchingOff()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.Item(kTornado)->trigger();
    f.Tick(14);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 7"));
    f.Item(kTornado)->trigger();  // off: the 7 stays on show, even beside a former magnet
    f.ChooseMagnet(Magnet::Haut);
    QCOMPARE(CountdownState(w), QStringLiteral("..X. 7"));
    f.Item(kTornado)->trigger();
    f.Tick(1);
    QCOMPARE(CountdownState(w), QStringLiteral("X... 6"));
    QCOMPARE(w.CountdownLabel(Magnet::Bas).Caption(), QStringLiteral("6"));
}

// The tornado runs pending events between showing the new magnet and its
// forced drop. A tick among them makes the new magnet the active one, so the
// drop follows it; the countdown has counted that tick too.
void MenuTornadoTest::tickDuringTheTornadosPendingEventsTurnsItsDrop()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.Choose(kTornado);
    f.MoveTo(WindowFixture::CellCentre(6, 3).x(), WindowFixture::CellCentre(6, 3).y());
    f.Tick(21);
    f.random.draws = {1};  // gauche
    QMetaObject::invokeMethod(
        &w, [&w] { w.Timer1Timer(); }, Qt::QueuedConnection);
    f.Tick(1);

    QCOMPARE(f.sound.Count("FX.WAV"), 1);
    // Pushed toward the left magnet along the pointer's row 3, not down column 6.
    QCOMPARE(f.state().Board.Text(0, 2), "1");
    QCOMPARE(f.state().Board.Text(5, 5), "");
    QCOMPARE(f.state().ActiveMagnet, Magnet::Gauche);
    QCOMPARE(MagnetState(f), QStringLiteral(".X.. .X.."));
    QCOMPARE(CountdownState(w), QStringLiteral(".X.. 19"));
}

// A command chosen while the tornado's sound plays runs once its drop is over:
// the new game does not begin with the strike's pawn on its board.
void MenuTornadoTest::commandDuringAStrikeWaitsForItsDrop()
{
    WindowFixture f;
    f.Choose(kTornado);
    f.MoveTo(WindowFixture::CellCentre(6, 3).x(), 300);
    f.Tick(21);
    QMetaObject::invokeMethod(f.Item(QStringLiteral("Recommencer")), &QAction::trigger, Qt::QueuedConnection);
    f.Tick(1);

    QCOMPARE(f.sound.Count("coin08.wav"), 1);
    QTRY_COMPARE(f.state().Board.Text(5, 5), "0");
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
    QCOMPARE(f.window->RedCounter().Caption(), QStringLiteral("21"));
}

QTEST_MAIN(MenuTornadoTest)
#include "MenuTornadoTest.moc"
