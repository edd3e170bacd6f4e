#include "NetworkPair.h"
#include "WindowFixture.h"
#include "network/Failure.h"
#include "network/Protocol.h"
#include "platform/ErrorBox.h"
#include "savegame/SavedGame.h"
#include "window/CaptionLabel.h"
#include "window/NetworkDialogs.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

using namespace network_pair;
const QString kHost = kHostItem;
const QString kJoin = kJoinItem;

// Short enough for heartbeats to flow during every test; long enough for a
// loaded machine never to miss them.
net::Timing TestTiming()
{
    net::Timing timing;
    timing.heartbeat = 50ms;
    timing.silence = 10s;
    timing.greeting = 10s;
    timing.connect = 10s;
    return timing;
}

QString LostText(net::Failure failure)
{
    return ErrorBoxText(QStringLiteral("La connexion avec l'adversaire est perdue.\n") + net::Text(failure));
}

// Everything of a game a failed comparison should tell.
QString Describe(const GameState& s)
{
    QString board;
    for (int row = 0; row < Plateau::kRows; ++row) {
        for (int col = 0; col < Plateau::kColumns; ++col) {
            board += s.Board.IsOccupied(col, row) ? QString::fromStdString(s.Board.Text(col, row)) : ".";
        }
        board += '/';
    }
    return QStringLiteral("%1 red %2 yellow %3 kind %4 due %5 magnet %6 countdown %7")
        .arg(board)
        .arg(s.LbCountrouge)
        .arg(s.LbCountJaune)
        .arg(s.CurrentKind)
        .arg(s.SideDue)
        .arg(static_cast<int>(s.ActiveMagnet))
        .arg(s.Tornado.Value());
}

// A game window on the loopback address: any free port, short timings, and a
// tornado whose ticks the test gives by hand unless it shortens them.
struct NetWindow : WindowFixture {
    NetWindow()
    {
        window->Network().SetTiming(TestTiming());
        window->Network().SetPort(0);
        window->SetTornadoInterval(std::chrono::hours(1));
    }

    HostBox* Box() const { return window->findChild<HostBox*>(); }
    JoinDialog* Dialog() const { return window->findChild<JoinDialog*>(); }

    // Points at the 1-based cell and clicks.
    void ClickAt(int col, int row)
    {
        const QPoint centre = CellCentre(col, row);
        MoveTo(centre.x(), centre.y());
        window->ImagePlateauClick();
    }
};

// Opens the host's box; `port` and `code` once it listens.
void Host(NetWindow& host, quint16& port, QString& code)
{
    const std::optional<Offer> offer = OpenHostBox(*host.window);
    QVERIFY(offer);
    const auto* codeField = host.Box()->findChild<QLineEdit*>(QStringLiteral("code"));
    QCOMPARE(codeField->selectedText(), offer->code);
    QVERIFY(offer->port != 0);
    port = offer->port;
    code = offer->code;
}

void Join(NetWindow& joiner, const QString& address, const QString& code)
{
    QVERIFY(TypeJoin(*joiner.window, address, code));
}

bool Connects(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(kWait);
}

// Two windows of the game in one process, playing over 127.0.0.1.
struct Pair {
    NetWindow host;
    NetWindow joiner;

    void Connect()
    {
        QVERIFY(network_pair::Connect(*host.window, *joiner.window));
        QTRY_VERIFY(host.Box() == nullptr && joiner.Dialog() == nullptr);
        Agree();
    }

    // Both games are the same, every field of them.
    void Agree()
    {
        QTRY_VERIFY2(joiner.state() == host.state(),
                     qPrintable(Describe(joiner.state()) + " != " + Describe(host.state())));
    }

    // `who` clicks at the cell; both boards take the pawn.
    void Play(NetWindow& who, int col, int row)
    {
        const int before = PawnsOnBoard(host.state());
        who.ClickAt(col, row);
        QTRY_COMPARE(PawnsOnBoard(joiner.state()), before + 1);
        Agree();
        QCOMPARE(PawnsOnBoard(host.state()), before + 1);
    }
    void Play(NetWindow& who, int col) { Play(who, col, 3); }

