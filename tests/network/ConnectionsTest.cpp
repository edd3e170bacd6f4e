#include "network/Host.h"
#include "network/Joiner.h"
#include "network/Link.h"

#include "rules/RandomSource.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <optional>

#include <QScopeGuard>

#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

// Real connections over loopback between a host, a joiner and, for the
// hostile cases, a peer that speaks the protocol by hand. Every wait is on a
// condition; the timings a case is about are shortened, the others kept long.

Q_DECLARE_METATYPE(net::Message)
Q_DECLARE_METATYPE(net::Failure)

namespace {

using namespace std::chrono_literals;

// Long enough for any machine to do what a case waits for.
constexpr int kWaitMs = 20'000;
const QString kCode = QStringLiteral("0427");

class FixedDraw final : public RandomSource {
public:
    int Draw(int) override { return 427; }
};

net::Failure FailureIn(const QSignalSpy& spy, int index = 0)
{
    return spy.at(index).at(0).value<net::Failure>();
}

net::Message MessageIn(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<net::Message>();
}

QString Local(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

// The failure a joiner meets joining `address` with `code`; none when it joins.
std::optional<net::Failure> JoinFailure(const QString& address, const QString& code)
{
    net::Joiner joiner;
    QSignalSpy failed(&joiner, &net::Joiner::Failed);
    QSignalSpy joined(&joiner, &net::Joiner::Joined);
    joiner.Connect(address, code);
    if (!QTest::qWaitFor([&] { return failed.count() + joined.count() > 0; }, kWaitMs) || failed.isEmpty())
        return std::nullopt;
    return FailureIn(failed);
}

// A timing whose rate span is an hour, so a burst is a flood on any machine.
net::Timing SlowRate()
{
    net::Timing timing;
    timing.rate = 1h;
    return timing;
}

}  // namespace

// A host, a peer speaking by hand that gave it the right code, and the host's link to it.
struct ByHand {
    std::unique_ptr<net::Host> host;
    std::unique_ptr<QTcpSocket> peer;
    std::unique_ptr<net::Link> link;
    std::unique_ptr<QSignalSpy> lost;
    std::unique_ptr<QSignalSpy> received;
};

// A host and a joiner that joined it, and the link each took.
struct Pair {
    std::unique_ptr<net::Host> host;
    std::unique_ptr<net::Joiner> joiner = std::make_unique<net::Joiner>();
    std::unique_ptr<net::Link> hostLink;
    std::unique_ptr<net::Link> joinerLink;
};

class TestConnections : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void greetingBothWays_data();
    void greetingBothWays();
    void linesSentWithTheWelcomeWaitForTheJoiner();
    void closingSaysGoodbye();
    void destroyingALinkSaysGoodbye();

    void portInUseFailsToListen();
    void stoppedHostFindsNobody();
    void hostAcceptsAgainOnceDescriptorsAreBack();
    void wrongCodeIsRefusedAndTheHostListensOn();
    void threeWrongCodesStopTheHost();
    void secondConnectionIsBusy();
    void busyConnectionIsNotReadOnAndOn();
    void hostRefusesAnotherVersion();
    void hostRefusesGarbageGreeting_data();
    void hostRefusesGarbageGreeting();
    void greetingIsDue();

    void hostileLinesEndTheLink_data();
    void hostileLinesEndTheLink();
    void aHundredLinesAtOnceAreNoFlood();
    void outputPilingUpDropsThePeer();
    void heartbeatKeepsComing();
    void silenceEndsTheLink();

    void joinerReadsTheHostsAnswer_data();
    void joinerReadsTheHostsAnswer();
    void joinerFindsNobodyThere();
    void joinerRefusesBadInput_data();
    void joinerRefusesBadInput();

private:
    // A host on a free port, listening, with the code kCode.
    std::unique_ptr<net::Host> StartHost(const net::Timing& timing = {});
    // Empty links when the greeting failed.
    ByHand GreetByHand(const net::Timing& timing = {});
    // `address` has %1 for the port.
    Pair Join(const QString& address = QStringLiteral("127.0.0.1:%1"));
    QByteArray ReadLine(QTcpSocket& socket);

