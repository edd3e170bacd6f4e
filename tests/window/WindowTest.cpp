#define QTEST_QPA_MOUSE_HANDLING
#include "WindowFixture.h"
#include "pawns/PictureControl.h"
#include "window/CaptionLabel.h"

#include <QAction>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <map>

Q_DECLARE_METATYPE(Magnet)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsANewGame();
    void previewPlace_data();
    void previewPlace();
    void cueOnEveryChangeOfCell();
    void firstMoveAtCellZeroIsSilent();
    void dragMovesTheWindowAndSwallowsTheClick();
    void modifierOrOtherButtonIsNotADrag();
    void clickOnPawnPlaysLikeTheBoard();
    void doubleClickPlaysOneMove_data();
    void doubleClickPlaysOneMove();
    void secondClickWithoutMoveDropsTheHiddenPawn();
    void clickWithoutLandingChangesNothing();
    void winningMoveOpensTheNextGameWithTheNewPawn();
    void maskFollowsWhatIsDrawn();
    void countdownLabelCutsAHoleInItsMagnet();
    void counterIsNeverShownAheadOfItsMask();
    void shrinkingLabelUncoversWhatIsBelow_data();
    void shrinkingLabelUncoversWhatIsBelow();
};

namespace {

// What the window has put on the screen so far (its last flushed paint).
QImage OnScreen(TFrmTalvor4& w)
{
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window pixels inside its mask that show the colour key.
QRegion KeyShown(TFrmTalvor4& w)
{
    const QImage shown = OnScreen(w);
    QRegion keyed;
    for (const QRect& rect : w.mask()) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (shown.pixel(x, y) == KeyedWidget::kColourKey) {
                    keyed += QRect(x, y, 1, 1);
                }
            }
        }
    }
    return keyed;
}

void ShowWindow(TFrmTalvor4& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
}

}  // namespace

void WindowTest::startsAsANewGame()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(w.size(), QSize(764, 693));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.ImagePlateau->geometry(), QRect(134, 134, 496, 425));
    QVERIFY(!w.aimantbas->isHidden());
    for (PictureControl* hidden : {w.aimanthaut, w.aimantgauche, w.aimantdroit}) {
        QVERIFY(hidden->isHidden());
        QVERIFY(!hidden->Picture().isNull());
    }
    QCOMPARE(w.LbCountrouge->Caption(), QStringLiteral("21"));
    QCOMPARE(w.LbCountJaune->Caption(), QStringLiteral("21"));
    QCOMPARE(w.LbCountrouge->pos(), QPoint(92, 96));
    QCOMPARE(w.LbCountJaune->pos(), QPoint(630, 96));
    for (CaptionLabel* countdown : {w.Lbhaut, w.Lbgauche, w.Lbbas, w.Lbdroit}) {
        QVERIFY(countdown->isHidden());
        QCOMPARE(countdown->Caption(), QStringLiteral("21"));
    }
    QCOMPARE(f.game().CurrentKind, PawnKind::Red);
    QVERIFY(w.CurrentPion() != nullptr);
    QCOMPARE(w.CurrentPion()->Kind, PawnKind::Red);
    QVERIFY(w.CurrentPion()->Image->isHidden());
    QCOMPARE(f.game().Board.Text(3, 3), std::string());
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(w.Timer1->interval(), 1000);
}

void WindowTest::previewPlace_data()
{
    QTest::addColumn<Magnet>("magnet");
    QTest::addColumn<QPoint>("pointer");  // board-picture pixels
    QTest::addColumn<QPoint>("cell");

    QTest::newRow("bas") << Magnet::Bas << QPoint(100, 200) << QPoint(2, 0);
    QTest::newRow("haut") << Magnet::Haut << QPoint(100, 200) << QPoint(2, 7);
    QTest::newRow("gauche") << Magnet::Gauche << QPoint(100, 200) << QPoint(8, 3);
    QTest::newRow("droit") << Magnet::Droit << QPoint(100, 200) << QPoint(0, 3);
    QTest::newRow("bas right of board") << Magnet::Bas << QPoint(570, 10) << QPoint(9, 0);
    QTest::newRow("droit below board") << Magnet::Droit << QPoint(10, 430) << QPoint(0, 7);
}