    // One tick of the host's tornado, seen by both.
    void Tick()
    {
        host.window->Timer1Timer();
        QTRY_VERIFY(!host.window->Striking());
        Agree();
    }

    void NoErrors() const
    {
        QCOMPARE(host.messages.errors, QStringList());
        QCOMPARE(joiner.messages.errors, QStringList());
    }
};

// A peer that speaks the protocol through a bare socket, well or badly.
class RawPeer {
public:
    QTcpSocket* socket = nullptr;

    void Send(const std::string& line) const
    {
        socket->write(QByteArray::fromStdString(line + '\n'));
        socket->flush();
    }
    void Send(const net::Message& message) const { Send(net::Format(message)); }

    // The next line the game sent, read as a message.
    std::optional<net::Message> Next()
    {
        // The game answers on the event loop, which a blocking wait would stop.
        const auto lineOrEnd = [this] {
            return socket->canReadLine() || socket->state() == QAbstractSocket::UnconnectedState;
        };
        if (!QTest::qWaitFor(lineOrEnd, kWait) || !socket->canReadLine()) {
            return std::nullopt;
        }
        return net::Parse(socket->readLine().trimmed().toStdString());
    }
    // Reads up to the first message of the kind asked for.
    template <class Kind>
    std::optional<Kind> NextOf()
    {
        while (const std::optional<net::Message> message = Next()) {
            if (const auto* kind = std::get_if<Kind>(&*message)) {
                return *kind;
            }
        }
        return std::nullopt;
    }
};

// A bare joiner in the host's game: the host's box opened, the code given,
// the settings received. Its port, for another knock; none on a failure.
std::optional<quint16> JoinBare(NetWindow& host, QTcpSocket& socket, RawPeer& peer,
                                std::optional<net::Settings>& settings)
{
    const std::optional<Offer> offer = OpenHostBox(*host.window);
    if (!offer) {
        return std::nullopt;
    }
    socket.connectToHost(QHostAddress::LocalHost, offer->port);
    if (!QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, kWait)) {
        return std::nullopt;
    }
    peer.socket = &socket;
    peer.Send(net::Hello{net::kVersion, offer->code.toStdString()});
    settings = peer.NextOf<net::Settings>();
    if (!settings || !QTest::qWaitFor([&host] { return host.window->Network().Connected(); }, kWait)) {
        return std::nullopt;
    }
    return offer->port;
}

}  // namespace

class NetworkTest : public QObject {
    Q_OBJECT

private slots:
    void playsAGameToItsEndWithBiAndTornado();
    void tornadoTimerOfTheHostDrivesBoth();
    void hostSettingsRestartBothGames();
    void greysItemsWhileConnectedAndGivesThemBack();
    void ignoresClicksAndKeysOnTheRemoteTurn();
    void reportsAHostileJoiner_data();
    void reportsAHostileJoiner();
    void letsGoAMoveSentBeforeTheTornadoDroppedThePawn();
    void restartDuringAStrikeWaitsForItsDrop();
    void moveLeavesBeforeItsPawnFalls();
    void stateAfterTheLastMoveIsTheFinalBoard();
    void turnsASecondJoinerAwayAndPlaysOn();
    void reportsAHostileHost_data();
    void reportsAHostileHost();
    void reportsJoinFailures_data();
    void reportsJoinFailures();
    void hostBoxListensOnTheNewPortOnEnter();
    void dialogsTakeTheKeysInTheirOrder();
    void hostStopsAfterThreeWrongCodes();
};

