#include "network/Host.h"
#include "network/Joiner.h"
#include "network/Link.h"
#include "network/Session.h"

#include "rules/FindLanding.h"
#include "rules/RelayedRandom.h"
#include "tests/rules/BoardText.h"
#include "window/Tornado.h"
#include "window/WindowStates.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <random>

// Two games of the rules, one behind each end of a connection, each played by
// the game's own network session and struck by the game's own tornado, play
// several whole games with bi pawns and strikes: the host's player and the
// joiner's click at random, the host's timer ticks before each of its moves.
// Both end in the same state, having done the same things in the same order.

namespace {

constexpr int kWaitMs = 60'000;
constexpr int kPlays = 200;     // several games of at most 42 moves
constexpr int kTicksAMove = 3;  // the tornado strikes every 21 ticks

// A side's own chance, drawn from a seeded sequence.
class SeededDraws final : public RandomSource {
public:
    explicit SeededDraws(unsigned seed) : engine_(seed) {}
    int Draw(int n) override { return int(engine_() % unsigned(n)); }

private:
    std::minstd_rand engine_;
};

// A cell whose line has a landing, picked at random.
net::Point Pick(const GameState& state, std::minstd_rand& picker)
{
    for (;;) {
        int col = 1 + int(picker() % Plateau::kColumns);
        int row = 1 + int(picker() % Plateau::kRows);
        const net::Point cell{col, row};
        if (FindLanding(state.Board, state.ActiveMagnet, col, row))
            return cell;
    }
}

// One end: the rules' game as the window holds it, the tornado that strikes
// it, and the session that plays it over the link. An outcome's box is closed
// from the event loop, as a player would close it.
class Side final : public net::Board {
public:
    Side(bool hosting, net::Link& link, unsigned seed)
        : link_(link), own_(seed), random_(own_), game_(log_, log_, random_), picker_(seed),
          states_([] { return false; }, [this] { Settle(); },
                  [this](std::function<void()> call) {
                      QMetaObject::invokeMethod(&window_, std::move(call), Qt::QueuedConnection);
                  }),
          tornado_(window_, game_, log_, random_, states_,
                   {
                       [this](Magnet magnet) { shownMagnet_ = magnet; },
                       [this] { session_.ForcedDrop(); },
                       [this] { game_.SetActiveMagnet(shownMagnet_); },
                   },
                   [] {}),
          session_(hosting, *this, random_,
                   {
                       [this](const net::Message& message) { link_.Send(message); },
                       [this](net::Failure failure) { failures << net::Text(failure); },
                       [this] { Settle(); },
                   })
    {
        random_.SetRelayed(true);
        QObject::connect(&link_, &net::Link::Received, &window_, [this](const net::Message& message) {
            if (!session_.Receive(message))
                failures << QStringLiteral("flood");
            Settle();
        });
    }

    QStringList failures;
    int outcomes = 0;
    int strikes = 0;

    net::Session& Session() { return session_; }
    const GameState& State() const override { return game_.State(); }
    const std::vector<std::string>& Log() const { return log_.log; }

    // The own player's move, once due and settled; the host's timer ticks
    // first, as a player thinks for a few seconds.
    bool Step(int& plays)
    {
        if (!Settled() || session_.RemoteDue() || plays >= kPlays)
            return false;
        for (int tick = 0; session_.Hosting() && tick < kTicksAMove; ++tick) {
            session_.TimerTick();
            if (!Settled() || session_.RemoteDue())
                return true;  // a strike under way, or its drop passed the turn
        }
        // A strike's magnet may leave no line open: the player starts again.
        if (!AnyLanding(game_.State().Board, game_.State().ActiveMagnet)) {
            session_.Restart();
            return true;
        }
        const net::Point cell = Pick(game_.State(), picker_);
        pointer_ = cell;
        session_.PawnInHandMoved(cell);
        session_.LocalMove(cell.col, cell.row);
        ++plays;
        return true;
    }