    FixedDraw draw_;
};

void TestConnections::initTestCase()
{
    qRegisterMetaType<net::Message>();
    qRegisterMetaType<net::Failure>();
}

std::unique_ptr<net::Host> TestConnections::StartHost(const net::Timing& timing)
{
    auto host = std::make_unique<net::Host>(timing, &draw_);
    if (!host->Listen(0))
        return nullptr;
    return host;
}

QByteArray TestConnections::ReadLine(QTcpSocket& socket)
{
    if (!QTest::qWaitFor(
            [&] { return socket.canReadLine() || socket.state() == QAbstractSocket::UnconnectedState; },
            kWaitMs))
        return {};
    return socket.readLine();
}

ByHand TestConnections::GreetByHand(const net::Timing& timing)
{
    ByHand greeted{StartHost(timing), std::make_unique<QTcpSocket>(), nullptr, nullptr, nullptr};
    if (!greeted.host)
        return greeted;
    QSignalSpy joined(greeted.host.get(), &net::Host::Joined);
    greeted.peer->connectToHost(QHostAddress::LocalHost, greeted.host->Port());
    greeted.peer->write("HELLO TALVOR4 1 0427\n");
    if (ReadLine(*greeted.peer) == "WELCOME 1\n" &&
        QTest::qWaitFor([&] { return joined.count() == 1; }, kWaitMs))
        greeted.link = greeted.host->TakeLink();
    if (greeted.link) {
        greeted.lost = std::make_unique<QSignalSpy>(greeted.link.get(), &net::Link::Lost);
        greeted.received = std::make_unique<QSignalSpy>(greeted.link.get(), &net::Link::Received);
    }
    return greeted;
}

Pair TestConnections::Join(const QString& address)
{
    Pair pair;
    pair.host = StartHost();
    if (!pair.host)
        return pair;
    QSignalSpy hostJoined(pair.host.get(), &net::Host::Joined);
    QSignalSpy joined(pair.joiner.get(), &net::Joiner::Joined);
    pair.joiner->Connect(address.arg(pair.host->Port()), kCode);
    if (QTest::qWaitFor([&] { return joined.count() == 1 && hostJoined.count() == 1; }, kWaitMs)) {
        pair.hostLink = pair.host->TakeLink();
        pair.joinerLink = pair.joiner->TakeLink();
    }
    return pair;
}

void TestConnections::greetingBothWays_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("ipv4") << QStringLiteral("127.0.0.1:%1");
    QTest::newRow("ipv6") << QStringLiteral("[::1]:%1");
    QTest::newRow("name") << QStringLiteral("localhost:%1");
}