// Red (the host) wins down column 1 with a bi pawn and a tornado's drop of the
// joiner's pawn; the bi pawn and the magnet are the host's draws.
void NetworkTest::playsAGameToItsEndWithBiAndTornado()
{
    Pair p;
    p.Connect();
    // Each change starts a new game in the other colours: the third has the host red again.
    p.host.Choose(QStringLiteral("Ajouter pion bi aléatoirement"));
    p.host.Choose(QStringLiteral("Tornade"));
    p.Agree();
    QVERIFY(p.joiner.state().Ajouterpionbi && p.joiner.state().Tornade);
    QVERIFY(p.joiner.Item(QStringLiteral("Ajouter pion bi aléatoirement"))->isChecked());
    QVERIFY(p.joiner.Item(QStringLiteral("Tornade"))->isChecked());
    QVERIFY(!p.joiner.window->TornadoTimer().isActive());
    // Bi draws after each move, the strike's magnet (gauche) in its place.
    p.host.random.draws = {0, Game::kBiDraw, 0, 0, 1, 0, 0};

    p.Play(p.host, 1);
    p.Play(p.joiner, 2);
    QCOMPARE(p.joiner.state().CurrentKind, PawnKind::Bi);
    p.Play(p.host, 1);  // the bi pawn; red moves again
    p.Play(p.host, 1);

    // The joiner hesitates over column 3: the host sees its pawn in hand there.
    const QPoint over3 = WindowFixture::CellCentre(3, 3);
    p.joiner.MoveTo(over3.x(), over3.y());
    QTRY_COMPARE(p.host.window->PawnInHand()->Col, 3);
    QVERIFY(p.host.window->PawnInHand()->Visible);
    // The strike drops the joiner's pawn there, along the magnet before it.
    for (int tick = 0; tick < Countdown::kStart + 1; ++tick) {
        p.Tick();
    }
    QCOMPARE(p.host.state().Board.Text(2, 5), "2");
    QCOMPARE(p.host.state().ActiveMagnet, Magnet::Gauche);
    QCOMPARE(p.joiner.sound.Count("FX.WAV"), 1);
    // The joiner's countdown shows beside the new magnet, as the host's does.
    QVERIFY(!p.joiner.window->CountdownLabel(Magnet::Gauche).isHidden());
    QCOMPARE(p.joiner.window->CountdownLabel(Magnet::Gauche).Caption(),
             p.host.window->CountdownLabel(Magnet::Gauche).Caption());

    // Red enters row 3 from the right and completes column 1.
    p.host.ClickAt(4, 3);
    const QStringList won{QStringLiteral("Joueur 1 à gagné")};
    QTRY_COMPARE(p.joiner.messages.announced, won);
    QCOMPARE(p.host.messages.announced, won);
    p.Agree();
    QCOMPARE(PawnsOnBoard(p.host.state()), 0);
    // Both heard every drop, the remote ones included.
    QCOMPARE(p.joiner.sound.Count("coin08.wav"), 6);
    QCOMPARE(p.host.sound.Count("coin08.wav"), 6);

    // The next game has the colours the other way round: red is the joiner's,
    // and the magnet is still the tornado's.
    p.Play(p.joiner, 4, 4);
    QCOMPARE(p.host.state().Board.Text(0, 3), "1");
    p.NoErrors();
}

void NetworkTest::tornadoTimerOfTheHostDrivesBoth()
{
    Pair p;
    p.Connect();
    p.host.Choose(QStringLiteral("Tornade"));
    // Ticks well below the protocol's bound of a hundred lines a second.
    p.host.window->SetTornadoInterval(20ms);
    QTRY_VERIFY(p.joiner.sound.Count("FX.WAV") >= 1);
    p.host.window->SetTornadoInterval(std::chrono::hours(1));
    p.Agree();
    QVERIFY(!p.joiner.window->TornadoTimer().isActive());
    p.NoErrors();
}

