#include "NetworkPair.h"
#include "WindowFixture.h"
#include "engine/Analysis.h"
#include "engine/GameSetup.h"
#include "engine/Opponent.h"
#include "window/MoveValuesView.h"
#include "window/ValueLabel.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <stop_token>

namespace {

const QString kItem = QStringLiteral("Afficher la valeur des coups");
// A loaded machine may take this long to prove every move of the positions below.
constexpr int kProofTimeout = 60'000;  // milliseconds

constexpr int kLines = Plateau::kColumns;

// The pawn in hand into the 1-based line across the magnet, as a click over it.
void DropInLine(WindowFixture& f, int line)
{
    const bool columns = IsVertical(f.state().ActiveMagnet);
    const QPoint centre = columns ? WindowFixture::CellCentre(line, 3) : WindowFixture::CellCentre(3, line);
    f.MoveTo(centre.x(), centre.y());
    f.window->ImagePlateauClick();
    f.Settle();
}

void Play(WindowFixture& f, const char* lines)
{
    for (const char* line = lines; *line != '\0'; ++line) {
        DropInLine(f, *line - '0');
    }
}

const MoveValuesView& View(const WindowFixture& f)
{
    return f.window->MoveValues();
}

// The captions by line, empty where none shows.
QStringList Shown(const WindowFixture& f)
{
    QStringList texts;
    for (int line = 1; line <= kLines; ++line) {
        const ValueLabel* caption = View(f).CaptionOf(line);
        texts << (caption != nullptr ? caption->Caption() : QString());
    }
    return texts;
}

bool NoneShown(const WindowFixture& f)
{
    return Shown(f) == QStringList(kLines, QString());
}

// The values of the game's position as the engine finds them by itself, written as the view writes them.
QStringList Analysed(const GameState& state)
{
    const auto table = engine::TranspositionTable::Largest(engine::Opponent::kTableBits,
                                                           engine::Opponent::kSmallestTableBits);
    const engine::MoveValues values =
        engine::AnalyseMoves(*table, engine::SetupOf(state), {}, std::stop_source().get_token(), {});
    QStringList texts(kLines, QString());
    for (const engine::MoveValue& value : values.moves) {
        texts[value.line - 1] = MoveValuesView::Text(value, values.final);
    }
    return texts;
}

// Waits until the view's values are final, then compares them with the engine's own.
void CompareFinal(const WindowFixture& f)
{
    QTRY_VERIFY_WITH_TIMEOUT(View(f).Final(), kProofTimeout);
    QCOMPARE(Shown(f), Analysed(f.state()));
}

// The view has looked at the last change and decided on no analysis: no caption can come.
void CompareNothingComes(const WindowFixture& f)
{
    QTRY_VERIFY(!View(f).Pending());
    QVERIFY(!View(f).Showing());
    QVERIFY(NoneShown(f));
}

// The pictures of the pawns on the board and in hand, in window pixels.
QRegion PawnPixels(const TFrmTalvor4& window)
{
    QRegion pixels;
    const auto add = [&pixels](const TPion* pawn) {
        if (pawn != nullptr && pawn->Visible) {
            pixels += pawn->Image->ShownRegion().translated(pawn->Image->pos());
        }
    };
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            add(window.PawnAt(col, row));
        }
    }
    add(window.PawnInHand());
    return pixels;
}

engine::MoveValue Value(engine::Verdict verdict, int pawns, bool proven, bool exact)
{
    return {.line = 1, .verdict = verdict, .points = 0, .pawns = pawns, .proven = proven, .exact = exact};
}

}  // namespace

Q_DECLARE_METATYPE(Magnet)
Q_DECLARE_METATYPE(engine::MoveValue)

class MoveValuesTest : public QObject {
    Q_OBJECT

private slots:
    void valuesAreWritten_data();
    void valuesAreWritten();
    void valuesEqualTheEngineUnderEveryMagnet_data();
    void valuesEqualTheEngineUnderEveryMagnet();
    void changesTakeTheValuesOffAtOnce();
    void aClickThatPlaysNothingKeepsTheValues();
    void nothingWhenOffOrOver();
    void greyedInNetworkPlay();
    void tornadoDueGivesEstimatesAndItsStrikeNone();
    void noMemoryTurnsTheItemOff();
};