void TestConnections::greetingBothWays()
{
    QFETCH(QString, address);
    const Pair pair = Join(address);
    QVERIFY(pair.hostLink && pair.joinerLink);
    QCOMPARE(pair.host->Code(), kCode);
    const auto& hostLink = pair.hostLink;
    const auto& joinerLink = pair.joinerLink;
    QVERIFY(!pair.host->TakeLink() && !pair.joiner->TakeLink());
    QVERIFY(QHostAddress(hostLink->PeerAddress()).isLoopback());
    QSignalSpy atHost(hostLink.get(), &net::Link::Received);
    QSignalSpy atJoiner(joinerLink.get(), &net::Link::Received);

    const net::Message fromHost[] = {
        net::Settings{Magnet::Gauche, false, true, true, false, PawnKind::Yellow}, net::Play{4, 6, 5},
        net::Tick{Magnet::Haut}, net::NewGame{PawnKind::Red}};
    for (const net::Message& message : fromHost)
        hostLink->Send(message);
    joinerLink->Send(net::Move{4, 1});
    joinerLink->Send(net::Point{2, 3});
    QTRY_COMPARE_WITH_TIMEOUT(atJoiner.count(), 4, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(atHost.count(), 2, kWaitMs);
    for (int i = 0; i < 4; ++i)
        QVERIFY(MessageIn(atJoiner, i) == fromHost[i]);
    QVERIFY(MessageIn(atHost, 0) == net::Message(net::Move{4, 1}));
    QVERIFY(MessageIn(atHost, 1) == net::Message(net::Point{2, 3}));
}

void TestConnections::linesSentWithTheWelcomeWaitForTheJoiner()
{
    // The host sends its settings as soon as the opponent joins: they come in
    // the same packet as the WELCOME, before the joiner has its link.
    const auto host = StartHost();
    QVERIFY(host);
    std::unique_ptr<net::Link> hostLink;
    connect(host.get(), &net::Host::Joined, this, [&] {
        hostLink = host->TakeLink();
        hostLink->Send(net::Settings{});
        hostLink->Send(net::Play{1, 6, std::nullopt});
        hostLink->Close();
    });
    net::Joiner joiner;
    QSignalSpy joined(&joiner, &net::Joiner::Joined);
    joiner.Connect(Local(host->Port()), kCode);
    QTRY_COMPARE_WITH_TIMEOUT(joined.count(), 1, kWaitMs);
    // The host has closed by now, or does so soon: the joiner hears all first.
    QVERIFY(QTest::qWaitFor([&] { return hostLink != nullptr; }, kWaitMs));
    const auto link = joiner.TakeLink();
    QSignalSpy received(link.get(), &net::Link::Received);
    QSignalSpy lost(link.get(), &net::Link::Lost);
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, kWaitMs);
    QCOMPARE(received.count(), 2);
    QVERIFY(MessageIn(received, 0) == net::Message(net::Settings{}));
    QVERIFY(MessageIn(received, 1) == net::Message(net::Play{1, 6, std::nullopt}));
    QCOMPARE(FailureIn(lost), net::Failure::Closed);
}

void TestConnections::closingSaysGoodbye()
{
    const ByHand greeted = GreetByHand();
    QVERIFY(greeted.link);
    const auto& link = greeted.link;
    const auto& peer = greeted.peer;
    link->Send(net::Settings{});
    link->Close();
    QCOMPARE(ReadLine(*peer), QByteArray("SETTINGS bas gagner 0 0 0 rouge\n"));
    QCOMPARE(ReadLine(*peer), QByteArray("BYE\n"));
    QTRY_VERIFY_WITH_TIMEOUT(peer->state() == QAbstractSocket::UnconnectedState || peer->atEnd(), kWaitMs);
    link->Send(net::Ping{});
    QCOMPARE(greeted.lost->count(), 0);
}

void TestConnections::destroyingALinkSaysGoodbye()
{
    Pair pair = Join();
    QVERIFY(pair.hostLink && pair.joinerLink);
    QSignalSpy lost(pair.joinerLink.get(), &net::Link::Lost);
    pair.hostLink.reset();
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(lost), net::Failure::Closed);
}

void TestConnections::portInUseFailsToListen()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any));
    net::Host host({}, &draw_);
    QSignalSpy failed(&host, &net::Host::Failed);
    QVERIFY(!host.Listen(taken.serverPort()));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(FailureIn(failed), net::Failure::ListenFailed);

    // Another port is fine.
    QVERIFY(host.Listen(0));
    QVERIFY(host.Port() != 0 && host.Port() != taken.serverPort());
}

void TestConnections::stoppedHostFindsNobody()
{
    const auto host = StartHost();
    QVERIFY(host);
    const quint16 port = host->Port();
    host->StopListening();
    QCOMPARE(JoinFailure(Local(port), kCode), net::Failure::NobodyThere);
}