void NetworkTest::hostSettingsRestartBothGames()
{
    Pair p;
    p.Connect();
    p.Play(p.host, 1);
    // A click on the pawn in hand, above the board, asks for its landing.
    p.Play(p.joiner, 2, 0);
    QCOMPARE(p.host.state().Board.Text(1, 5), "2");
    p.host.ChooseMagnet(Magnet::Haut);
    p.Agree();
    QCOMPARE(PawnsOnBoard(p.joiner.state()), 0);
    QCOMPARE(p.joiner.state().ActiveMagnet, Magnet::Haut);
    QVERIFY(p.joiner.Item(WindowFixture::MagnetItemText(Magnet::Haut))->isChecked());
    QVERIFY(!p.joiner.window->MagnetPicture(Magnet::Haut).isHidden());
    p.host.Choose(QStringLiteral("4 pions alignés pour perdre"));
    p.Agree();
    QVERIFY(p.joiner.Item(QStringLiteral("4 pions alignés pour perdre"))->isChecked());
    QVERIFY(!p.joiner.state().Mode1);
    // Two new games: the host is red again, and the joiner's "Recommencer"
    // asks the host for a third, in which the joiner is red.
    p.Play(p.host, 5);
    p.joiner.Choose(QStringLiteral("Recommencer"));
    QTRY_COMPARE(PawnsOnBoard(p.host.state()), 0);
    p.Agree();
    p.Play(p.joiner, 6);
    QCOMPARE(p.host.state().Board.Text(5, 0), "1");
    p.NoErrors();
}

void NetworkTest::greysItemsWhileConnectedAndGivesThemBack()
{
    Pair p;
    p.Connect();
    p.Play(p.host, 1);
    p.Play(p.joiner, 1);
    const QString settings[] = {
        QStringLiteral("4 pions alignés pour gagner"),      QStringLiteral("4 pions alignés pour perdre"),
        QStringLiteral("Ajouter pion bi aléatoirement"),    QStringLiteral("Tornade"),
        QStringLiteral("Signaler si 3 pions sont alignés"), WindowFixture::MagnetItemText(Magnet::Haut),
        WindowFixture::MagnetItemText(Magnet::Droit)};
    const QString locked[] = {QStringLiteral("Annuler le coup"),
                              QStringLiteral("Charger une partie"),
                              QStringLiteral("L'ordinateur joue les rouges"),
                              QStringLiteral("Expert"),
                              QStringLiteral("Afficher la valeur des coups"),
                              kHost,
                              kJoin};
    const QString kept[] = {QStringLiteral("Enregister la partie"), QStringLiteral("Suggérer un coup"),
                            QStringLiteral("Recommencer"), QStringLiteral("Son")};
    for (const QString& item : settings) {
        QVERIFY2(!p.joiner.Item(item)->isEnabled(), qPrintable(item));
        QVERIFY2(p.host.Item(item)->isEnabled(), qPrintable(item));
    }
    for (const QString& item : locked) {
        QVERIFY2(!p.joiner.Item(item)->isEnabled() && !p.host.Item(item)->isEnabled(), qPrintable(item));
    }
    for (const QString& item : kept) {
        QVERIFY2(p.joiner.Item(item)->isEnabled() && p.host.Item(item)->isEnabled(), qPrintable(item));
    }

    // Either side saves the board of the network game.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    p.joiner.dialogs.saveName = folder.filePath(QStringLiteral("joiner.sav"));
    p.joiner.Choose(QStringLiteral("Enregister la partie"));
    const auto saved = ReadSavedGameFile(p.joiner.dialogs.saveName);
    QVERIFY(std::holds_alternative<SavedGame>(saved));
    QCOMPARE(std::get<SavedGame>(saved).cells[Plateau::IndexOf(0, 4)], "2");

    // Closing the window tells the joiner, which keeps its board and plays on alone.
    const GameState before = p.joiner.state();
    p.host.window->close();
    QTRY_COMPARE(p.joiner.messages.errors, QStringList{LostText(net::Failure::Closed)});
    QVERIFY(!p.joiner.window->Network().Connected());
    QCOMPARE(p.joiner.state(), before);
    QVERIFY(p.joiner.Item(QStringLiteral("Deux joueurs"))->isChecked());
    for (const QString& item : settings) {
        QVERIFY2(p.joiner.Item(item)->isEnabled(), qPrintable(item));
    }
    for (const QString& item : locked) {
        QVERIFY2(p.joiner.Item(item)->isEnabled() || item == QStringLiteral("Annuler le coup"),
                 qPrintable(item));
    }
    p.joiner.DropInColumn(2);
    QCOMPARE(PawnsOnBoard(p.joiner.state()), 3);
    QVERIFY(p.joiner.Item(QStringLiteral("Annuler le coup"))->isEnabled());
}

