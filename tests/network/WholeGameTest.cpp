#include "network/Checks.h"
#include "network/Host.h"
#include "network/Joiner.h"
#include "network/Link.h"

#include "rules/FindLanding.h"
#include "tests/rules/BoardText.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

// Two games of the rules, one behind each end of a connection, play several
// whole games with bi pawns and the tornado as the protocol says: the host
// decides every move, draw and tick, the joiner plays what it is sent and
// compares. Both end in
// the same state, having done the same things in the same order.

namespace {

constexpr int kWaitMs = 60'000;
constexpr int kPlays = 200;  // several games of at most 42 moves
constexpr int kHostColour = PawnKind::Red;
constexpr int kJoinerColour = PawnKind::Yellow;
constexpr int kMagnets = 4;  // a strike's draw names one of them

// The host's chance, remembering its last draw to send it.
class RememberedDraws final : public RandomSource {
public:
    std::optional<int> last;
    int Draw(int n) override
    {
        last = int(engine_() % unsigned(n));
        return *last;
    }

private:
    std::minstd_rand engine_{2024};
};

// The joiner's chance: the draw the host sent with its PLAY.
class ReplayedDraws final : public RandomSource {
public:
    std::optional<int> next;
    int Draw(int) override { return std::exchange(next, std::nullopt).value_or(-1); }
};

class Code final : public RandomSource {
public:
    int Draw(int) override { return 1234; }
};

// One end's game, its window as a recorder.
struct Seat {
    Recorder window;
    Game game;
    Seat(RandomSource& random) : game(window, window, random) {}
};

// A cell whose line has a landing, picked at random.
net::Move Pick(const GameState& state, std::minstd_rand& picker)
{
    for (;;) {
        int col = 1 + int(picker() % Plateau::kColumns);
        int row = 1 + int(picker() % Plateau::kRows);
        const net::Move move{col, row};
        if (FindLanding(state.Board, state.ActiveMagnet, col, row))
            return move;
    }
}

void Apply(Game& game, const net::Settings& settings)
{
    game.SetActiveMagnet(settings.magnet);
    game.SetMode1(settings.mode1);
    game.SetAjouterpionbi(settings.bi);
    game.SetTornade(settings.tornado);
    game.SetSignal3pionsaligns(settings.warn);
    game.ResetBoard();
}

long Count(const std::vector<std::string>& log, std::string_view prefix)
{
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& entry) { return entry.starts_with(prefix); });
}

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
    Code code;
    net::Host host(timing, &code);
    QVERIFY(host.Listen(0));
    net::Joiner joiner(timing);
    QSignalSpy joined(&joiner, &net::Joiner::Joined);
    joiner.Connect(QStringLiteral("127.0.0.1:%1").arg(host.Port()), host.Code());
    QTRY_COMPARE_WITH_TIMEOUT(joined.count(), 1, kWaitMs);
    const auto hostLink = host.TakeLink();
    const auto joinerLink = joiner.TakeLink();
    QVERIFY(hostLink && joinerLink);

    RememberedDraws hostDraws;
    ReplayedDraws joinerDraws;
    Seat atHost(hostDraws);
    Seat atJoiner(joinerDraws);
    std::minstd_rand picker(7);
    QStringList faults;
    int plays = 0;
    int statesCompared = 0;

    int strikes = 0;
    int outcomes = 0;
    bool joinerEnded = false;

    // The state sent describes the board as the move left it; a game that
    // ended starts the next once it has been sent.
    const auto play = [&](const net::Move& move) {
        hostDraws.last.reset();
        const Outcome outcome = atHost.game.PlayMove(move.col, move.row);
        hostLink->Send(net::Play{move.col, move.row, hostDraws.last});
        hostLink->Send(net::State::From(atHost.game.State()));
        ++plays;
        if (outcome.Over()) {
            ++outcomes;
            atHost.game.ResetBoard();
        }
    };
    // A tick before each of the host's moves; a strike drops the pawn in hand.
    const auto tick = [&] {
        if (atHost.game.TickTornado() == Countdown::TickResult::Count) {
            hostLink->Send(net::Tick{});
            return;
        }
        const auto drawn = Magnet(hostDraws.Draw(kMagnets));
        atHost.game.SetActiveMagnet(drawn);
        hostLink->Send(net::Tick{drawn});
        ++strikes;
        play(Pick(atHost.game.State(), picker));
    };
    const auto hostTurn = [&] {
        const auto due = [&] {
            return plays < kPlays && faults.isEmpty() && atHost.game.State().SideDue == kHostColour;
        };
        while (due()) {
            tick();
            if (due())
                play(Pick(atHost.game.State(), picker));
        }
    };
    connect(hostLink.get(), &net::Link::Received, this, [&](const net::Message& message) {
        const net::Move& move = std::get<net::Move>(message);
        if (const auto fault = net::CheckMove(atHost.game.State(), kJoinerColour, move)) {
            faults << QStringLiteral("host: %1").arg(net::Text(*fault));
            return;
        }
        play(move);
        hostTurn();
    });
    connect(joinerLink.get(), &net::Link::Received, this, [&](const net::Message& message) {
        if (const auto* settings = std::get_if<net::Settings>(&message)) {
            Apply(atJoiner.game, *settings);
        } else if (const auto* ticked = std::get_if<net::Tick>(&message)) {
            if (const auto fault = net::CheckTick(atJoiner.game.State(), *ticked))
                faults << QStringLiteral("joiner: %1").arg(net::Text(*fault));
            atJoiner.game.TickTornado();
            if (ticked->strike)
                atJoiner.game.SetActiveMagnet(*ticked->strike);
        } else if (const auto* played = std::get_if<net::Play>(&message)) {
            if (const auto fault = net::CheckPlay(atJoiner.game.State(), *played))
                faults << QStringLiteral("joiner: %1").arg(net::Text(*fault));
            joinerDraws.next = played->draw;
            joinerEnded = atJoiner.game.PlayMove(played->col, played->row).Over();
        } else if (const auto* state = std::get_if<net::State>(&message)) {
            ++statesCompared;
            if (!state->Matches(atJoiner.game.State()))
                faults << QStringLiteral("joiner: the boards differ after play %1").arg(statesCompared);
            if (std::exchange(joinerEnded, false))
                atJoiner.game.ResetBoard();
            if (statesCompared < kPlays && faults.isEmpty() && atJoiner.game.State().SideDue == kJoinerColour)
                joinerLink->Send(Pick(atJoiner.game.State(), picker));
        }
    });

    Apply(atHost.game, net::Settings{magnet, win, true, true, false, kHostColour});
    hostLink->Send(net::Settings::From(atHost.game.State(), kHostColour));
    hostTurn();
    QTRY_VERIFY_WITH_TIMEOUT(statesCompared == kPlays || !faults.isEmpty(), kWaitMs);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(atJoiner.game.State() == atHost.game.State());
    QVERIFY(atJoiner.window.log == atHost.window.log);
    // The games went as far as the case is about: bi pawns, strikes and outcomes.
    QVERIFY(Count(atHost.window.log, "boing5.wav") > 0);
    QVERIFY(strikes > 0);
    QVERIFY(outcomes >= 2);
}

QTEST_GUILESS_MAIN(TestWholeGame)
#include "WholeGameTest.moc"