void TestConnections::hostAcceptsAgainOnceDescriptorsAreBack()
{
    const auto host = StartHost();
    QVERIFY(host);
    auto* const server = host->findChild<QTcpServer*>();
    QVERIFY(server);
    QSignalSpy acceptErrors(server, &QTcpServer::acceptError);
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);

    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, host->Port());
    // The host has no descriptor left to accept the connection with.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    QVERIFY(lowestFree >= 0);
    ::close(lowestFree);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(lowestFree);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &tight) == 0);
    const bool failedToAccept = QTest::qWaitFor([&] { return !acceptErrors.isEmpty(); }, kWaitMs);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &saved) == 0);
    QVERIFY(failedToAccept);

    peer.write("HELLO TALVOR4 1 0427\n");
    QCOMPARE(ReadLine(peer), QByteArray("WELCOME 1\n"));
}

void TestConnections::wrongCodeIsRefusedAndTheHostListensOn()
{
    const auto host = StartHost();
    QVERIFY(host);
    QSignalSpy rejected(host.get(), &net::Host::Rejected);
    QSignalSpy hostFailed(host.get(), &net::Host::Failed);
    net::Joiner wrong;
    QSignalSpy wrongFailed(&wrong, &net::Joiner::Failed);
    wrong.Connect(Local(host->Port()), QStringLiteral("0428"));
    QTRY_COMPARE_WITH_TIMEOUT(wrongFailed.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(wrongFailed), net::Failure::WrongCode);
    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(rejected), net::Failure::WrongCode);
    QVERIFY(!wrong.TakeLink());

    // The player types the code again in the same dialog.
    QSignalSpy joined(&wrong, &net::Joiner::Joined);
    wrong.Connect(Local(host->Port()), kCode);
    QTRY_COMPARE_WITH_TIMEOUT(joined.count(), 1, kWaitMs);
    QCOMPARE(wrongFailed.count(), 1);
    QCOMPARE(hostFailed.count(), 0);
    QVERIFY(wrong.TakeLink());
}

void TestConnections::threeWrongCodesStopTheHost()
{
    const auto host = StartHost();
    QVERIFY(host);
    const quint16 port = host->Port();
    QSignalSpy rejected(host.get(), &net::Host::Rejected);
    QSignalSpy hostFailed(host.get(), &net::Host::Failed);
    for (const char* code : {"1111", "2222", "3333"}) {
        QCOMPARE(JoinFailure(Local(port), QString::fromLatin1(code)), net::Failure::WrongCode);
    }
    QTRY_COMPARE_WITH_TIMEOUT(hostFailed.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(hostFailed), net::Failure::TooManyCodes);
    QCOMPARE(rejected.count(), 2);

    // Even the right code finds nobody now.
    QCOMPARE(JoinFailure(Local(port), kCode), net::Failure::NobodyThere);
}

void TestConnections::secondConnectionIsBusy()
{
    const Pair pair = Join();
    QVERIFY(pair.hostLink && pair.joinerLink);
    const auto& host = pair.host;

    QSignalSpy rejected(host.get(), &net::Host::Rejected);
    QCOMPARE(JoinFailure(QStringLiteral("[::1]:%1").arg(host->Port()), kCode), net::Failure::Busy);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(FailureIn(rejected), net::Failure::Busy);

    // The game in progress goes on.
    QSignalSpy received(pair.joinerLink.get(), &net::Link::Received);
    pair.hostLink->Send(net::Tick{});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, kWaitMs);
}