void NetworkTest::ignoresClicksAndKeysOnTheRemoteTurn()
{
    Pair p;
    p.Connect();
    // The host's turn: the joiner's clicks and keys do nothing.
    p.joiner.ClickAt(1, 3);
    QTest::keyClick(p.joiner.window.get(), Qt::Key_Right);
    QTest::keyClick(p.joiner.window.get(), Qt::Key_Space);
    p.Play(p.host, 7);
    // The joiner's turn: the host's.
    p.host.ClickAt(2, 3);
    QTest::keyClick(p.host.window.get(), Qt::Key_Space);
    // A full round afterwards: any move sent out of turn would have ended the game first.
    p.Play(p.joiner, 6);
    p.Play(p.host, 5);
    QCOMPARE(PawnsOnBoard(p.host.state()), 3);
    QVERIFY(!p.host.state().Board.IsOccupied(0, 5));
    QVERIFY(!p.host.state().Board.IsOccupied(1, 5));
    p.NoErrors();
}

void NetworkTest::reportsAHostileJoiner_data()
{
    QTest::addColumn<int>("fill");  // moves of each before the hostile line, in column 1
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("failure");
    QTest::newRow("garbage") << 0 << "BONJOUR" << static_cast<int>(net::Failure::Protocol);
    QTest::newRow("a host's line") << 0 << "PLAY 1 6 -" << static_cast<int>(net::Failure::Protocol);
    QTest::newRow("out of turn") << 0 << "MOVE 1 1" << static_cast<int>(net::Failure::OutOfTurn);
    QTest::newRow("illegal") << 3 << "MOVE 1 1" << static_cast<int>(net::Failure::Illegal);
}

void NetworkTest::reportsAHostileJoiner()
{
    QFETCH(int, fill);
    QFETCH(QString, line);
    QFETCH(int, failure);
    NetWindow host;
    QTcpSocket socket;
    RawPeer peer;
    std::optional<net::Settings> settings;
    QVERIFY(JoinBare(host, socket, peer, settings));

    // Column 1 filled up, red and yellow in turn; the host plays in column 2 last.
    for (int move = 0; move < fill; ++move) {
        host.ClickAt(1, 3);
        QVERIFY(peer.NextOf<net::State>());
        peer.Send(net::Move{1, 1});
        QVERIFY(peer.NextOf<net::State>());
    }
    if (fill > 0) {
        host.ClickAt(2, 3);
        QVERIFY(peer.NextOf<net::State>());
    }
    const GameState before = host.state();
    peer.Send(line.toStdString());
    QTRY_COMPARE(host.messages.errors, QStringList{LostText(static_cast<net::Failure>(failure))});
    QCOMPARE(host.state(), before);
    QVERIFY(!host.window->Network().Connected());
    QVERIFY(host.Item(QStringLiteral("Deux joueurs"))->isChecked());
}

// The joiner's move crosses the tornado's drop of its pawn: the host, whose
// turn it is by then, lets that one move go and plays on.
void NetworkTest::letsGoAMoveSentBeforeTheTornadoDroppedThePawn()
{
    NetWindow host;
    host.Choose(QStringLiteral("Tornade"));
    QTcpSocket socket;
    RawPeer peer;
    std::optional<net::Settings> settings;
    QVERIFY(JoinBare(host, socket, peer, settings));
    QVERIFY(settings->tornado);

    host.ClickAt(1, 3);
    peer.Send(net::Point{3, 3});
    QTRY_COMPARE(host.window->PawnInHand()->Col, 3);
    for (int tick = 0; tick < Countdown::kStart + 1; ++tick) {
        host.window->Timer1Timer();
    }
    QTRY_VERIFY(!host.window->Striking());
    QCOMPARE(host.state().Board.Text(2, 5), "2");
    peer.Send(net::Move{4, 1});
    // Had the move ended the game, no new game would answer the request.
    peer.Send(net::NewGame{});
    const std::optional<net::NewGame> next = peer.NextOf<net::NewGame>();
    QVERIFY(next && next->hostColour == PawnKind::Yellow);
    QCOMPARE(host.messages.errors, QStringList());
    QVERIFY(!host.state().Board.IsOccupied(3, 5));
}

