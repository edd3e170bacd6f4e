#include "window/NetworkController.h"

#include "network/Checks.h"
#include "network/Host.h"
#include "network/Joiner.h"
#include "network/Link.h"
#include "rules/FindLanding.h"
#include "rules/Game.h"
#include "rules/RelayedRandom.h"
#include "window/GameMenu.h"
#include "window/NetworkDialogs.h"
#include "window/WindowStates.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

// The protocol's draws are those of the bi chance.
static_assert(net::kBiDraws == Game::kBiChance);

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

QString LostText(net::Failure failure)
{
    return QStringLiteral("La connexion avec l'adversaire est perdue.\n") + net::Text(failure);
}

}  // namespace

// A message, a move or a tick being played: nothing else is handled meanwhile,
// even by the event loops of its boxes and its tornado.
class NetworkController::Handling {
public:
    explicit Handling(NetworkController& controller) : handling_(controller.handling_) { handling_ = true; }
    ~Handling() { handling_ = false; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    bool& handling_;
};

NetworkController::NetworkController(QWidget& window, const GameMenu& menu, Game& game, WindowStates& states,
                                     RelayedRandom& random, Window actions)
    : window_(window), menu_(menu), game_(game), states_(states), random_(random),
      actions_(std::move(actions)), port_(net::kDefaultPort)
{
    connect(menu.Heberger1, &QAction::triggered, this,
            [this] { states_.Command([this] { ShowHostBox(); }); });
    connect(menu.Rejoindre1, &QAction::triggered, this,
            [this] { states_.Command([this] { ShowJoinDialog(); }); });
    // Messages that came while the menu showed wait until its item has run.
    connect(menu.PopupMenu1, &QMenu::aboutToHide, this, &NetworkController::Settled, Qt::QueuedConnection);
}

NetworkController::~NetworkController()
{
    Close();
}

bool NetworkController::RemoteDue() const
{
    if (!Connected()) {
        return false;
    }
    return handling_ || striking_ || awaitingPlay_ || awaitingNew_ || !hostColour_ ||
           game_.State().SideDue != OwnColour();
}

int NetworkController::OwnColour() const
{
    const int host = hostColour_.value_or(PawnKind::Red);
    return hosting_ ? host : OtherColour(host);
}

bool NetworkController::JoinerDue() const
{
    return hostColour_ && game_.State().SideDue == OtherColour(*hostColour_);
}

bool NetworkController::Lands(int& col, int& row) const
{
    return FindLanding(game_.State().Board, game_.State().ActiveMagnet, col, row);
}

void NetworkController::Send(const net::Message& message)
{
    if (link_) {
        link_->Send(message);
    }
}

// Setting up: the host's box, the join dialog.

void NetworkController::OpenDialog(QDialog* dialog)
{
    // The game waits under the dialog as under any box: no tick, no click.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    states_.Enter(WindowStates::State::BoxOpen);
    connect(dialog, &QDialog::finished, this, [this] {
        // The host that has an opponent stays, to turn any other away as busy.
        if (!Connected()) {
            Retire(std::move(host_));
        }
        Retire(std::move(joiner_));
        states_.Leave(WindowStates::State::BoxOpen);
    });
    dialog->open();
}

void NetworkController::ShowHostBox()
{
    if (Connected() || hostBox_ || joinDialog_) {
        return;
    }
    hostBox_ = new HostBox(&window_, port_);
    connect(hostBox_, &HostBox::ListenRequested, this, &NetworkController::Listen);
    OpenDialog(hostBox_);
    Listen(port_);
}

void NetworkController::Listen(quint16 port)
{
    Retire(std::move(host_));
    host_ = std::make_unique<net::Host>(timing_);
    connect(host_.get(), &net::Host::Joined, this, [this] {
        Start(host_->TakeLink(), true);
        hostBox_->accept();
    });
    // Once the game has begun, the host's refusals are its own business.
    connect(host_.get(), &net::Host::Rejected, this, [this](net::Failure failure) {
        if (hostBox_) {
            hostBox_->ShowNotice(net::Text(failure));
        }
    });
    connect(host_.get(), &net::Host::Failed, this, [this](net::Failure failure) {
        if (hostBox_) {
            hostBox_->ShowProblem(net::Text(failure));
        }
        if (!Connected()) {
            Retire(std::move(host_));
        }
    });
    // A port that cannot be listened on comes as Failed, within the call.
    if (host_->Listen(port)) {
        hostBox_->ShowListening(host_->Port(), host_->Code(), net::Host::Addresses());
    }
}

void NetworkController::ShowJoinDialog()
{
    if (Connected() || hostBox_ || joinDialog_) {
        return;
    }
    joinDialog_ = new JoinDialog(&window_);
    connect(joinDialog_, &JoinDialog::JoinRequested, this, &NetworkController::Join);
    OpenDialog(joinDialog_);
}

void NetworkController::Join(const QString& address, const QString& code)
{
    Retire(std::move(joiner_));
    joiner_ = std::make_unique<net::Joiner>(timing_);
    connect(joiner_.get(), &net::Joiner::Joined, this, [this] {
        std::unique_ptr<net::Link> link = joiner_->TakeLink();
        joinDialog_->accept();
        Start(std::move(link), false);
    });
    connect(joiner_.get(), &net::Joiner::Failed, this, [this](net::Failure failure) {
        joinDialog_->ShowConnecting(false);
        Retire(std::move(joiner_));
        Report(net::Text(failure));
    });
    joinDialog_->ShowConnecting(true);
    joiner_->Connect(address, code);
}

void NetworkController::Start(std::unique_ptr<net::Link> link, bool hosting)
{
    link_ = std::move(link);
    hosting_ = hosting;
    connect(link_.get(), &net::Link::Received, this, &NetworkController::Receive);
    connect(link_.get(), &net::Link::Lost, this, &NetworkController::Lost);
    random_.SetRelayed(true);
    Lock(true);
    if (hosting_) {
        hostColour_ = PawnKind::Red;
        HostSendsGame(true);
    }
}

// Messages: kept in order, handled when the window is settled.

void NetworkController::Receive(const net::Message& message)
{
    // A pointer that moves on only counts where it ends.
    if (!waiting_.empty() && std::holds_alternative<net::Point>(message) &&
        std::holds_alternative<net::Point>(waiting_.back())) {
        waiting_.back() = message;
    } else if (waiting_.size() == kMaxWaiting) {
        Fail(net::Failure::Flood);
        return;
    } else {
        waiting_.push_back(message);
    }
    QMetaObject::invokeMethod(this, &NetworkController::HandleWaiting, Qt::QueuedConnection);
}

void NetworkController::Settled()
{
    if (Connected() && !waiting_.empty()) {
        QMetaObject::invokeMethod(this, &NetworkController::HandleWaiting, Qt::QueuedConnection);
    }
}

bool NetworkController::CanHandle() const
{
    return Connected() && !handling_ && !striking_ && !states_.Busy() &&
           !states_.In(WindowStates::State::MenuOpen) && !states_.In(WindowStates::State::Tornado);
}

bool NetworkController::StrikeAwaitsItsDrop() const
{
    // A strike's tick is played with what follows it: its drop, or the state
    // that says none landed.
    const auto* tick = std::get_if<net::Tick>(&waiting_.front());
    return !hosting_ && tick && tick->strike && waiting_.size() < 2;
}

void NetworkController::HandleWaiting()
{
    while (!waiting_.empty() && CanHandle() && !StrikeAwaitsItsDrop()) {
        const net::Message message = std::move(waiting_.front());
        waiting_.pop_front();
        std::optional<net::Failure> failure;
        {
            const Handling handling(*this);
            failure = Handle(message);
        }
        if (failure) {
            Fail(*failure);
        }
    }
}

std::optional<net::Failure> NetworkController::Handle(const net::Message& message)
{
    if (const auto* point = std::get_if<net::Point>(&message)) {
        ShowRemotePoint(*point);
        return std::nullopt;
    }
    return hosting_ ? HostHandles(message) : JoinerHandles(message);
}

void NetworkController::ShowRemotePoint(const net::Point& point)
{
    if (hosting_) {
        remotePoint_ = QPoint(point.col, point.row);
    }
    // A point that crossed a change of turn is not shown over the own pawn.
    if (hostColour_ && game_.State().SideDue != OwnColour()) {
        actions_.preview(point.col, point.row);
    }
}

// The host's side.

std::optional<net::Failure> NetworkController::HostHandles(const net::Message& message)
{
    return std::visit(Overloaded{
                          [this](const net::Move& move) { return HostMove(move); },
                          [this](const net::NewGame& request) -> std::optional<net::Failure> {
                              if (request.hostColour) {
                                  return net::Failure::Protocol;
                              }
                              HostNewGame(false);
                              return std::nullopt;
                          },
                          [](const auto&) -> std::optional<net::Failure> { return net::Failure::Protocol; },
                      },
                      message);
}

std::optional<net::Failure> NetworkController::HostMove(const net::Move& move)
{
    const bool stale = std::exchange(staleMoveExpected_, false);
    if (const auto failure = net::CheckMove(game_.State(), OtherColour(*hostColour_), move)) {
        return stale && *failure == net::Failure::OutOfTurn ? std::nullopt : failure;
    }
    // Played and sent with the joiner's own cell; the landing is the same on both.
    HostPlay(move.col, move.row, true);
    return std::nullopt;
}

void NetworkController::HostNewGame(bool withSettings)
{
    hostColour_ = OtherColour(*hostColour_);
    HostSendsGame(withSettings);
}

void NetworkController::HostSendsGame(bool withSettings)
{
    lastPoint_.reset();
    actions_.newGame();
    if (withSettings) {
        Send(net::Settings::From(game_.State(), *hostColour_));
    } else {
        Send(net::NewGame{*hostColour_});
    }
}

void NetworkController::HostPlay(int col, int row, bool remote)
{
    std::optional<int> draw;
    if (game_.State().Ajouterpionbi) {
        draw = random_.DrawOwn(Game::kBiChance);
        random_.Queue(*draw);
    }
    Send(net::Play{col, row, draw});
    ++playsSent_;
    if (remote) {
        PlayRemote(col, row);
    } else {
        actions_.play(col, row);
    }
    random_.TakeAgreement();
    lastPoint_.reset();
    // The board as the move left it, the last move's of a game included: the
    // next game begins once the host has closed the outcome's box.
    Send(net::State::From(game_.State()));
}

Outcome NetworkController::PlayRemote(int col, int row)
{
    actions_.preview(col, row);
    const WindowStates::Scope dropping(states_, WindowStates::State::ComputerDropping);
    return actions_.play(col, row);
}

void NetworkController::GameConcluded()
{
    if (Hosting()) {
        HostNewGame(false);
    }
}

// The joiner's side.

std::optional<net::Failure> NetworkController::JoinerHandles(const net::Message& message)
{
    return std::visit(Overloaded{
                          [this](const net::Settings& settings) -> std::optional<net::Failure> {
                              actions_.applySettings(settings);
                              JoinerNewGame(settings.hostColour);
                              return std::nullopt;
                          },
                          [this](const net::NewGame& game) -> std::optional<net::Failure> {
                              if (!game.hostColour) {
                                  return net::Failure::Protocol;
                              }
                              JoinerNewGame(*game.hostColour);
                              return std::nullopt;
                          },
                          [this](const net::Play& play) { return JoinerPlay(play); },
                          [this](const net::Tick& tick) { return JoinerTick(tick); },
                          [this](const net::State& state) -> std::optional<net::Failure> {
                              if (!state.Matches(hostColour_ ? game_.State() : ended_)) {
                                  return net::Failure::Desync;
                              }
                              return std::nullopt;
                          },
                          [](const auto&) -> std::optional<net::Failure> { return net::Failure::Protocol; },
                      },
                      message);
}

void NetworkController::JoinerNewGame(int hostColour)
{
    hostColour_ = hostColour;
    awaitingPlay_ = false;
    awaitingNew_ = false;
    lastPoint_.reset();
    actions_.newGame();
}

std::optional<net::Failure> NetworkController::JoinerPlay(const net::Play& play)
{
    if (!hostColour_) {
        return net::Failure::Desync;  // between two games
    }
    if (const auto failure = net::CheckPlay(game_.State(), play)) {
        return failure;
    }
    if (play.draw) {
        random_.Queue(*play.draw);
    }
    awaitingPlay_ = false;
    lastPoint_.reset();
    const Outcome outcome = PlayRemote(play.col, play.row);
    if (!random_.TakeAgreement()) {
        return net::Failure::Desync;
    }
    if (outcome.Over()) {
        ended_ = game_.State();
        hostColour_.reset();  // the next game comes with NEW
    }
    return std::nullopt;
}

std::optional<net::Failure> NetworkController::JoinerTick(const net::Tick& tick)
{
    if (const auto failure = net::CheckTick(game_.State(), tick)) {
        return failure;
    }
    if (!tick.strike) {
        actions_.tick({});
        return random_.TakeAgreement() ? std::nullopt : std::optional(net::Failure::Desync);
    }
    random_.Queue(static_cast<int>(*tick.strike));
    if (const auto* play = std::get_if<net::Play>(&waiting_.front())) {
        forcedPlay_ = *play;
        waiting_.pop_front();
    } else if (!std::holds_alternative<net::State>(waiting_.front())) {
        return net::Failure::Protocol;
    }
    // Nothing else is handled until the strike's drop is over.
    striking_ = true;
    actions_.tick([this] { JoinerStruck(); });
    return std::nullopt;
}

void NetworkController::JoinerStruck()
{
    striking_ = false;
    forcedPlay_.reset();
    if (!Connected()) {
        return;
    }
    std::optional<net::Failure> failure = std::exchange(forcedFailure_, std::nullopt);
    if (!random_.TakeAgreement()) {
        failure = net::Failure::Desync;
    }
    if (failure) {
        Fail(*failure);
        return;
    }
    Settled();
}

// The window's events.

void NetworkController::LocalMove(int col, int row)
{
    if (RemoteDue() || !Lands(col, row)) {
        return;
    }
    if (hosting_) {
        const Handling handling(*this);
        HostPlay(col, row, false);
        return;
    }
    awaitingPlay_ = true;
    Send(net::Move{col, row});
}

void NetworkController::ForcedDrop()
{
    if (!hosting_) {
        if (forcedPlay_) {
            forcedFailure_ = JoinerPlay(*std::exchange(forcedPlay_, std::nullopt));
        }
        return;
    }
    const bool joiner = JoinerDue();
    std::optional<QPoint> cell = joiner ? remotePoint_ : actions_.pointerCell();
    int col = cell ? cell->x() : 0;
    int row = cell ? cell->y() : 0;
    if (!cell || !Lands(col, row)) {
        return;
    }
    if (joiner) {
        ExpectStaleMove();
        HostPlay(col, row, true);
        return;
    }
    // The host's own pawn drops as it would off the network.
    const WindowStates::Scope dropping(states_, WindowStates::State::Dropping);
    HostPlay(col, row, false);
}

void NetworkController::ExpectStaleMove()
{
    // The host is about to change the game under the joiner's feet: a move
    // it sent before it heard of the change may still come, out of turn.
    staleMoveExpected_ = staleMoveExpected_ || JoinerDue();
}

void NetworkController::TimerTick()
{
    // The host's ticks run under its menu as off the network; never inside a
    // message, a move or another tick.
    if (!Hosting() || handling_ || striking_ || !states_.Takes(WindowStates::Event::Tick)) {
        return;
    }
    Countdown next = game_.State().Tornado;
    if (next.Tick() == Countdown::TickResult::Strike) {
        HostStrike();
        return;
    }
    const Handling handling(*this);
    Send(net::Tick{});
    actions_.tick({});
    random_.TakeAgreement();
}

void NetworkController::HostStrike()
{
    const auto magnet = static_cast<Magnet>(random_.DrawOwn(kMagnetCount));
    random_.Queue(static_cast<int>(magnet));
    Send(net::Tick{magnet});
    striking_ = true;
    actions_.tick([this, plays = playsSent_] {
        striking_ = false;
        if (!Connected()) {
            return;
        }
        // A drop that landed has sent its state already.
        if (playsSent_ == plays) {
            Send(net::State::From(game_.State()));
        }
        random_.TakeAgreement();
        Settled();
    });
}

void NetworkController::PawnInHandMoved(QPoint cell)
{
    if (!Connected() || RemoteDue() || lastPoint_ == cell) {
        return;
    }
    lastPoint_ = cell;
    Send(net::Point{cell.x(), cell.y()});
}

void NetworkController::SettingsChanged()
{
    if (Hosting()) {
        ExpectStaleMove();
        HostNewGame(true);
    }
}

void NetworkController::Restart()
{
    if (hosting_) {
        ExpectStaleMove();
        HostNewGame(false);
        return;
    }
    // The host starts the new game; until it does, no move is asked.
    awaitingNew_ = true;
    Send(net::NewGame{});
}

// The end of network play.

void NetworkController::Fail(net::Failure failure)
{
    if (link_) {
        link_->Close();
    }
    Lost(failure);
}

void NetworkController::Lost(net::Failure failure)
{
    Stop();
    Report(LostText(failure));
}

void NetworkController::Close()
{
    Retire(std::move(host_));
    Retire(std::move(joiner_));
    if (link_) {
        link_->Close();
        Stop();
    }
}

void NetworkController::Stop()
{
    Retire(std::move(host_));
    Retire(std::move(link_));
    waiting_.clear();
    hostColour_.reset();
    awaitingPlay_ = false;
    awaitingNew_ = false;
    remotePoint_.reset();
    staleMoveExpected_ = false;
    striking_ = false;
    forcedPlay_.reset();
    lastPoint_.reset();
    random_.SetRelayed(false);
    Lock(false);
}

void NetworkController::Lock(bool connected)
{
    // Both: no undo, no load, no values of the moves (they would help one
    // side only), no computer (its levels would start a new game
    // on one side only) and no second network game; the joiner plays with the
    // host's magnet, mode and options.
    for (QAction* action : {menu_.Chargerunepartie1, menu_.Heberger1, menu_.Rejoindre1, menu_.Valeurs1}) {
        action->setEnabled(!connected);
    }
    menu_.seats->setEnabled(!connected);
    menu_.levels->setEnabled(!connected);
    const bool settings = !connected || hosting_;
    for (QAction* action :
         {menu_.Mode1, menu_.Mode2, menu_.Ajouterpionbi, menu_.Tornade1, menu_.Signal3pionsaligns}) {
        action->setEnabled(settings);
    }
    for (QAction* action : menu_.magnets) {
        action->setEnabled(settings);
    }
    actions_.connected(connected);
}

void NetworkController::Report(const QString& message)
{
    // Never from inside the network's signals: the box runs an event loop of its own.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            actions_.error(message);
            if (joinDialog_) {
                joinDialog_->activateWindow();
            }
        },
        Qt::QueuedConnection);
}

void NetworkController::Retire(std::unique_ptr<QObject> object)
{
    if (object) {
        // Nothing it still says reaches the controller.
        disconnect(object.get(), nullptr, this, nullptr);
        object->setParent(this);
        object.release()->deleteLater();
    }
}