void MoveValuesTest::valuesAreWritten_data()
{
    using engine::Verdict;
    QTest::addColumn<engine::MoveValue>("value");
    QTest::addColumn<bool>("final");
    QTest::addColumn<QString>("text");
    QTest::newRow("thinking") << Value(Verdict::Unknown, 0, false, false) << false << "…";
    QTest::newRow("win proven") << Value(Verdict::Win, 5, true, true) << true << "G 5";
    QTest::newRow("draw proven") << Value(Verdict::Draw, 0, true, true) << false << "N";
    QTest::newRow("loss proven") << Value(Verdict::Loss, 12, true, true) << true << "P 12";
    QTest::newRow("sign proven, distance coming") << Value(Verdict::Win, 7, true, false) << false << "G…";
    QTest::newRow("sign proven, distance never") << Value(Verdict::Loss, 7, true, false) << true << "P";
    QTest::newRow("loss estimated") << Value(Verdict::Loss, 3, false, false) << true << "P 3?";
    QTest::newRow("draw estimated") << Value(Verdict::Draw, 0, false, false) << false << "N?";
    QTest::newRow("win estimated, no distance") << Value(Verdict::Win, 0, false, false) << true << "G?";
}

void MoveValuesTest::valuesAreWritten()
{
    QFETCH(engine::MoveValue, value);
    QFETCH(bool, final);
    QFETCH(QString, text);
    QCOMPARE(MoveValuesView::Text(value, final), text);
}

void MoveValuesTest::valuesEqualTheEngineUnderEveryMagnet_data()
{
    QTest::addColumn<Magnet>("magnet");
    QTest::addColumn<bool>("loseMode");
    QTest::addColumn<QString>("lines");
    // Far enough into the game for every value to be proven in moments.
    const char* const columns = "4443322556611772";
    const char* const rows = "3334422551166325";
    for (const Magnet magnet : {Magnet::Bas, Magnet::Haut, Magnet::Gauche, Magnet::Droit}) {
        for (const bool lose : {false, true}) {
            const QString name =
                WindowFixture::MagnetItemText(magnet) + (lose ? " pour perdre" : " pour gagner");
            QTest::newRow(qPrintable(name))
                << magnet << lose << QString::fromLatin1(IsVertical(magnet) ? columns : rows);
        }
    }
}

void MoveValuesTest::valuesEqualTheEngineUnderEveryMagnet()
{
    QFETCH(Magnet, magnet);
    QFETCH(bool, loseMode);
    QFETCH(QString, lines);
    WindowFixture f;
    f.ChooseMagnet(magnet);
    if (loseMode) {
        f.Choose(QStringLiteral("4 pions alignés pour perdre"));
    }
    f.Choose(kItem);
    Play(f, qPrintable(lines));
    QVERIFY(f.messages.announced.isEmpty());
    QCOMPARE(PawnsOnBoard(f.state()), lines.size());

    CompareFinal(f);
    f.window->RefreshMask();
    const QRegion mask = f.window->mask();
    const QRegion pawns = PawnPixels(*f.window);
    int shown = 0;
    for (int line = 1; line <= kLines; ++line) {
        const ValueLabel* caption = View(f).CaptionOf(line);
        if (caption == nullptr) {
            continue;
        }
        ++shown;
        const QRect place = caption->geometry();
        QCOMPARE(place, MoveValuesView::Place(magnet, line));
        QVERIFY(caption->Framed());
        QVERIFY(f.window->rect().contains(place));
        QVERIFY2(!pawns.intersects(place), qPrintable(QString::number(line)));
        // The see-through mask takes in the whole box, and the box alone there.
        QCOMPARE(mask.intersected(place), QRegion(place));
    }
    QVERIFY(shown > 0);
}

void MoveValuesTest::changesTakeTheValuesOffAtOnce()
{
    WindowFixture f;
    f.Choose(kItem);
    Play(f, "4443322556611");
    CompareFinal(f);

    // Each change (a drop, an undo, a magnet, a new game, a load, the mode)
    // takes the values off before the event loop runs again, mask included;
    // the new position's follow.
    f.window->RefreshMask();
    const ValueLabel* first = View(f).CaptionOf(1);
    QVERIFY(first != nullptr);
    const QRect above = first->geometry();
    DropInLine(f, 7);
    QVERIFY(NoneShown(f));
    f.window->RefreshMask();
    QVERIFY(!f.window->mask().intersects(above));
    CompareFinal(f);

    f.Choose(QStringLiteral("Annuler le coup"));
    QVERIFY(NoneShown(f));
    CompareFinal(f);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    f.dialogs.saveName = f.dialogs.openName = folder.filePath(QStringLiteral("values.sav"));
    f.Choose(QStringLiteral("Enregister la partie"));

    f.ChooseMagnet(Magnet::Haut);
    QVERIFY(NoneShown(f));
    QTRY_COMPARE(Shown(f).count(QString()), 0);
    QCOMPARE(View(f).CaptionOf(4)->geometry(), MoveValuesView::Place(Magnet::Haut, 4));

    f.Choose(QStringLiteral("Recommencer"));
    QVERIFY(NoneShown(f));
    QTRY_COMPARE(Shown(f).count(QString()), 0);

    f.Choose(QStringLiteral("Charger une partie"));
    QVERIFY(NoneShown(f));
    CompareFinal(f);

    f.Choose(QStringLiteral("4 pions alignés pour perdre"));
    QVERIFY(NoneShown(f));
    QTRY_COMPARE(Shown(f).count(QString()), 0);
}