void WindowTest::previewPlace()
{
    QFETCH(Magnet, magnet);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, cell);
    WindowFixture f;
    f.game().ActiveMagnet = magnet;
    f.window->ImagePlateauMouseMove(Qt::NoButton, Qt::NoModifier, pointer.x(), pointer.y());
    const TPion& pawn = *f.window->CurrentPion();
    QCOMPARE(QPoint(pawn.Col, pawn.Row), cell);
    QCOMPARE(pawn.Image->pos(), QPoint(Grid::PixelOf(cell.x()), Grid::PixelOf(cell.y())));
    QVERIFY(!pawn.Image->isHidden());
    QCOMPARE(QPoint(f.window->Pointer().LastMouseX, f.window->Pointer().LastMouseY), pointer);
}

void WindowTest::cueOnEveryChangeOfCell()
{
    WindowFixture f;
    const int y = 300;
    for (const int x : {150, 160, 200, 205, 230, 300, 100}) {
        f.MoveTo(x, y);
    }
    // Window x 150..205 are column 1, 230 column 2, 300 column 3, 100 column 0.
    QCOMPARE(f.sound.played, (std::vector<std::string>{"bottle.wav", "bottle.wav", "bottle.wav", "bottle.wav"}));

    f.game().ActiveMagnet = Magnet::Droit;
    f.sound.played.clear();
    for (const int row : {150, 190, 240, 250}) {
        f.MoveTo(300, row);
    }
    QCOMPARE(f.sound.Count("bottle.wav"), 2);
}

void WindowTest::firstMoveAtCellZeroIsSilent()
{
    WindowFixture f;
    f.MoveTo(100, 300);  // column 0: the preview cell is (0, 0), where the new pawn is
    QVERIFY(f.sound.played.empty());
    QVERIFY(!f.window->CurrentPion()->Image->isHidden());
}

void WindowTest::dragMovesTheWindowAndSwallowsTheClick()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.MoveTo(300, 300);
    const QPoint start = w.pos();
    const QPoint pawnAt = w.CurrentPion()->Image->pos();
    w.FormMouseMove(Qt::LeftButton, Qt::NoModifier, 310, 305);
    w.FormMouseMove(Qt::LeftButton, Qt::NoModifier, 330, 280);
    QCOMPARE(w.pos(), start + QPoint(10, 5) + QPoint(30, -20));
    QVERIFY(w.Pointer().Dragging);
    QCOMPARE(QPoint(w.Pointer().LastMouseX, w.Pointer().LastMouseY), QPoint(300 - 134, 300 - 134));
    QCOMPARE(w.CurrentPion()->Image->pos(), pawnAt);

    // The release's click, and any click before the next plain move, drop nothing.
    w.ImagePlateauClick();
    w.ImagePlateauClick();
    QCOMPARE(f.game().LbCountrouge, "21");
    QVERIFY(f.sound.Count("coin08.wav") == 0);

    f.MoveTo(300, 300);
    QVERIFY(!w.Pointer().Dragging);
    w.ImagePlateauClick();
    QCOMPARE(f.game().LbCountrouge, "20");
}

void WindowTest::modifierOrOtherButtonIsNotADrag()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    const QPoint start = w.pos();
    const std::pair<Qt::MouseButtons, Qt::KeyboardModifiers> notDrags[] = {
        {Qt::LeftButton, Qt::ShiftModifier},
        {Qt::LeftButton, Qt::ControlModifier},
        {Qt::LeftButton, Qt::AltModifier},
        {Qt::LeftButton | Qt::RightButton, Qt::NoModifier},
        {Qt::RightButton, Qt::NoModifier},
    };
    int x = 200;
    for (const auto& [buttons, modifiers] : notDrags) {
        x += 70;
        w.FormMouseMove(buttons, modifiers, x, 300);
        QVERIFY(!w.Pointer().Dragging);
        QCOMPARE(w.Pointer().LastMouseX, x - 134);
    }
    QCOMPARE(w.pos(), start);
}

void WindowTest::clickOnPawnPlaysLikeTheBoard()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseMove(&w, WindowFixture::CellCentre(4, 3));
    QWidget* pawnPicture = w.CurrentPion()->Image.get();
    QVERIFY(!pawnPicture->isHidden());
    QCOMPARE(pawnPicture->pos(), QPoint(Grid::PixelOf(4), Grid::PixelOf(0)));

    QTest::mouseClick(pawnPicture, Qt::LeftButton, {}, QPoint(35, 35));
    QCOMPARE(f.game().Board.Text(3, 5), "1");
    QCOMPARE(f.game().LbCountrouge, "20");

    // The board picture and the window's own surface drop too.
    QTest::mouseMove(&w, WindowFixture::CellCentre(5, 3));
    QTest::mouseClick(&w, Qt::LeftButton, {}, WindowFixture::CellCentre(5, 3));
    QCOMPARE(f.game().Board.Text(4, 5), "2");
}