// A connection turned away that pushes on is cut off, not read to its end.
// The knocker is a bare socket, which goes on sending after the host's
// goodbye as a hostile peer would.
void TestConnections::busyConnectionIsNotReadOnAndOn()
{
    const Pair pair = Join();
    QVERIFY(pair.hostLink && pair.joinerLink);
    const int knocker = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    QVERIFY(knocker >= 0);
    const auto closeKnocker = qScopeGuard([knocker] { ::close(knocker); });
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(pair.host->Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(knocker, reinterpret_cast<const sockaddr*>(&address), sizeof address);

    QByteArray answer;
    QVERIFY(QTest::qWaitFor(
        [&] {
            char buffer[64];
            const ssize_t got = ::recv(knocker, buffer, sizeof buffer, 0);
            if (got > 0)
                answer.append(buffer, got);
            return answer.endsWith('\n');
        },
        kWaitMs));
    QCOMPARE(answer, QByteArray("REFUSE busy\n"));

    constexpr qint64 kPushed = qint64{64} << 20;
    const QByteArray chunk(1 << 16, 'x');
    qint64 sent = 0;
    bool cutOff = false;
    QVERIFY(QTest::qWaitFor(
        [&] {
            while (sent < kPushed) {
                const ssize_t wrote = ::send(knocker, chunk.data(), size_t(chunk.size()), MSG_NOSIGNAL);
                if (wrote < 0) {
                    cutOff = errno != EAGAIN && errno != EWOULDBLOCK;
                    return cutOff;
                }
                sent += wrote;
            }
            return true;
        },
        kWaitMs));
    // Of 64 MB, no more than the connection's buffers ever left.
    QVERIFY2(cutOff && sent < kPushed / 2, qPrintable(QStringLiteral("%1 bytes were taken").arg(sent)));
}

void TestConnections::hostRefusesAnotherVersion()
{
    const auto host = StartHost();
    QVERIFY(host);
    QSignalSpy rejected(host.get(), &net::Host::Rejected);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, host->Port());
    peer.write("HELLO TALVOR4 2 0427\n");
    QCOMPARE(ReadLine(peer), QByteArray("REFUSE version\n"));
    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(rejected), net::Failure::Version);
}

void TestConnections::hostRefusesGarbageGreeting_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("http") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    QTest::newRow("binary") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\n", 12);
    QTest::newRow("move_first") << QByteArray("MOVE 4 1\n");
    QTest::newRow("overlong") << QByteArray(4 * net::kMaxLineBytes, 'H');
}

void TestConnections::hostRefusesGarbageGreeting()
{
    QFETCH(QByteArray, bytes);
    const auto host = StartHost();
    QVERIFY(host);
    QSignalSpy rejected(host.get(), &net::Host::Rejected);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, host->Port());
    peer.write(bytes);
    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(rejected), net::Failure::Protocol);
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QAbstractSocket::UnconnectedState, kWaitMs);

    // Then the real opponent comes.
    net::Joiner joiner;
    QSignalSpy joined(&joiner, &net::Joiner::Joined);
    joiner.Connect(Local(host->Port()), kCode);
    QTRY_COMPARE_WITH_TIMEOUT(joined.count(), 1, kWaitMs);
}

void TestConnections::greetingIsDue()
{
    net::Timing timing;
    timing.greeting = 200ms;
    const auto host = StartHost(timing);
    QVERIFY(host);
    QSignalSpy rejected(host.get(), &net::Host::Rejected);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, host->Port());
    peer.write("HELLO TALVOR4 1 04");  // and never the end of it
    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(rejected), net::Failure::TimedOut);
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QAbstractSocket::UnconnectedState, kWaitMs);
}

