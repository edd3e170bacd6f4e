/*
 * Drives the main window through its pointer handlers, menu items, timer ticks and simulated mouse
 * events, and checks what the player then hears and sees: the preview pawn, the drops, the
 * counters and the window's shape. The later tests compare three things that must agree, namely
 * the window's mask, the pixels on the screen and a fresh drawing, with the colour key marking
 * places where nothing is drawn. The macro has to come before the Qt Test headers, so that
 * simulated mouse events enter through the window and Qt picks the widget that gets them.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "WindowFixture.h"
#include "pawns/PictureControl.h"
#include "window/CaptionLabel.h"
#include "window/WindowLayout.h"

#include <QAction>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>

// Lets Magnet values travel through the test tables, where each value is held in a QVariant.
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
    // Reads the screen itself, so a change not painted yet does not appear. RGB32 gives a fixed
    // alpha, so pixel values can be compared as they are.
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window pixels inside its mask that show the colour key.
QRegion KeyShown(TFrmTalvor4& w)
{
    const QImage shown = OnScreen(w);
    QRegion keyed;
    // Only pixels inside the mask count, since the others are cut away. A keyed pixel found here
    // is one the player would see as a speck of the key colour, so an empty result means that mask
    // and picture agree.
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
    // The window must be exposed before its screen pixels mean anything; the events handled
    // afterwards let pending paints and mask changes through.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
}

}  // namespace

void WindowTest::startsAsANewGame()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    QVERIFY(f.messages.errors.isEmpty());
    QCOMPARE(w.size(), WindowLayout::kWindow);
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.BoardPicture().geometry(), WindowLayout::kBoard);
    QVERIFY(!w.MagnetPicture(Magnet::Bas).isHidden());
    for (const Magnet hidden : {Magnet::Haut, Magnet::Gauche, Magnet::Droit}) {
        QVERIFY(w.MagnetPicture(hidden).isHidden());
        QVERIFY(!w.MagnetPicture(hidden).Picture().isNull());
    }
    QCOMPARE(w.RedCounter().Caption(), QStringLiteral("21"));
    QCOMPARE(w.YellowCounter().Caption(), QStringLiteral("21"));
    QCOMPARE(w.RedCounter().pos(), WindowLayout::kRedCounter);
    QCOMPARE(w.YellowCounter().pos(), WindowLayout::kYellowCounter);
    for (const Magnet magnet : {Magnet::Haut, Magnet::Gauche, Magnet::Bas, Magnet::Droit}) {
        QVERIFY(w.CountdownLabel(magnet).isHidden());
        QCOMPARE(w.CountdownLabel(magnet).Caption(), QStringLiteral("21"));
    }
    // Red to play on a board never written, bottom magnet, winning mode, no option.
    QVERIFY(f.state() == GameState{});
    QCOMPARE(f.state().Board.Text(3, 3), std::string());
    QVERIFY(w.PawnInHand() != nullptr);
    QCOMPARE(w.PawnInHand()->Kind, PawnKind::Red);
    // The pawn in hand exists from the start but stays hidden until the pointer first moves.
    QVERIFY(w.PawnInHand()->Image->isHidden());
    QVERIFY(!w.TornadoTimer().isActive());
    QCOMPARE(w.TornadoTimer().interval(), 1000);
}

void WindowTest::previewPlace_data()
{
    QTest::addColumn<Magnet>("magnet");
    QTest::addColumn<QPoint>("pointer");  // board-picture pixels
    QTest::addColumn<QPoint>("cell");

    // The pointer is over column 2, row 3. The magnet keeps one of the two and puts the pawn on
    // the side facing it: row 0 for bottom, row 7 for top, column 8 for left, column 0 for right.
    QTest::newRow("bas") << Magnet::Bas << QPoint(100, 200) << QPoint(2, 0);
    QTest::newRow("haut") << Magnet::Haut << QPoint(100, 200) << QPoint(2, 7);
    QTest::newRow("gauche") << Magnet::Gauche << QPoint(100, 200) << QPoint(8, 3);
    QTest::newRow("droit") << Magnet::Droit << QPoint(100, 200) << QPoint(0, 3);
    // Off the board the free coordinate is not clamped: x 570 gives column 9 and y 430 gives row
    // 7, past the 7 columns and 6 rows.
    QTest::newRow("bas right of board") << Magnet::Bas << QPoint(570, 10) << QPoint(9, 0);
    QTest::newRow("droit below board") << Magnet::Droit << QPoint(10, 430) << QPoint(0, 7);
}

void WindowTest::previewPlace()
{
    QFETCH(Magnet, magnet);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, cell);
    WindowFixture f;
    f.ChooseMagnet(magnet);
    // Called with board-picture pixels, so the pointer is kept as given. FormMouseMove takes
    // window pixels and stores them less 134.
    f.window->ImagePlateauMouseMove(Qt::NoButton, Qt::NoModifier, pointer.x(), pointer.y());
    const TPion& pawn = *f.window->PawnInHand();
    QCOMPARE(QPoint(pawn.Col, pawn.Row), cell);
    QCOMPARE(pawn.Image->pos(), QPoint(Grid::PixelOf(cell.x()), Grid::PixelOf(cell.y())));
    QVERIFY(!pawn.Image->isHidden());
    QCOMPARE(QPoint(f.window->Pointer().LastMouseX, f.window->Pointer().LastMouseY), pointer);
}

void WindowTest::cueOnEveryChangeOfCell()
{
    WindowFixture f;
    const int y = 300;
    // Starting from cell (0, 0), the preview enters columns 1, 2, 3 and 0, four changes for seven
    // moves.
    for (const int x : {150, 160, 200, 205, 230, 300, 100}) {
        f.MoveTo(x, y);
    }
    // Window x 150..205 are column 1, 230 column 2, 300 column 3, 100 column 0.
    QCOMPARE(f.sound.played,
             (std::vector<std::string>{"bottle.wav", "bottle.wav", "bottle.wav", "bottle.wav"}));

    // With the right magnet the row decides instead: 150 and 190 fall in one row, 240 and 250 in
    // another, which makes two cues.
    f.ChooseMagnet(Magnet::Droit);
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
    // The cue follows a change of cell, not the pawn coming into view, which still happens here.
    QVERIFY(f.sound.played.empty());
    QVERIFY(!f.window->PawnInHand()->Image->isHidden());
}

void WindowTest::dragMovesTheWindowAndSwallowsTheClick()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.MoveTo(300, 300);
    const QPoint start = w.pos();
    const QPoint pawnAt = w.PawnInHand()->Image->pos();
    // Both offsets count from (300, 300), where the pointer last moved freely. Pointer positions
    // are relative to the window, which moves along, so the steps add up to (40, -15) and the
    // stored point must not change during the drag.
    w.FormMouseMove(Qt::LeftButton, Qt::NoModifier, 310, 305);
    w.FormMouseMove(Qt::LeftButton, Qt::NoModifier, 330, 280);
    QCOMPARE(w.pos(), start + QPoint(10, 5) + QPoint(30, -20));
    QVERIFY(w.Pointer().Dragging);
    QCOMPARE(QPoint(w.Pointer().LastMouseX, w.Pointer().LastMouseY), QPoint(300 - 134, 300 - 134));
    QCOMPARE(w.PawnInHand()->Image->pos(), pawnAt);

    // The release's click, and any click before the next plain move, drop nothing.
    w.ImagePlateauClick();
    w.ImagePlateauClick();
    QCOMPARE(f.state().LbCountrouge, 21);
    QVERIFY(f.sound.Count("coin08.wav") == 0);

    f.MoveTo(300, 300);
    QVERIFY(!w.Pointer().Dragging);
    w.ImagePlateauClick();
    QCOMPARE(f.state().LbCountrouge, 20);
}

void WindowTest::modifierOrOtherButtonIsNotADrag()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    const QPoint start = w.pos();
    const std::pair<Qt::MouseButtons, Qt::KeyboardModifiers> notDrags[] = {
        {Qt::LeftButton, Qt::ShiftModifier}, {Qt::LeftButton, Qt::ControlModifier},
        {Qt::LeftButton, Qt::AltModifier},   {Qt::LeftButton | Qt::RightButton, Qt::NoModifier},
        {Qt::RightButton, Qt::NoModifier},
    };
    int x = 200;
    // These all count as ordinary pointer moves: x runs from 270 to 550 in steps of 70, so each
    // turn has a new position to store, 136 at first.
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
    QWidget* pawnPicture = w.PawnInHand()->Image.get();
    QVERIFY(!pawnPicture->isHidden());
    QCOMPARE(pawnPicture->pos(), QPoint(Grid::PixelOf(4), Grid::PixelOf(0)));

    // The event goes to the pawn's own picture, which covers the window there, and must still lead
    // to a drop in column 4.
    QTest::mouseClick(pawnPicture, Qt::LeftButton, {}, QPoint(35, 35));
    QCOMPARE(f.state().Board.Text(3, 5), "1");
    QCOMPARE(f.state().LbCountrouge, 20);

    // The board picture and the window's own surface drop too.
    QTest::mouseMove(&w, WindowFixture::CellCentre(5, 3));
    QTest::mouseClick(&w, Qt::LeftButton, {}, WindowFixture::CellCentre(5, 3));
    QCOMPARE(f.state().Board.Text(4, 5), "2");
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
    const QPoint target = onPawn ? w.PawnInHand()->Image->geometry().center() : board;

    // The second press of the pair must be ignored: one red pawn at the foot of column 4, none
    // above it, and yellow due.
    QTest::mouseDClick(&w, Qt::LeftButton, {}, target);
    QCOMPARE(f.state().Board.Text(3, 5), "1");
    QCOMPARE(f.state().Board.Text(3, 4), std::string());
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);

    // Two clicks further apart than a double click are two moves.
    QTest::mouseClick(&w, Qt::LeftButton, {}, board);
    QTest::mouseClick(&w, Qt::LeftButton, {}, board);
    QCOMPARE(f.state().Board.Text(3, 4), "2");
    QCOMPARE(f.state().Board.Text(3, 3), "1");
}

void WindowTest::secondClickWithoutMoveDropsTheHiddenPawn()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    f.MoveTo(WindowFixture::CellCentre(2, 3).x(), 300);
    w.ImagePlateauClick();
    QVERIFY(w.PawnInHand()->Image->isHidden());
    // The first drop travelled all six rows at the drop's pace.
    QCOMPARE(f.clock.now.time_since_epoch(), std::chrono::milliseconds(6 * 50));
    // The pointer has not moved since, so the hidden yellow pawn keeps column 2 and lands on
    // red's.
    w.ImagePlateauClick();
    QCOMPARE(f.state().Board.Text(1, 5), "1");
    QCOMPARE(f.state().Board.Text(1, 4), "2");
    const TPion* landed = w.PawnAt(1, 4);
    QVERIFY(landed != nullptr);
    QCOMPARE(landed->Kind, PawnKind::Yellow);
    QVERIFY(!landed->Image->isHidden());
    // PawnAt counts cells from 0 and Grid::PixelOf from 1, so cell (1, 4) is drawn at column 2,
    // row 5.
    QCOMPARE(landed->Image->pos(), QPoint(Grid::PixelOf(2), Grid::PixelOf(5)));
    QCOMPARE(f.sound.Count("coin08.wav"), 2);
}

void WindowTest::clickWithoutLandingChangesNothing()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    const GameState before = f.state();
    f.MoveTo(100, 300);  // column 0, off the board
    w.ImagePlateauClick();
    w.ImagePlateauClick();  // never moved at all would be (0, 0) too
    QVERIFY(f.sound.Count("coin08.wav") == 0);
    QVERIFY(f.state() == before);
}

void WindowTest::winningMoveOpensTheNextGameWithTheNewPawn()
{
    WindowFixture f;
    // Red fills the foot of columns 1 to 3 with yellow on top, so red's drop in column 4 completes
    // the row.
    for (const int col : {1, 1, 2, 2, 3, 3}) {
        f.DropInColumn(col);
    }
    // Without this the next drop would return only after the box was closed, too late to look at
    // the finished board.
    f.messages.keepOpen = true;
    f.DropInColumn(4);
    QCOMPARE(f.messages.announced, QStringList{QStringLiteral("Joueur 1 à gagné")});
    QCOMPARE(f.sound.Count("Applaus.wav"), 1);
    // The box shows over the board as the game ended, and nothing is played meanwhile.
    QCOMPARE(f.state().Board.Text(3, 5), "1");
    QCOMPARE(f.window->RedCounter().Caption(), QStringLiteral("17"));
    f.DropInColumn(5);
    QCOMPARE(f.state().Board.Text(4, 5), std::string());
    f.messages.CloseAnnouncements();

    QCOMPARE(f.window->RedCounter().Caption(), QStringLiteral("21"));
    QCOMPARE(f.window->YellowCounter().Caption(), QStringLiteral("21"));
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            // A game after the first has its cells written as "0", where the first one starts with
            // empty texts.
            QCOMPARE(f.state().Board.Text(col, row), "0");
            QVERIFY(f.window->PawnAt(col, row) == nullptr);
        }
    }
    // Board, four magnets and the yellow pawn in hand are all that is left.
    QCOMPARE(f.window->findChildren<PictureControl*>().size(), 6);
    // Red ended the game, so yellow opens the next one: the turn passes on across games.
    QCOMPARE(f.window->PawnInHand()->Kind, PawnKind::Yellow);
    QCOMPARE(f.state().CurrentKind, PawnKind::Yellow);
}

void WindowTest::maskFollowsWhatIsDrawn()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.show();
    // Applies the mask at once instead of waiting for the event loop, so the regions read next are
    // current.
    w.RefreshMask();
    const QRegion before = w.mask();
    QVERIFY(!before.contains(QPoint(20, 20)));               // background
    QVERIFY(before.contains(QPoint(134 + 248, 134 + 200)));  // the board
    // Cell (3, 0), above the board, is where the pawn will be shown; it is still hidden, so the
    // mask leaves this place open.
    QVERIFY(!before.contains(QPoint(Grid::PixelOf(3) + WindowFixture::kDiscCentre,
                                    Grid::PixelOf(0) + WindowFixture::kDiscCentre)));

    f.MoveTo(WindowFixture::CellCentre(3, 3).x(), 300);
    w.RefreshMask();
    QVERIFY(w.mask().contains(QPoint(Grid::PixelOf(3) + WindowFixture::kDiscCentre,
                                     Grid::PixelOf(0) + WindowFixture::kDiscCentre)));
    // The square's empty corner over the background stays see-through.
    QVERIFY(!w.mask().contains(QPoint(Grid::PixelOf(3) + 100, Grid::PixelOf(0) + 2)));

    // Counters: digits shown, the box around them see-through.
    const QRect counter = w.RedCounter().geometry();
    QVERIFY(!w.mask().intersected(counter).isEmpty());
    QVERIFY(w.mask().intersected(counter) != QRegion(counter));

    // A mask change is applied by the event loop on its own too: the first
    // tick shows the countdown beside the magnet.
    const QRect countdown = w.CountdownLabel(Magnet::Bas).geometry();
    // What the magnet alone covers in the label's place, kept to compare with the mask after the
    // tick.
    const QRegion magnetOnly = w.mask().intersected(countdown);
    f.Choose(QStringLiteral("Tornade"));
    w.Timer1Timer();
    QCoreApplication::processEvents();
    QVERIFY(w.mask().intersected(countdown) != magnetOnly);
}

void WindowTest::countdownLabelCutsAHoleInItsMagnet()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    w.show();
    f.Choose(QStringLiteral("Tornade"));
    w.RefreshMask();
    const QRect box = w.CountdownLabel(Magnet::Bas).geometry();
    // The magnet must reach into the label's box, or there would be nothing to cut the hole from.
    const QRegion magnetPart = w.mask().intersected(box);
    QVERIFY(!magnetPart.isEmpty());

    w.Timer1Timer();
    w.RefreshMask();
    QVERIFY(!w.CountdownLabel(Magnet::Bas).isHidden());
    // Over the magnet, the label's box shows its lime digits and nothing else:
    // the rest of the box is a hole in the magnet.
    const QImage shot = w.grab(box).toImage();
    // Rebuilds the digits from the drawing, pixel by pixel and in window coordinates, so they can
    // be compared with the mask as a region.
    QRegion digits;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == QColor(0, 255, 0)) {
                digits += QRect(box.x() + x, box.y() + y, 1, 1);
            }
        }
    }
    QVERIFY(!digits.isEmpty());
    QCOMPARE(w.mask().intersected(box), digits);
}

void WindowTest::counterIsNeverShownAheadOfItsMask()
{
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    ShowWindow(w);
    QVERIFY(KeyShown(w).isEmpty());
    // Yellow's "20" leaves magenta where the "1" of "21" was; a paint of the
    // window that comes before the event loop (a drop step, an exposure) must
    // bring the mask with it.
    f.DropInColumn(1);
    f.DropInColumn(2);
    QCOMPARE(w.YellowCounter().Caption(), QStringLiteral("20"));
    w.repaint(w.YellowCounter().geometry());
    // Under the old mask, the place the digit left would be inside the mask and in the key colour.
    QCOMPARE(KeyShown(w), QRegion());
}

void WindowTest::shrinkingLabelUncoversWhatIsBelow_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<Magnet>("magnet");

    QTest::newRow("countdown droit") << "countdown" << Magnet::Droit;
    QTest::newRow("countdown haut") << "countdown" << Magnet::Haut;
    QTest::newRow("countdown gauche") << "countdown" << Magnet::Gauche;
    QTest::newRow("countdown bas") << "countdown" << Magnet::Bas;
    // The magnet plays no part for the supplies.
    QTest::newRow("red supply") << "red" << Magnet::Bas;
    QTest::newRow("yellow supply") << "yellow" << Magnet::Bas;
}

void WindowTest::shrinkingLabelUncoversWhatIsBelow()
{
    QFETCH(QString, label);
    QFETCH(Magnet, magnet);
    WindowFixture f;
    TFrmTalvor4& w = *f.window;
    // A reference, so the caption and geometry read later are those after the shrink.
    const CaptionLabel& caption = label == "countdown" ? w.CountdownLabel(magnet)
                                  : label == "red"     ? w.RedCounter()
                                                       : w.YellowCounter();
    // Each label is brought to "10", then shrinks to "9": the countdown by its
    // ticks, the supplies by moves that fill columns 1, 2, 4 and 5 (column 3
    // stays empty, so no four), red due after 22 of them.
    const std::function<void()> shrink = [&] {
        if (label == "countdown") {
            w.Timer1Timer();
        } else {
            f.DropInColumn(5);
        }
    };
    if (label == "countdown") {
        f.ChooseMagnet(magnet);
        f.Choose(QStringLiteral("Tornade"));
        // The count starts at 21 and each tick takes one: 11 ticks leave 10, the twelfth 9.
        for (int tick = 0; tick < 11; ++tick) {
            w.Timer1Timer();
        }
    } else {
        // Six moves fill a column, so move / 6 picks the column. After 22 moves each side has
        // played 11 and holds 10, with red due; the yellow case plays one more, red's, so that
        // yellow is due. Column 5 then holds 4 or 5 pawns and has room for the last drop.
        for (int move = 0; move < 22 + (label == "yellow" ? 1 : 0); ++move) {
            f.DropInColumn(std::array{1, 2, 4, 5}[move / 6]);
        }
    }
    QCOMPARE(caption.Caption(), QStringLiteral("10"));
    ShowWindow(w);
    // Copied before the shrink, to know afterwards which part the label gave up.
    const QRect wide = caption.geometry();

    shrink();
    QCOMPARE(caption.Caption(), QStringLiteral("9"));
    QCoreApplication::processEvents();
    const QRegion uncovered = QRegion(wide) - caption.geometry();
    // If the label kept its width, the loops below would check nothing.
    QVERIFY(!uncovered.isEmpty());

    // Beside the label, the window shows exactly what a fresh drawing of it
    // shows: the picture below where there is one, nothing where there is none.
    const QImage shown = OnScreen(w);
    // Here grab draws the whole window anew, whatever is on the screen; the key colour stands
    // where nothing was drawn.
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