// A new game asked for while the tornado's sound plays begins once the
// strike's drop is over, on both sides: the pawn it dropped goes with its game.
void NetworkTest::restartDuringAStrikeWaitsForItsDrop()
{
    Pair p;
    p.Connect();
    p.host.Choose(QStringLiteral("Tornade"));  // a new game: the joiner is red, and due
    p.Agree();
    const QPoint over = WindowFixture::CellCentre(3, 3);
    p.joiner.MoveTo(over.x(), over.y());
    QTRY_COMPARE(p.host.window->PawnInHand()->Col, 3);
    for (int tick = 0; tick < Countdown::kStart; ++tick) {
        p.Tick();
    }
    QMetaObject::invokeMethod(p.host.Item(QStringLiteral("Recommencer")), &QAction::trigger,
                              Qt::QueuedConnection);
    p.host.window->Timer1Timer();

    QTRY_COMPARE(p.joiner.sound.Count("coin08.wav"), 1);
    QTRY_COMPARE(PawnsOnBoard(p.host.state()), 0);
    p.Agree();
    QCOMPARE(p.host.sound.Count("coin08.wav"), 1);
    p.NoErrors();
}

// The host's move is on the wire while its pawn still falls, so both windows
// animate it at once.
void NetworkTest::moveLeavesBeforeItsPawnFalls()
{
    NetWindow host;
    QTcpSocket socket;
    RawPeer peer;
    std::optional<net::Settings> settings;
    QVERIFY(JoinBare(host, socket, peer, settings));

    bool looked = false;
    bool playArrived = false;
    host.clock.whileFalling = [&] {
        if (std::exchange(looked, true)) {
            return;
        }
        // A blocking wait, as the fall itself blocks the game's event loop.
        while (!playArrived && (socket.canReadLine() || socket.waitForReadyRead(kWait))) {
            while (!playArrived && socket.canReadLine()) {
                const auto message = net::Parse(socket.readLine().trimmed().toStdString());
                playArrived = message && std::holds_alternative<net::Play>(*message);
            }
        }
    };
    host.ClickAt(4, 3);
    QVERIFY(looked);
    QVERIFY(playArrived);
}

// The state sent after the move that ends a game describes the board it
// ended on; the next game begins once the host has closed its box.
void NetworkTest::stateAfterTheLastMoveIsTheFinalBoard()
{
    NetWindow host;
    QTcpSocket socket;
    RawPeer peer;
    std::optional<net::Settings> settings;
    QVERIFY(JoinBare(host, socket, peer, settings));
    host.messages.keepOpen = true;
    for (int move = 0; move < 3; ++move) {
        host.ClickAt(1, 3);
        QVERIFY(peer.NextOf<net::State>());
        peer.Send(net::Move{2, 3});
        QVERIFY(peer.NextOf<net::State>());
    }
    host.ClickAt(1, 3);
    const std::optional<net::State> last = peer.NextOf<net::State>();
    QVERIFY(last);
    QCOMPARE(host.messages.announced, QStringList{QStringLiteral("Joueur 1 à gagné")});
    QCOMPARE(PawnsOnBoard(host.state()), 7);
    QVERIFY(last->Matches(host.state()));

    host.messages.CloseAnnouncements();
    const std::optional<net::NewGame> next = peer.NextOf<net::NewGame>();
    QVERIFY(next && next->hostColour == PawnKind::Yellow);
    QCOMPARE(PawnsOnBoard(host.state()), 0);
    QCOMPARE(host.messages.errors, QStringList());
}