void TestConnections::hostileLinesEndTheLink_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<net::Failure>("failure");
    QTest::newRow("garbage") << QByteArray("\xff\xfe garbage\n") << net::Failure::Protocol;
    QTest::newRow("unknown_word") << QByteArray("JUMP 4 1\n") << net::Failure::Protocol;
    QTest::newRow("cell_off_board") << QByteArray("MOVE 8 1\n") << net::Failure::Protocol;
    QTest::newRow("hosts_line") << QByteArray("PLAY 4 6 -\n") << net::Failure::Protocol;
    QTest::newRow("second_hello") << QByteArray("HELLO TALVOR4 1 0427\n") << net::Failure::Protocol;
    QTest::newRow("overlong_line") << QByteArray(net::kMaxLineBytes, 'M') << net::Failure::Protocol;
    QTest::newRow("overlong_after_a_move")
        << "MOVE 4 1\n" + QByteArray(100'000, 'M') << net::Failure::Protocol;
    QTest::newRow("flood") << QByteArray("PING\n").repeated(net::kMaxLinesPerSecond + 1)
                           << net::Failure::Flood;
    QTest::newRow("bye") << QByteArray("BYE\n") << net::Failure::Closed;
    QTest::newRow("closed_without_a_word") << QByteArray() << net::Failure::Closed;
}

void TestConnections::hostileLinesEndTheLink()
{
    QFETCH(QByteArray, bytes);
    QFETCH(net::Failure, failure);
    const ByHand greeted = GreetByHand(SlowRate());
    QVERIFY(greeted.link);
    const auto& link = greeted.link;
    const auto& peer = greeted.peer;
    peer->write(bytes);
    if (bytes.isEmpty())
        peer->disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(greeted.lost->count(), 1, kWaitMs);
    QCOMPARE(FailureIn(*greeted.lost), failure);
    QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QAbstractSocket::UnconnectedState, kWaitMs);
    // A valid line before the fault still counts; nothing comes after it.
    QCOMPARE(greeted.received->count(), bytes.startsWith("MOVE 4 1\n") ? 1 : 0);
    link->Send(net::Ping{});
    link->Close();
    QCOMPARE(greeted.lost->count(), 1);
}

void TestConnections::aHundredLinesAtOnceAreNoFlood()
{
    const ByHand greeted = GreetByHand(SlowRate());
    QVERIFY(greeted.link);
    const auto& peer = greeted.peer;
    // The hello counted as one line of the hundred.
    peer->write(QByteArray("POINT 1 1\n").repeated(net::kMaxLinesPerSecond - 1));
    QTRY_COMPARE_WITH_TIMEOUT(greeted.received->count(), net::kMaxLinesPerSecond - 1, kWaitMs);
    QCOMPARE(greeted.lost->count(), 0);
    peer->write("POINT 1 1\n");
    QTRY_COMPARE_WITH_TIMEOUT(greeted.lost->count(), 1, kWaitMs);
    QCOMPARE(FailureIn(*greeted.lost), net::Failure::Flood);
}

void TestConnections::outputPilingUpDropsThePeer()
{
    const ByHand greeted = GreetByHand();
    QVERIFY(greeted.link);
    // Far more than the link keeps unsent, before the event loop can send any.
    for (int i = 0; i < 2000; ++i)
        greeted.link->Send(net::State{});
    QCOMPARE(greeted.lost->count(), 0);  // never from within a send
    QTRY_COMPARE_WITH_TIMEOUT(greeted.lost->count(), 1, kWaitMs);
    QCOMPARE(FailureIn(*greeted.lost), net::Failure::TimedOut);
}

void TestConnections::heartbeatKeepsComing()
{
    net::Timing timing;
    timing.heartbeat = 20ms;
    const ByHand greeted = GreetByHand(timing);
    QVERIFY(greeted.link);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ReadLine(*greeted.peer), QByteArray("PING\n"));
}

void TestConnections::silenceEndsTheLink()
{
    net::Timing timing;
    timing.silence = 200ms;
    const ByHand greeted = GreetByHand(timing);
    QVERIFY(greeted.link);
    const auto& peer = greeted.peer;
    // Half a line is no sign of life.
    peer->write("POI");
    QTRY_COMPARE_WITH_TIMEOUT(greeted.lost->count(), 1, kWaitMs);
    QCOMPARE(FailureIn(*greeted.lost), net::Failure::TimedOut);
}