void MoveValuesTest::aClickThatPlaysNothingKeepsTheValues()
{
    WindowFixture f;
    f.Choose(kItem);
    Play(f, "4443322556611777777");
    QVERIFY(f.messages.announced.isEmpty());
    CompareFinal(f);
    const QStringList before = Shown(f);
    QCOMPARE(before[6], QString());  // column 7 is full

    // Taken off by the click like any drop, they are back, final, as soon
    // as the window has looked: no new analysis was needed.
    DropInLine(f, 7);
    QCOMPARE(PawnsOnBoard(f.state()), 19);
    QVERIFY(NoneShown(f));
    QTRY_VERIFY(!View(f).Pending());
    QVERIFY(View(f).Final());
    QCOMPARE(Shown(f), before);
}

void MoveValuesTest::nothingWhenOffOrOver()
{
    WindowFixture f;
    Play(f, "445");
    CompareNothingComes(f);

    f.Choose(kItem);
    QTRY_VERIFY(!NoneShown(f));
    f.Choose(kItem);
    QVERIFY(NoneShown(f));
    CompareNothingComes(f);

    // Red's four in column 1 ends the game: nothing while its box is open, the
    // next game's values once it is closed.
    f.Choose(kItem);
    f.Choose(QStringLiteral("Recommencer"));
    f.messages.keepOpen = true;
    Play(f, "121212");
    QTRY_VERIFY(!NoneShown(f));
    DropInLine(f, 1);
    QCOMPARE(f.messages.announced.size(), 1);
    CompareNothingComes(f);
    f.messages.CloseAnnouncements();
    QTRY_COMPARE(Shown(f).count(QString()), 0);
}

void MoveValuesTest::greyedInNetworkPlay()
{
    WindowFixture host;
    WindowFixture joiner;
    for (WindowFixture* f : {&host, &joiner}) {
        f->window->Network().SetPort(0);
        f->window->SetTornadoInterval(std::chrono::hours(1));
        f->Choose(kItem);
    }
    QTRY_VERIFY(!NoneShown(host));
    QVERIFY(network_pair::Connect(*host.window, *joiner.window));
    for (const WindowFixture* f : {&host, &joiner}) {
        QVERIFY(!f->Item(kItem)->isEnabled());
        CompareNothingComes(*f);
    }
}

void MoveValuesTest::tornadoDueGivesEstimatesAndItsStrikeNone()
{
    WindowFixture f;
    f.window->SetTornadoInterval(std::chrono::hours(1));
    f.Choose(kItem);
    Play(f, "4443322556611");
    f.Choose(QStringLiteral("Tornade"));
    CompareFinal(f);
    QVERIFY(View(f).CaptionOf(1)->Framed());

    // The tick that brings the countdown to 0 leaves only estimates: the strike may change anything.
    f.Tick(Countdown::kStart);
    QCOMPARE(f.state().Tornado.Value(), 0);
    QTRY_VERIFY(!View(f).Pending());
    QTRY_VERIFY_WITH_TIMEOUT(View(f).Final(), kProofTimeout);
    for (int line = 1; line <= kLines; ++line) {
        if (const ValueLabel* caption = View(f).CaptionOf(line)) {
            QVERIFY2(caption->Caption().endsWith(QLatin1Char('?')) && !caption->Framed(),
                     qPrintable(caption->Caption()));
        }
    }

    // The strike takes them off with its new magnet's picture; the values
    // after its drop come under the magnet it made active.
    f.window->Timer1Timer();
    QVERIFY(f.window->Striking());
    QVERIFY(NoneShown(f));
    f.Settle();
    QCOMPARE(f.state().ActiveMagnet, Magnet::Haut);
    QTRY_VERIFY(!NoneShown(f));
    for (int line = 1; line <= kLines; ++line) {
        if (const ValueLabel* caption = View(f).CaptionOf(line)) {
            QCOMPARE(caption->geometry(), MoveValuesView::Place(Magnet::Haut, line));
        }
    }
}

void MoveValuesTest::noMemoryTurnsTheItemOff()
{
    WindowFixture f;
    f.window = std::make_unique<TFrmTalvor4>(f.sound, f.random, f.dialogs, f.messages, f.clock,
                                             [](std::size_t) { return nullptr; });
    f.Choose(kItem);
    QTRY_COMPARE(f.messages.errors.size(), 1);
    QCOMPARE(f.messages.errors.first(),
             QStringLiteral("Mémoire insuffisante pour afficher la valeur des coups."));
    QVERIFY(!f.Item(kItem)->isChecked());
    CompareNothingComes(f);
}

QTEST_MAIN(MoveValuesTest)
#include "MoveValuesTest.moc"