    // net::Board
    Outcome Play(int col, int row, bool) override
    {
        const WindowStates::Scope dropping(states_, WindowStates::State::Dropping);
        const Outcome outcome = game_.PlayMove(col, row);
        if (outcome.Over()) {
            ++outcomes;
            states_.Enter(WindowStates::State::BoxOpen);
            QMetaObject::invokeMethod(
                &window_,
                [this] {
                    game_.ResetBoard();
                    session_.GameConcluded();
                    states_.Leave(WindowStates::State::BoxOpen);
                },
                Qt::QueuedConnection);
        }
        return outcome;
    }
    void Preview(int, int) override {}
    std::optional<net::Point> PointerCell() const override { return pointer_; }
    void NewGame() override { game_.NewGame(); }
    void ApplySettings(const net::Settings& settings) override
    {
        shownMagnet_ = settings.magnet;
        game_.SetActiveMagnet(settings.magnet);
        game_.SetMode1(settings.mode1);
        game_.SetAjouterpionbi(settings.bi);
        game_.SetTornade(settings.tornado);
        game_.SetSignal3pionsaligns(settings.warn);
    }
    void Tick(std::function<void()> done) override
    {
        if (game_.State().Tornado.Value() == 0)
            ++strikes;
        tornado_.Advance(std::move(done));
    }

private:
    bool Settled() const { return !states_.Busy() && !states_.In(WindowStates::State::Tornado); }
    void Settle()
    {
        QMetaObject::invokeMethod(
            &window_, [this] { session_.HandleWaiting([this] { return Settled(); }); }, Qt::QueuedConnection);
    }

    net::Link& link_;
    QWidget window_;
    Recorder log_;
    SeededDraws own_;
    RelayedRandom random_;
    Game game_;
    std::minstd_rand picker_;
    WindowStates states_;
    Magnet shownMagnet_ = Magnet::Bas;
    Tornado tornado_;
    std::optional<net::Point> pointer_;
    net::Session session_;
};

}  // namespace

Q_DECLARE_METATYPE(Magnet)

class TestWholeGame : public QObject {
    Q_OBJECT

private slots:
    void bothBoardsStayIdentical_data();
    void bothBoardsStayIdentical();
};

void TestWholeGame::bothBoardsStayIdentical_data()
{
    QTest::addColumn<Magnet>("magnet");
    QTest::addColumn<bool>("win");
    QTest::newRow("bottom_magnet_four_win") << Magnet::Bas << true;
    QTest::newRow("left_magnet_four_lose") << Magnet::Gauche << false;
}

void TestWholeGame::bothBoardsStayIdentical()
{
    QFETCH(Magnet, magnet);
    QFETCH(bool, win);
    // The moves come as fast as the loop runs: no rate limit.
    net::Timing timing;
    timing.rate = std::chrono::milliseconds(0);
    net::Host host(timing);
    QVERIFY(host.Listen(0));
    net::Joiner joiner(timing);
    QSignalSpy joined(&joiner, &net::Joiner::Joined);
    joiner.Connect(QStringLiteral("127.0.0.1:%1").arg(host.Port()), host.Code());
    QTRY_COMPARE_WITH_TIMEOUT(joined.count(), 1, kWaitMs);
    const auto hostLink = host.TakeLink();
    const auto joinerLink = joiner.TakeLink();
    QVERIFY(hostLink && joinerLink);

    Side atHost(true, *hostLink, 2024);
    Side atJoiner(false, *joinerLink, 7);
    atHost.ApplySettings(net::Settings{magnet, win, true, true, false, PawnKind::Red});
    atHost.Session().Begin();

    int plays = 0;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        atHost.Step(plays);
        atJoiner.Step(plays);
    });
    driver.start(0);
    const auto done = [&] {
        return !atHost.failures.isEmpty() || !atJoiner.failures.isEmpty() ||
               (plays >= kPlays && atJoiner.State() == atHost.State() && !atHost.Session().Waiting() &&
                !atJoiner.Session().Waiting());
    };
    QTRY_VERIFY_WITH_TIMEOUT(done(), kWaitMs);
    driver.stop();

    QVERIFY2(atHost.failures.isEmpty(), qPrintable(atHost.failures.join(QLatin1Char('\n'))));
    QVERIFY2(atJoiner.failures.isEmpty(), qPrintable(atJoiner.failures.join(QLatin1Char('\n'))));
    QVERIFY(atJoiner.State() == atHost.State());
    QVERIFY(atJoiner.Log() == atHost.Log());
    // The games went as far as the case is about: bi pawns, strikes and outcomes.
    QVERIFY(std::count(atHost.Log().begin(), atHost.Log().end(), "boing5.wav") > 0);
    QVERIFY(atHost.strikes > 0);
    QCOMPARE(atJoiner.strikes, atHost.strikes);
    QVERIFY(atHost.outcomes >= 2);
}

QTEST_MAIN(TestWholeGame)
#include "WholeGameTest.moc"