void TestConnections::joinerReadsTheHostsAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<net::Failure>("failure");
    // Only the case about the delay shortens it.
    QTest::addColumn<int>("greetingMs");
    const int kLong = int(net::Timing{}.greeting.count());
    QTest::newRow("wrong_code") << QByteArray("REFUSE code\n") << net::Failure::WrongCode << kLong;
    QTest::newRow("refused_version") << QByteArray("REFUSE version\n") << net::Failure::Version << kLong;
    QTest::newRow("busy") << QByteArray("REFUSE busy\n") << net::Failure::Busy << kLong;
    QTest::newRow("welcome_other_version") << QByteArray("WELCOME 2\n") << net::Failure::Version << kLong;
    QTest::newRow("settings_first") << QByteArray("SETTINGS bas gagner 0 0 0 rouge\n")
                                    << net::Failure::Protocol << kLong;
    QTest::newRow("garbage") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n") << net::Failure::Protocol << kLong;
    QTest::newRow("overlong") << QByteArray(2 * net::kMaxLineBytes, 'W') << net::Failure::Protocol << kLong;
    QTest::newRow("closed_at_once") << QByteArray() << net::Failure::Refused << kLong;
    QTest::newRow("silent") << QByteArray("WELC") << net::Failure::TimedOut << 200;
}

void TestConnections::joinerReadsTheHostsAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(net::Failure, failure);
    QFETCH(int, greetingMs);
    QTcpServer fake;
    QVERIFY(fake.listen(QHostAddress::LocalHost));
    QByteArray hello;
    std::unique_ptr<QTcpSocket> accepted;
    connect(&fake, &QTcpServer::newConnection, this, [&] {
        accepted.reset(fake.nextPendingConnection());
        accepted->setParent(nullptr);
        accepted->write(answer);
        if (answer.isEmpty())
            accepted->disconnectFromHost();
        connect(accepted.get(), &QTcpSocket::readyRead, this, [&] { hello += accepted->readAll(); });
    });

    net::Timing timing;
    timing.greeting = std::chrono::milliseconds(greetingMs);
    net::Joiner joiner(timing);
    QSignalSpy failed(&joiner, &net::Joiner::Failed);
    QSignalSpy joined(&joiner, &net::Joiner::Joined);
    joiner.Connect(Local(fake.serverPort()), kCode);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(failed), failure);
    QCOMPARE(joined.count(), 0);
    QVERIFY(!joiner.TakeLink());
    if (!answer.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(hello, QByteArray("HELLO TALVOR4 1 0427\n"), kWaitMs);
}

void TestConnections::joinerFindsNobodyThere()
{
    // A port just freed: nothing listens on it.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QCOMPARE(JoinFailure(Local(port), kCode), net::Failure::NobodyThere);
}

void TestConnections::joinerRefusesBadInput_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("code");
    QTest::addColumn<net::Failure>("failure");
    QTest::newRow("address") << QStringLiteral("sa lon") << kCode << net::Failure::BadAddress;
    QTest::newRow("port") << QStringLiteral("127.0.0.1:99999") << kCode << net::Failure::BadAddress;
    QTest::newRow("short_code") << QStringLiteral("127.0.0.1") << QStringLiteral("427")
                                << net::Failure::WrongCode;
    QTest::newRow("code_letters") << QStringLiteral("127.0.0.1") << QStringLiteral("04a7")
                                  << net::Failure::WrongCode;
}

void TestConnections::joinerRefusesBadInput()
{
    QFETCH(QString, address);
    QFETCH(QString, code);
    QFETCH(net::Failure, failure);
    net::Joiner joiner;
    QSignalSpy failed(&joiner, &net::Joiner::Failed);
    joiner.Connect(address, code);
    QCOMPARE(failed.count(), 0);  // never from within Connect
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
    QCOMPARE(FailureIn(failed), failure);
}

QTEST_GUILESS_MAIN(TestConnections)
#include "ConnectionsTest.moc"