void NetworkTest::turnsASecondJoinerAwayAndPlaysOn()
{
    NetWindow host;
    QTcpSocket first;
    RawPeer joiner;
    std::optional<net::Settings> settings;
    const std::optional<quint16> port = JoinBare(host, first, joiner, settings);
    QVERIFY(port);

    // It is answered, and closed, at once.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, *port);
    RawPeer knocker{&second};
    const std::optional<net::Refuse> refused = knocker.NextOf<net::Refuse>();
    QVERIFY(refused && refused->why == net::Refusal::Busy);

    host.ClickAt(4, 3);
    const std::optional<net::Play> play = joiner.NextOf<net::Play>();
    QVERIFY(play && play->col == 4);
    QCOMPARE(host.messages.errors, QStringList());
}

void NetworkTest::reportsAHostileHost_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("pawns");  // on the joiner's board once reported
    const std::string empty = net::Format(net::State::From(GameState()));
    QTest::newRow("state mismatch") << QStringList{"PLAY 1 6 -", QString::fromStdString(empty)}
                                    << static_cast<int>(net::Failure::Desync) << 1;
    QStringList overfull;
    for (int pawn = 0; pawn <= Plateau::kRows; ++pawn) {
        overfull << QStringLiteral("PLAY 1 1 -");
    }
    QTest::newRow("no landing") << overfull << static_cast<int>(net::Failure::Desync) << Plateau::kRows;
    QTest::newRow("draw without bi") << QStringList{"PLAY 1 6 7"} << static_cast<int>(net::Failure::Desync)
                                     << 0;
    QTest::newRow("tick without tornado")
        << QStringList{"TICK"} << static_cast<int>(net::Failure::Desync) << 0;
    QTest::newRow("joiner's line") << QStringList{"MOVE 1 1"} << static_cast<int>(net::Failure::Protocol)
                                   << 0;
}

void NetworkTest::reportsAHostileHost()
{
    QFETCH(QStringList, lines);
    QFETCH(int, failure);
    QFETCH(int, pawns);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    NetWindow joiner;
    Join(joiner, Loopback(server.serverPort()), QStringLiteral("1234"));
    QTRY_VERIFY(server.hasPendingConnections());
    RawPeer peer{server.nextPendingConnection()};
    const std::optional<net::Message> hello = peer.Next();
    QVERIFY(hello && std::holds_alternative<net::Hello>(*hello));
    peer.Send(net::Welcome{});
    peer.Send(net::Settings{});
    QTRY_VERIFY(joiner.window->Network().Connected());
    for (const QString& line : lines) {
        peer.Send(line.toStdString());
    }
    QTRY_COMPARE(joiner.messages.errors, QStringList{LostText(static_cast<net::Failure>(failure))});
    QCOMPARE(PawnsOnBoard(joiner.state()), pawns);
    QVERIFY(!joiner.window->Network().Connected());
}

void NetworkTest::reportsJoinFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("failure");
    QTest::newRow("wrong code") << "code" << static_cast<int>(net::Failure::WrongCode);
    QTest::newRow("nobody listening") << "nobody" << static_cast<int>(net::Failure::NobodyThere);
    QTest::newRow("bad address") << "address" << static_cast<int>(net::Failure::BadAddress);
}

void NetworkTest::reportsJoinFailures()
{
    QFETCH(QString, kind);
    QFETCH(int, failure);
    NetWindow host;
    NetWindow joiner;
    QString address;
    QString code = QStringLiteral("1234");
    if (kind == "code") {
        quint16 port = 0;
        QString right;
        Host(host, port, right);
        address = Loopback(port);
        code = right == code ? QStringLiteral("4321") : code;
    } else if (kind == "nobody") {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        address = Loopback(closed.serverPort());
    } else {
        address = QStringLiteral("127.0.0.1:99999");
    }
    Join(joiner, address, code);
    QTRY_COMPARE(joiner.messages.errors,
                 QStringList{ErrorBoxText(net::Text(static_cast<net::Failure>(failure)))});
    // The dialog stays for another try; the game was never connected.
    QVERIFY(joiner.Dialog() != nullptr);
    QVERIFY(!joiner.window->Network().Connected());
    if (kind == "code") {
        QVERIFY(host.Box() != nullptr);
        QVERIFY(!host.window->Network().Connected());
    }
    joiner.Dialog()->reject();
    QTRY_VERIFY(joiner.Dialog() == nullptr);
}

