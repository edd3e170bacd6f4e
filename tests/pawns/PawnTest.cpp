/*
 * Checks pawns against a fake main window: where their pictures sit, what shows through them, how
 * mouse input reaches the window and which cells a drop passes. Init ties a TPion to the surface,
 * SetCol and SetRow place it and SetVisible shows it; moves and clicks come back through the
 * PawnWindow calls, which FakeSurface records. The macro must be defined before QtTest is
 * included: it sends simulated mouse events through the native window, so they reach the widget
 * under the point, and the window has to be shown first.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "pawns/DropAnimation.h"
#include "pawns/PixelToCell.h"
#include "pawns/TPion.h"
#include "rules/PawnKind.h"

#include <QPainter>
#include <QtTest>

namespace {

// A bare surface standing in for the main window: it records what pawns send it.
class FakeSurface final : public QWidget, public PawnWindow {
public:
    int clicks = 0;
    QList<QPoint> moves;

    FakeSurface()
    {
        resize(764, 693);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::blue);
        setPalette(colours);
    }
    QWidget* Surface() override { return this; }
    void ImagePlateauClick() override { ++clicks; }
    void FormMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) override
    {
        moves << QPoint(x, y);
    }
};

}  // namespace

class PawnTest : public QObject {
    Q_OBJECT

private slots:
    void pixelToCell_data();
    void pixelToCell();
    void placement_data();
    void placement();
    void newPawnIsHiddenUntilShown();
    void transparentPixelsShowWhatLiesBelow();
    void forwardsMovesInWindowCoordinates();
    void pawnWithoutPictureStillTakesInput_data();
    void pawnWithoutPictureStillTakesInput();
    void destroyingTakesThePictureOff();
    void dropSteps_data();
    void dropSteps();
};

void PawnTest::pixelToCell_data()
{
    QTest::addColumn<int>("pixel");
    QTest::addColumn<int>("cell");
    // The cell is floor((pixel + 66) / 70): 3 gives 69 / 70, cell 0, and 4 gives 70 / 70, cell 1.
    // The pairs test the edges of cells; -67 gives -1 / 70, which must round down to -1 where
    // plain integer division would give 0.
    const std::pair<int, int> cases[] = {{3, 0},   {4, 1},    {73, 1},  {74, 2},  {493, 7}, {494, 8},
                                         {-66, 0}, {-67, -1}, {423, 6}, {424, 7}, {633, 9}, {-136, -1}};
    for (const auto& [pixel, cell] : cases) {
        QTest::addRow("%d", pixel) << pixel << cell;
    }
}

void PawnTest::pixelToCell()
{
    QFETCH(int, pixel);
    QFETCH(int, cell);
    int x = pixel;
    int y = pixel;
    PixelToCell(x, y);
    QCOMPARE(x, cell);
    QCOMPARE(y, cell);
}

void PawnTest::placement_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("pixel");
    // Cells are 70 pixels apart, counted from 79: cell 8 is at 79 + 8 * 70 = 639, cell -1 at 79 -
    // 70 = 9.
    const std::pair<int, int> cases[] = {{0, 79},  {1, 149}, {2, 219}, {3, 289}, {4, 359},
                                         {5, 429}, {6, 499}, {7, 569}, {8, 639}, {-1, 9}};
    for (const auto& [cell, pixel] : cases) {
        QTest::addRow("%d", cell) << cell << pixel;
    }
}

void PawnTest::placement()
{
    QFETCH(int, cell);
    QFETCH(int, pixel);
    FakeSurface surface;
    TPion pawn;
    QVERIFY(pawn.Init(surface, PawnKind::Red).isEmpty());
    pawn.SetCol(cell);
    pawn.SetRow(3);
    QCOMPARE(pawn.Image->pos(), QPoint(pixel, 289));
    pawn.SetRow(cell);
    QCOMPARE(pawn.Image->pos(), QPoint(pixel, pixel));
    QCOMPARE(pawn.Left, pixel);
    QCOMPARE(pawn.Top, pixel);
    QCOMPARE(pawn.Col, cell);
    QCOMPARE(pawn.Row, cell);
    // 105 is more than the 70 pixels between cells, so a picture reaches 35 pixels into the next
    // column and row.
    QCOMPARE(pawn.Image->size(), QSize(105, 105));
}

void PawnTest::newPawnIsHiddenUntilShown()
{
    FakeSurface surface;
    // isVisible() is true only when the parent is shown too, so the surface comes first.
    surface.show();
    TPion pawn;
    pawn.Init(surface, PawnKind::Yellow);
    QVERIFY(pawn.Image->isHidden());
    QCOMPARE(pawn.Image->parentWidget(), &surface);
    pawn.SetVisible(true);
    QVERIFY(pawn.Image->isVisible());
    QVERIFY(pawn.Visible);
}

void PawnTest::transparentPixelsShowWhatLiesBelow()
{
    FakeSurface surface;
    TPion pawn;
    QVERIFY(pawn.Init(surface, PawnKind::Red).isEmpty());
    pawn.SetCol(1);
    pawn.SetRow(1);
    pawn.SetVisible(true);
    surface.show();
    const QImage shot = surface.grab().toImage();
    const QPoint corner(149, 149);
    // The disc's centre shows the pawn, its corner and the square's empty part
    // the blue surface below.
    QVERIFY(shot.pixelColor(corner + QPoint(35, 35)) != QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(corner + QPoint(1, 1)), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(corner + QPoint(0, 69)), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(corner + QPoint(100, 100)), QColor(Qt::blue));
}

void PawnTest::forwardsMovesInWindowCoordinates()
{
    FakeSurface surface;
    TPion pawn;
    pawn.Init(surface, PawnKind::Red);
    pawn.SetCol(1);
    pawn.SetRow(0);
    pawn.SetVisible(true);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QCOMPARE(pawn.Image->pos(), QPoint(149, 79));
    QTest::mouseMove(pawn.Image.get(), QPoint(10, 20));
    // last() needs a list that isn't empty. The local point (10, 20) on a picture at (149, 79) is
    // (159, 99) in the window.
    QVERIFY(!surface.moves.isEmpty());
    QCOMPARE(surface.moves.last(), QPoint(159, 99));
    // Moves over the square's empty corner count too.
    QTest::mouseMove(pawn.Image.get(), QPoint(100, 100));
    QCOMPARE(surface.moves.last(), QPoint(249, 179));
}

void PawnTest::pawnWithoutPictureStillTakesInput_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void PawnTest::pawnWithoutPictureStillTakesInput()
{
    QFETCH(int, kind);
    FakeSurface surface;
    TPion pawn;
    // A kind without a picture isn't an error: Init returns no message, and the kind is kept as
    // given.
    QVERIFY(pawn.Init(surface, kind).isEmpty());
    QVERIFY(pawn.Image->Picture().isNull());
    QCOMPARE(pawn.Kind, kind);
    pawn.SetCol(2);
    pawn.SetRow(2);
    pawn.SetVisible(true);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    // Aimed at the surface, but cell 2 starts at 79 + 2 * 70 = 219, so the point lies on the pawn.
    // FakeSurface handles no mouse events itself, so the count can only come from the pawn passing
    // the click on.
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(219 + 50, 219 + 50));
    QCOMPARE(surface.clicks, 1);
    QTest::mouseMove(&surface, QPoint(219 + 60, 219 + 50));
    QVERIFY(!surface.moves.isEmpty());
    QCOMPARE(surface.moves.last(), QPoint(279, 269));
}

void PawnTest::destroyingTakesThePictureOff()
{
    FakeSurface surface;
    auto pawn = std::make_unique<TPion>();
    pawn->Init(surface, PawnKind::Bi);
    // A QPointer turns null when its widget is deleted, so it tells a destroyed picture from one
    // that is just hidden.
    QPointer<QWidget> picture = pawn->Image.get();
    pawn.reset();
    QVERIFY(picture.isNull());
    QVERIFY(surface.findChildren<PictureControl*>().isEmpty());
}

void PawnTest::dropSteps_data()
{
    QTest::addColumn<Magnet>("magnet");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<QPoint>>("cells");

    // Cells are given as column, row. A drop enters at the edge it moves away from: row 1 for Bas,
    // row 6 for Haut, column 7 for Gauche, column 1 for Droit. The entry cell is shown even when
    // it's also the target.
    QTest::newRow("bas to row 6") << Magnet::Bas << 3 << 6
                                  << QList<QPoint>{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}};
    QTest::newRow("bas to row 1") << Magnet::Bas << 5 << 1 << QList<QPoint>{{5, 1}};
    QTest::newRow("haut to row 6") << Magnet::Haut << 2 << 6 << QList<QPoint>{{2, 6}};
    QTest::newRow("haut to row 1") << Magnet::Haut << 2 << 1
                                   << QList<QPoint>{{2, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}};
    QTest::newRow("gauche to column 1")
        << Magnet::Gauche << 1 << 4 << QList<QPoint>{{7, 4}, {6, 4}, {5, 4}, {4, 4}, {3, 4}, {2, 4}, {1, 4}};
    QTest::newRow("droit to column 7")
        << Magnet::Droit << 7 << 2 << QList<QPoint>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}};
}

void PawnTest::dropSteps()
{
    QFETCH(Magnet, magnet);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QList<QPoint>, cells);

    FakeSurface surface;
    TPion pawn;
    pawn.Init(surface, PawnKind::Red);
    pawn.SetCol(4);  // wherever the preview left it
    pawn.SetRow(0);

    // The clock stands still, so deadlines must be counted up from the start: 50, 100, 150 ms.
    // Adding 50 to the current time at each step would give 50 every time.
    const DropPacing::Clock::time_point start{};
    QList<QPoint> shown;
    QList<std::chrono::milliseconds> deadlines;
    // In order: read the clock, wait until a deadline, show the pawn. The wait just notes its
    // deadline, so the test spends no real time on it, and the last callback notes the pawn's cell
    // at the moment of showing.
    const DropPacing pacing{
        [start] { return start; },
        [&](DropPacing::Clock::time_point deadline) {
            deadlines << std::chrono::duration_cast<std::chrono::milliseconds>(deadline - start);
        },
        [&] { shown << QPoint(pawn.Col, pawn.Row); },
    };
    AnimateDrop(pawn, magnet, col, row, pacing);

    QCOMPARE(shown, cells);
    for (int i = 0; i < deadlines.size(); ++i) {
        QCOMPARE(deadlines[i].count(), 50 * (i + 1));
    }
    QCOMPARE(QPoint(pawn.Col, pawn.Row), QPoint(col, row));
    QCOMPARE(pawn.Image->pos(), QPoint(Grid::PixelOf(col), Grid::PixelOf(row)));
    QVERIFY(pawn.Image->isHidden());
}

QTEST_MAIN(PawnTest)
#include "PawnTest.moc"