void WindowTest::doubleClickPlaysOneMove_data()
{
    QTest::addColumn<bool>("onPawn");  // else on the board
    QTest::newRow("board") << false;
    QTest::newRow("pawn in hand") << true;
}

void WindowTest::doubleClickPlaysOneMove()
{
    QFETCH(bool, onPawn);
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint board = WindowFixture::CellCentre(4, 3);
    f.MoveTo(board.x(), board.y());
    const QPoint target = onPawn ? w.CurrentPion()->Image->geometry().center() : board;

    QTest::mouseDClick(&w, Qt::LeftButton, {}, target);
    QCOMPARE(f.game().Board.Text(3, 5), "1");
    QCOMPARE(f.game().Board.Text(3, 4), std::string());
    QCOMPARE(f.game().CurrentKind, PawnKind::Yellow);

    // Two clicks further apart than a double click are two moves.
    QTest::mouseClick(&w, Qt::LeftButton, {}, board);
    QTest::mouseClick(&w, Qt::LeftButton, {}, board);
    QCOMPARE(f.game().Board.Text(3, 4), "2");
    QCOMPARE(f.game().Board.Text(3, 3), "1");
}

void WindowTest::secondClickWithoutMoveDropsTheHiddenPawn()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.MoveTo(WindowFixture::CellCentre(2, 3).x(), 300);
    w.ImagePlateauClick();
    QVERIFY(w.CurrentPion()->Image->isHidden());
    w.ImagePlateauClick();
    QCOMPARE(f.game().Board.Text(1, 5), "1");
    QCOMPARE(f.game().Board.Text(1, 4), "2");
    auto* landed = dynamic_cast<TPion*>(f.game().Board.Pawn(1, 4));
    QVERIFY(landed != nullptr);
    QVERIFY(!landed->Image->isHidden());
    QCOMPARE(landed->Image->pos(), QPoint(Grid::PixelOf(2), Grid::PixelOf(5)));
    QCOMPARE(f.sound.Count("coin08.wav"), 2);
}

void WindowTest::clickWithoutLandingChangesNothing()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.MoveTo(100, 300);  // column 0, off the board
    w.ImagePlateauClick();
    w.ImagePlateauClick();  // never moved at all would be (0, 0) too
    QVERIFY(f.sound.Count("coin08.wav") == 0);
    QCOMPARE(f.game().LbCountrouge, "21");
    QCOMPARE(f.game().CurrentKind, PawnKind::Red);
}

void WindowTest::winningMoveOpensTheNextGameWithTheNewPawn()
{
    WindowFixture f;
    for (const int col : {1, 1, 2, 2, 3, 3, 4}) {
        f.DropInColumn(col);
    }
    QCOMPARE(f.dialogs.announced, QStringList{QStringLiteral("Joueur 1 à gagné")});
    QCOMPARE(f.sound.Count("Applaus.wav"), 1);
    QCOMPARE(f.window->LbCountrouge->Caption(), QStringLiteral("21"));
    QCOMPARE(f.window->LbCountJaune->Caption(), QStringLiteral("21"));
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            QCOMPARE(f.game().Board.Text(col, row), "0");
            QVERIFY(f.game().Board.Pawn(col, row) == nullptr);
        }
    }
    // Board, four magnets and the yellow pawn in hand are all that is left.
    QCOMPARE(f.window->findChildren<PictureControl*>().size(), 6);
    QCOMPARE(f.window->CurrentPion()->Kind, PawnKind::Yellow);
    QCOMPARE(f.game().CurrentKind, PawnKind::Yellow);
}

void WindowTest::maskFollowsWhatIsDrawn()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.show();
    w.RefreshMask();
    const QRegion before = w.mask();
    QVERIFY(!before.contains(QPoint(20, 20)));              // background
    QVERIFY(before.contains(QPoint(134 + 248, 134 + 200)));  // the board
    QVERIFY(!before.contains(QPoint(Grid::PixelOf(3) + WindowFixture::kDiscCentre, Grid::PixelOf(0) + WindowFixture::kDiscCentre)));

    f.MoveTo(WindowFixture::CellCentre(3, 3).x(), 300);
    w.RefreshMask();
    QVERIFY(w.mask().contains(QPoint(Grid::PixelOf(3) + WindowFixture::kDiscCentre, Grid::PixelOf(0) + WindowFixture::kDiscCentre)));
    // The square's empty corner over the background stays see-through.
    QVERIFY(!w.mask().contains(QPoint(Grid::PixelOf(3) + 100, Grid::PixelOf(0) + 2)));

    // Counters: digits shown, the box around them see-through.
    const QRect counter = w.LbCountrouge->geometry();
    QVERIFY(!w.mask().intersected(counter).isEmpty());
    QVERIFY(w.mask().intersected(counter) != QRegion(counter));

    // A mask change is applied by the event loop on its own too.
    w.Lbhaut->setVisible(true);
    QCoreApplication::processEvents();
    QVERIFY(!w.mask().intersected(w.Lbhaut->geometry()).isEmpty());
}