void NetworkTest::hostBoxListensOnTheNewPortOnEnter()
{
    NetWindow host;
    quint16 first = 0;
    QString code;
    Host(host, first, code);
    // A port already taken is told in the box, and stays editable.
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    auto* port = host.Box()->findChild<QSpinBox*>(QStringLiteral("port"));
    port->setValue(taken.serverPort());
    QTest::keyClick(port, Qt::Key_Return);
    const auto* status = host.Box()->findChild<QLabel*>(QStringLiteral("status"));
    QTRY_COMPARE(status->text(), net::Text(net::Failure::ListenFailed));
    QCOMPARE(status->textFormat(), Qt::PlainText);
    QVERIFY(host.Box()->findChild<QLineEdit*>(QStringLiteral("code"))->text().isEmpty());
    // Any free port again, and Escape closes the box and stops listening.
    port->setValue(0);
    QTest::keyClick(port, Qt::Key_Return);
    QTRY_VERIFY(!host.Box()->findChild<QLineEdit*>(QStringLiteral("code"))->text().isEmpty());
    const quint16 listening = static_cast<quint16>(port->value());
    QTest::keyClick(host.Box(), Qt::Key_Escape);
    QTRY_VERIFY(host.Box() == nullptr);
    QTRY_VERIFY(!Connects(listening));
}

void NetworkTest::dialogsTakeTheKeysInTheirOrder()
{
    NetWindow host;
    quint16 port = 0;
    QString code;
    Host(host, port, code);
    auto* portField = host.Box()->findChild<QSpinBox*>(QStringLiteral("port"));
    auto* codeField = host.Box()->findChild<QLineEdit*>(QStringLiteral("code"));
    QCOMPARE(host.Box()->windowTitle(), QStringLiteral("Héberger une partie en réseau"));
    QCOMPARE(host.Box()->focusWidget(), portField);
    QVERIFY(codeField->isReadOnly());
    // Ctrl+C copies the code, though the port has the focus.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(portField, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
    QGuiApplication::clipboard()->clear();

    NetWindow joiner;
    joiner.Choose(kJoin);
    QVERIFY(joiner.Dialog() != nullptr);
    auto* address = joiner.Dialog()->findChild<QLineEdit*>(QStringLiteral("address"));
    QCOMPARE(joiner.Dialog()->windowTitle(), QStringLiteral("Rejoindre une partie en réseau"));
    QCOMPARE(joiner.Dialog()->focusWidget(), address);
    QCOMPARE(address->nextInFocusChain(), joiner.Dialog()->findChild<QLineEdit*>(QStringLiteral("code")));
    // While a dialog is open the board takes no click.
    joiner.ClickAt(1, 3);
    QCOMPARE(PawnsOnBoard(joiner.state()), 0);
    QTest::keyClick(joiner.Dialog(), Qt::Key_Escape);
    QTRY_VERIFY(joiner.Dialog() == nullptr);
    joiner.ClickAt(1, 3);
    QCOMPARE(PawnsOnBoard(joiner.state()), 1);
}

void NetworkTest::hostStopsAfterThreeWrongCodes()
{
    NetWindow host;
    NetWindow joiner;
    quint16 port = 0;
    QString code;
    Host(host, port, code);
    const QString wrong = code == QStringLiteral("1234") ? QStringLiteral("4321") : QStringLiteral("1234");
    const auto* status = host.Box()->findChild<QLabel*>(QStringLiteral("status"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        Join(joiner, Loopback(port), wrong);
        QTRY_COMPARE(joiner.messages.errors.size(), attempt);
    }
    QTRY_COMPARE(status->text(), net::Text(net::Failure::TooManyCodes));
    QTRY_VERIFY(!Connects(port));
    QVERIFY(!host.window->Network().Connected());
}

QTEST_MAIN(NetworkTest)
#include "NetworkTest.moc"
