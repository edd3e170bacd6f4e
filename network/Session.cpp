#include "network/Session.h"

#include "network/Checks.h"
#include "rules/FindLanding.h"
#include "rules/Game.h"
#include "rules/RelayedRandom.h"

#include <utility>

namespace net {
namespace {

// The protocol's draws are those of the bi chance.
static_assert(kBiDraws == Game::kBiChance);

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

int OtherColour(int colour)
{
    return colour == PawnKind::Red ? PawnKind::Yellow : PawnKind::Red;
}

}  // namespace

// A message, a move or a tick being played: nothing else is handled meanwhile.
class Session::Handling {
public:
    explicit Handling(Session& session) : handling_(session.handling_) { handling_ = true; }
    ~Handling() { handling_ = false; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    bool& handling_;
};

Session::Session(bool hosting, Board& board, RelayedRandom& random, Outbox outbox)
    : hosting_(hosting), board_(board), random_(random), outbox_(std::move(outbox)),
      phase_(hosting ? Phase::Playing : Phase::Waiting)
{
}

Session::~Session() = default;

int Session::OwnColour() const
{
    return hosting_ ? hostColour_ : OtherColour(hostColour_);
}

bool Session::RemoteDue() const
{
    return Busy() || phase_ != Phase::Playing || board_.State().SideDue != OwnColour();
}

bool Session::JoinerDue() const
{
    return phase_ != Phase::Waiting && board_.State().SideDue == OtherColour(hostColour_);
}

bool Session::Lands(int& col, int& row) const
{
    return FindLanding(board_.State().Board, board_.State().ActiveMagnet, col, row);
}

void Session::Fail(Failure failure)
{
    waiting_.clear();
    outbox_.fail(failure);
}

std::function<void()> Session::WhileAlive(std::function<void()> call) const
{
    return [alive = std::weak_ptr<Session*>(self_), call = std::move(call)] {
        if (alive.lock()) {
            call();
        }
    };
}

void Session::Begin()
{
    hostColour_ = PawnKind::Red;
    HostSendsGame(true);
}

// Messages: kept in order, handled when the window is settled.

bool Session::Receive(const Message& message)
{
    // A pointer that moves on only counts where it ends.
    if (!waiting_.empty() && std::holds_alternative<Point>(message) &&
        std::holds_alternative<Point>(waiting_.back())) {
        waiting_.back() = message;
        return true;
    }
    if (waiting_.size() == kMaxWaiting) {
        return false;
    }
    waiting_.push_back(message);
    return true;
}

bool Session::StrikeAwaitsItsDrop() const
{
    // A strike's tick is played with what follows it: its drop, or the state
    // that says none landed.
    const auto* tick = std::get_if<Tick>(&waiting_.front());
    return !hosting_ && tick && tick->strike && waiting_.size() < 2;
}

void Session::HandleWaiting(const std::function<bool()>& settled)
{
    while (!waiting_.empty() && !Busy() && settled() && !StrikeAwaitsItsDrop()) {
        const Message message = std::move(waiting_.front());
        waiting_.pop_front();
        std::optional<Failure> failure;
        {
            const Handling handling(*this);
            failure = Handle(message);
        }
        if (failure) {
            Fail(*failure);
            return;
        }
    }
}

std::optional<Failure> Session::Handle(const Message& message)
{
    if (const auto* point = std::get_if<Point>(&message)) {
        ShowRemotePoint(*point);
        return std::nullopt;
    }
    return hosting_ ? HostHandles(message) : JoinerHandles(message);
}

void Session::ShowRemotePoint(const Point& point)
{
    if (hosting_) {
        remotePoint_ = point;
    }
    // A point that crossed a change of turn is not shown over the own pawn.
    if (phase_ != Phase::Waiting && board_.State().SideDue != OwnColour()) {
        board_.Preview(point.col, point.row);
    }
}

// The host's side.

std::optional<Failure> Session::HostHandles(const Message& message)
{
    return std::visit(Overloaded{
                          [this](const Move& move) { return HostMove(move); },
                          [this](const NewGame& request) -> std::optional<Failure> {
                              if (request.hostColour) {
                                  return Failure::Protocol;
                              }
                              HostNewGame(false);
                              return std::nullopt;
                          },
                          [](const auto&) -> std::optional<Failure> { return Failure::Protocol; },
                      },
                      message);
}

std::optional<Failure> Session::HostMove(const Move& move)
{
    const bool stale = std::exchange(staleMoveExpected_, false);
    if (const auto failure = CheckMove(board_.State(), OtherColour(hostColour_), move)) {
        return stale && *failure == Failure::OutOfTurn ? std::nullopt : failure;
    }
    // Played and sent with the joiner's own cell; the landing is the same on both.
    HostPlay(move.col, move.row, true);
    return std::nullopt;
}

void Session::HostNewGame(bool withSettings)
{
    hostColour_ = OtherColour(hostColour_);
    HostSendsGame(withSettings);
}

void Session::HostSendsGame(bool withSettings)
{
    lastPoint_.reset();
    board_.NewGame();
    if (withSettings) {
        outbox_.send(Settings::From(board_.State(), hostColour_));
    } else {
        outbox_.send(NewGame{hostColour_});
    }
}

void Session::HostPlay(int col, int row, bool remote)
{
    std::optional<int> draw;
    if (board_.State().Ajouterpionbi) {
        draw = random_.DrawOwn(Game::kBiChance);
        random_.Queue(*draw);
    }
    outbox_.send(Play{col, row, draw});
    ++playsSent_;
    board_.Play(col, row, remote);
    random_.TakeAgreement();
    lastPoint_.reset();
    // The board as the move left it, the last move's of a game included: the
    // next game begins once the host has closed the outcome's box.
    outbox_.send(State::From(board_.State()));
}

void Session::GameConcluded()
{
    if (hosting_) {
        HostNewGame(false);
    }
}

void Session::HostStrike()
{
    const auto magnet = static_cast<Magnet>(random_.DrawOwn(kMagnetCount));
    random_.Queue(static_cast<int>(magnet));
    outbox_.send(Tick{magnet});
    striking_ = true;
    board_.Tick(WhileAlive([this, plays = playsSent_] {
        striking_ = false;
        // A drop that landed has sent its state already.
        if (playsSent_ == plays) {
            outbox_.send(State::From(board_.State()));
        }
        random_.TakeAgreement();
        outbox_.resume();
    }));
}

void Session::ExpectStaleMove()
{
    // The host is about to change the game under the joiner's feet: a move
    // it sent before it heard of the change may still come, out of turn.
    staleMoveExpected_ = staleMoveExpected_ || JoinerDue();
}

// The joiner's side.

std::optional<Failure> Session::JoinerHandles(const Message& message)
{
    return std::visit(Overloaded{
                          [this](const Settings& settings) -> std::optional<Failure> {
                              board_.ApplySettings(settings);
                              JoinerNewGame(settings.hostColour);
                              return std::nullopt;
                          },
                          [this](const NewGame& game) -> std::optional<Failure> {
                              if (!game.hostColour) {
                                  return Failure::Protocol;
                              }
                              JoinerNewGame(*game.hostColour);
                              return std::nullopt;
                          },
                          [this](const Play& play) { return JoinerPlay(play); },
                          [this](const Tick& tick) { return JoinerTick(tick); },
                          [this](const State& state) { return JoinerState(state); },
                          [](const auto&) -> std::optional<Failure> { return Failure::Protocol; },
                      },
                      message);
}

void Session::JoinerNewGame(int hostColour)
{
    hostColour_ = hostColour;
    phase_ = Phase::Playing;
    lastPoint_.reset();
    board_.NewGame();
}

std::optional<Failure> Session::JoinerPlay(const Play& play)
{
    if (phase_ == Phase::Waiting) {
        return Failure::Desync;  // between two games
    }
    if (const auto failure = CheckPlay(board_.State(), play)) {
        return failure;
    }
    if (play.draw) {
        random_.Queue(*play.draw);
    }
    if (phase_ == Phase::Moving) {
        phase_ = Phase::Playing;
    }
    lastPoint_.reset();
    const Outcome outcome = board_.Play(play.col, play.row, true);
    if (!random_.TakeAgreement()) {
        return Failure::Desync;
    }
    if (outcome.Over()) {
        ended_ = board_.State();
        phase_ = Phase::Waiting;  // the next game comes with NEW
    }
    return std::nullopt;
}

std::optional<Failure> Session::JoinerState(const State& state) const
{
    if (!state.Matches(phase_ == Phase::Waiting ? ended_ : board_.State())) {
        return Failure::Desync;
    }
    return std::nullopt;
}

std::optional<Failure> Session::JoinerTick(const Tick& tick)
{
    if (const auto failure = CheckTick(board_.State(), tick)) {
        return failure;
    }
    if (!tick.strike) {
        board_.Tick({});
        return random_.TakeAgreement() ? std::nullopt : std::optional(Failure::Desync);
    }
    random_.Queue(static_cast<int>(*tick.strike));
    if (const auto* play = std::get_if<Play>(&waiting_.front())) {
        forcedPlay_ = *play;
        waiting_.pop_front();
    } else if (!std::holds_alternative<State>(waiting_.front())) {
        return Failure::Protocol;
    }
    // Nothing else is handled until the strike's drop is over.
    striking_ = true;
    board_.Tick(WhileAlive([this] { JoinerStruck(); }));
    return std::nullopt;
}

void Session::JoinerStruck()
{
    striking_ = false;
    forcedPlay_.reset();
    std::optional<Failure> failure = std::exchange(forcedFailure_, std::nullopt);
    if (!random_.TakeAgreement()) {
        failure = Failure::Desync;
    }
    if (failure) {
        Fail(*failure);
        return;
    }
    outbox_.resume();
}

// The own side's events.

void Session::LocalMove(int col, int row)
{
    if (RemoteDue() || !Lands(col, row)) {
        return;
    }
    if (hosting_) {
        const Handling handling(*this);
        HostPlay(col, row, false);
        return;
    }
    phase_ = Phase::Moving;
    outbox_.send(Move{col, row});
}

void Session::ForcedDrop()
{
    if (!hosting_) {
        if (forcedPlay_) {
            forcedFailure_ = JoinerPlay(*std::exchange(forcedPlay_, std::nullopt));
        }
        return;
    }
    const bool joiner = JoinerDue();
    std::optional<Point> cell = joiner ? remotePoint_ : board_.PointerCell();
    int col = cell ? cell->col : 0;
    int row = cell ? cell->row : 0;
    if (!cell || !Lands(col, row)) {
        return;
    }
    if (joiner) {
        ExpectStaleMove();
    }
    HostPlay(col, row, joiner);
}

void Session::TimerTick()
{
    // Never inside a message, a move or another tick.
    if (!hosting_ || Busy()) {
        return;
    }
    Countdown next = board_.State().Tornado;
    if (next.Tick() == Countdown::TickResult::Strike) {
        HostStrike();
        return;
    }
    const Handling handling(*this);
    outbox_.send(Tick{});
    board_.Tick({});
    random_.TakeAgreement();
}

void Session::PawnInHandMoved(Point cell)
{
    if (RemoteDue() || lastPoint_ == cell) {
        return;
    }
    lastPoint_ = cell;
    outbox_.send(cell);
}

void Session::SettingsChanged()
{
    if (hosting_) {
        ExpectStaleMove();
        HostNewGame(true);
    }
}

void Session::Restart()
{
    if (hosting_) {
        ExpectStaleMove();
        HostNewGame(false);
        return;
    }
    // The host starts the new game; until it does, no move is asked.
    phase_ = Phase::Renewing;
    outbox_.send(NewGame{});
}

}  // namespace net