void WindowTest::countdownLabelCutsAHoleInItsMagnet()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.show();
    w.RefreshMask();
    const QRect box = w.Lbbas->geometry();
    const QRegion magnetPart = w.mask().intersected(box);
    w.Lbbas->setVisible(true);
    w.RefreshMask();
    const QRegion withLabel = w.mask().intersected(box);
    // The label's box replaces the magnet there: only its lime digits show.
    QVERIFY(withLabel != magnetPart);
    QVERIFY(!withLabel.isEmpty());
    QVERIFY(withLabel != QRegion(box));
}

void WindowTest::counterIsNeverShownAheadOfItsMask()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    ShowWindow(w);
    QVERIFY(KeyShown(w).isEmpty());
    // "20" leaves magenta where the "1" of "21" was; a paint of the window that
    // comes before the event loop (a drop step, an exposure) must bring the
    // mask with it.
    w.LbCountJaune->SetCaption(QStringLiteral("20"));
    w.repaint(w.LbCountJaune->geometry());
    QCOMPARE(KeyShown(w), QRegion());
}

void WindowTest::shrinkingLabelUncoversWhatIsBelow_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("countdown droit") << "Lbdroit" << "10" << "9";
    QTest::newRow("countdown haut") << "Lbhaut" << "10" << "9";
    QTest::newRow("countdown gauche") << "Lbgauche" << "10" << "9";
    QTest::newRow("countdown bas") << "Lbbas" << "10" << "9";
    QTest::newRow("red supply") << "LbCountrouge" << "10" << "9";
    QTest::newRow("yellow supply") << "LbCountJaune" << "10" << "9";
    QTest::newRow("yellow below zero") << "LbCountJaune" << "-1" << "-2";
}

void WindowTest::shrinkingLabelUncoversWhatIsBelow()
{
    QFETCH(QString, label);
    QFETCH(QString, before);
    QFETCH(QString, after);
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    const std::map<QString, std::pair<CaptionLabel*, PictureControl*>> labels = {
        {"Lbdroit", {w.Lbdroit, w.aimantdroit}},         {"Lbhaut", {w.Lbhaut, w.aimanthaut}},
        {"Lbgauche", {w.Lbgauche, w.aimantgauche}},      {"Lbbas", {w.Lbbas, w.aimantbas}},
        {"LbCountrouge", {w.LbCountrouge, nullptr}},     {"LbCountJaune", {w.LbCountJaune, nullptr}},
    };
    const auto [caption, magnet] = labels.at(label);
    if (magnet != nullptr) {
        for (PictureControl* other : {w.aimantbas, w.aimantgauche, w.aimanthaut, w.aimantdroit}) {
            other->setVisible(other == magnet);
        }
        caption->setVisible(true);
    }
    caption->SetCaption(before);
    ShowWindow(w);
    const QRect wide = caption->geometry();

    caption->SetCaption(after);
    QCoreApplication::processEvents();
    const QRegion uncovered = QRegion(wide) - caption->geometry();
    QVERIFY(!uncovered.isEmpty() || before.size() == after.size());

    // Beside the label, the window shows exactly what a fresh drawing of it
    // shows: the picture below where there is one, nothing where there is none.
    const QImage shown = OnScreen(w);
    const QImage fresh = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QRect& rect : uncovered) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QByteArray at = QStringLiteral("at %1,%2").arg(x).arg(y).toLatin1();
                const bool drawn = fresh.pixel(x, y) != KeyedWidget::kColourKey;
                QVERIFY2(w.mask().contains(QPoint(x, y)) == drawn, at);
                if (drawn) {
                    QVERIFY2(shown.pixel(x, y) == fresh.pixel(x, y), at);
                }
            }
        }
    }
    QCOMPARE(KeyShown(w), QRegion());
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
