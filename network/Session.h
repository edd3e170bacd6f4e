#pragma once

#include "network/Failure.h"
#include "network/Protocol.h"
#include "rules/GameState.h"
#include "rules/Outcome.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class RelayedRandom;

namespace net {

// The board a network game is played on: the window in the game, the rules
// and a recorder in tests.
class Board {
public:
    virtual ~Board() = default;

    virtual const GameState& State() const = 0;
    // Drops the pawn in hand at the 1-based cell as a click would, the other
    // side's pawn when `remote`; the outcome when it ended the game.
    virtual Outcome Play(int col, int row, bool remote) = 0;
    // Shows the pawn in hand over the line of the 1-based cell.
    virtual void Preview(int col, int row) = 0;
    // The cell under the own player's pointer; none while the window is dragged.
    virtual std::optional<Point> PointerCell() const = 0;
    // A game from its very start.
    virtual void NewGame() = 0;
    // The host's magnet, mode and options.
    virtual void ApplySettings(const Settings& settings) = 0;
    // One step of the tornado's countdown; `done` runs once it is over, the
    // drop of a strike included.
    virtual void Tick(std::function<void()> done) = 0;
};

// The rules of a network game on one side, with no window and no connection.
// The host decides: it plays its own moves and the joiner's, draws the bi
// pawns and runs the tornado, and sends each of these before playing it; the
// joiner asks for its moves and plays what it receives. Both check every
// message against their own game first; a disagreement is a failure, which
// ends network play.
//
// Messages wait in order, up to a bound, and are handled one at a time when
// the window says it is settled. The session sends through its outbox.
class Session {
public:
    // Messages that may wait at once: a quarter of an hour of tornado ticks.
    static constexpr std::size_t kMaxWaiting = 1024;

    // Where a game stands for this side. The host is always Playing.
    enum class Phase {
        Waiting,   // the joiner: no game yet, or the last one ended and the next is awaited
        Playing,   // a game under way
        Moving,    // the joiner: its MOVE sent, the host's PLAY awaited
        Renewing,  // the joiner: its NEW sent, the host's new game awaited
    };

    struct Outbox {
        std::function<void(const Message&)> send;
        // Network play must end: the session is not used again.
        std::function<void(Failure)> fail;
        // A strike is over: what waits may be handled again.
        std::function<void()> resume;
    };

    Session(bool hosting, Board& board, RelayedRandom& random, Outbox outbox);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Hosting() const { return hosting_; }
    Phase CurrentPhase() const { return phase_; }
    // The colour the own player has in the game under way.
    int OwnColour() const;
    // Whether the own player may not move now: the pawn due is the other
    // side's, a move or a new game is awaited, or something is being played.
    bool RemoteDue() const;

    // The host's first game, with its settings.
    void Begin();

    // A message from the other side, kept until it is handled; false when too
    // many wait already (a flood).
    bool Receive(const Message& message);
    bool Waiting() const { return !waiting_.empty(); }
    // Handles what waits, in order, while `settled` says the window takes it.
    void HandleWaiting(const std::function<bool()>& settled);

    // The own side's events.
    void LocalMove(int col, int row);
    // The strike's drop of the pawn in hand.
    void ForcedDrop();
    // A tick of the host's tornado timer, which the window takes.
    void TimerTick();
    void PawnInHandMoved(Point cell);
    // The host's magnet, mode or options have changed.
    void SettingsChanged();
    void Restart();
    // The player has closed the box of the game's outcome: the host begins the next.
    void GameConcluded();

private:
    class Handling;

    bool Busy() const { return handling_ || striking_; }
    bool StrikeAwaitsItsDrop() const;
    std::optional<Failure> Handle(const Message& message);
    bool JoinerDue() const;
    bool Lands(int& col, int& row) const;
    void ShowRemotePoint(const Point& point);
    void Fail(Failure failure);
    // A call that runs later only while the session lives.
    std::function<void()> WhileAlive(std::function<void()> call) const;

    // The host's side.
    std::optional<Failure> HostHandles(const Message& message);
    std::optional<Failure> HostMove(const Move& move);
    // The next game, in the other colour; the game just begun, sent.
    void HostNewGame(bool withSettings);
    void HostSendsGame(bool withSettings);
    void ExpectStaleMove();
    void HostPlay(int col, int row, bool remote);
    void HostStrike();
    // The joiner's side.
    std::optional<Failure> JoinerHandles(const Message& message);
    std::optional<Failure> JoinerPlay(const Play& play);
    std::optional<Failure> JoinerTick(const Tick& tick);
    std::optional<Failure> JoinerState(const State& state) const;
    void JoinerStruck();
    void JoinerNewGame(int hostColour);

    const bool hosting_;
    Board& board_;
    RelayedRandom& random_;
    Outbox outbox_;
    Phase phase_;
    std::deque<Message> waiting_;
    // A message, a move or a tick being played; a tornado's strike, from its
    // tick to its drop.
    bool handling_ = false;
    bool striking_ = false;
    // The host's colour in the game under way.
    int hostColour_ = PawnKind::Red;
    std::optional<Point> lastPoint_;
    // The host: where the joiner last pointed, for the tornado's drop; whether
    // a move the joiner sent before it learnt of a drop or a new game the host
    // made may still come, out of turn; the PLAYs sent so far.
    std::optional<Point> remotePoint_;
    bool staleMoveExpected_ = false;
    unsigned playsSent_ = 0;
    // The joiner: the game as it ended, which the host's state after its last
    // move describes while the next game is awaited; the drop of a strike.
    GameState ended_;
    std::optional<Play> forcedPlay_;
    std::optional<Failure> forcedFailure_;
    // Calls that come back later hold a weak copy.
    std::shared_ptr<Session*> self_ = std::make_shared<Session*>(this);
};

}  // namespace net
