#include "window/NetworkController.h"

#include "network/Host.h"
#include "network/Joiner.h"
#include "network/Link.h"
#include "rules/Game.h"
#include "rules/RelayedRandom.h"
#include "window/GameMenu.h"
#include "window/NetworkDialogs.h"
#include "window/WindowStates.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {

QString LostText(net::Failure failure)
{
    return QCoreApplication::translate("NetworkController", "La connexion avec l'adversaire est perdue.\n") +
           net::Text(failure);
}

}  // namespace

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

int NetworkController::OwnColour() const
{
    return session_ ? session_->OwnColour() : PawnKind::Red;
}

bool NetworkController::RemoteDue() const
{
    return session_ && session_->RemoteDue();
}

void NetworkController::Send(const net::Message& message)
{
    if (link_) {
        link_->Send(message);
    }
}

// net::Board: the window's game.

const GameState& NetworkController::State() const
{
    return game_.State();
}

Outcome NetworkController::Play(int col, int row, bool remote)
{
    if (!remote) {
        const WindowStates::Scope dropping(states_, WindowStates::State::Dropping);
        return actions_.play(col, row);
    }
    actions_.preview(col, row);
    const WindowStates::Scope dropping(states_, WindowStates::State::ComputerDropping);
    return actions_.play(col, row);
}

void NetworkController::Preview(int col, int row)
{
    actions_.preview(col, row);
}

std::optional<net::Point> NetworkController::PointerCell() const
{
    const std::optional<QPoint> cell = actions_.pointerCell();
    return cell ? std::optional(net::Point{cell->x(), cell->y()}) : std::nullopt;
}

void NetworkController::NewGame()
{
    actions_.newGame();
}

void NetworkController::ApplySettings(const net::Settings& settings)
{
    actions_.applySettings(settings);
}

void NetworkController::Tick(std::function<void()> done)
{
    actions_.tick(std::move(done));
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
    net::Board& board = *this;
    session_ = std::make_unique<net::Session>(hosting, board, random_,
                                              net::Session::Outbox{
                                                  [this](const net::Message& message) { Send(message); },
                                                  // A session already stopped says nothing more.
                                                  [this](net::Failure failure) {
                                                      if (session_) {
                                                          Fail(failure);
                                                      }
                                                  },
                                                  [this] { Settled(); },
                                              });
    connect(link_.get(), &net::Link::Received, this, &NetworkController::Receive);
    connect(link_.get(), &net::Link::Lost, this, &NetworkController::Lost);
    random_.SetRelayed(true);
    Lock(true);
    if (hosting) {
        session_->Begin();
    }
}

// Messages: kept in order, handled when the window is settled.

void NetworkController::Receive(const net::Message& message)
{
    if (!session_->Receive(message)) {
        Fail(net::Failure::Flood);
        return;
    }
    QMetaObject::invokeMethod(this, &NetworkController::HandleWaiting, Qt::QueuedConnection);
}

void NetworkController::Settled()
{
    if (session_ && session_->Waiting()) {
        QMetaObject::invokeMethod(this, &NetworkController::HandleWaiting, Qt::QueuedConnection);
    }
}

bool NetworkController::CanHandle() const
{
    return !states_.Busy() && !states_.In(WindowStates::State::MenuOpen) &&
           !states_.In(WindowStates::State::Tornado);
}

void NetworkController::HandleWaiting()
{
    if (session_) {
        session_->HandleWaiting([this] { return CanHandle(); });
    }
}

// The window's events.

void NetworkController::LocalMove(int col, int row)
{
    session_->LocalMove(col, row);
}

void NetworkController::ForcedDrop()
{
    session_->ForcedDrop();
}

void NetworkController::TimerTick()
{
    // The host's ticks run under its menu as off the network.
    if (session_ && states_.Takes(WindowStates::Event::Tick)) {
        session_->TimerTick();
    }
}

void NetworkController::PawnInHandMoved(QPoint cell)
{
    if (session_) {
        session_->PawnInHandMoved(net::Point{cell.x(), cell.y()});
    }
}

void NetworkController::SettingsChanged()
{
    session_->SettingsChanged();
}

void NetworkController::Restart()
{
    session_->Restart();
}

void NetworkController::GameConcluded()
{
    if (session_) {
        session_->GameConcluded();
    }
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
    // Gone once the call that may be running from it is over.
    QMetaObject::invokeMethod(
        this, [session = std::shared_ptr<net::Session>(std::move(session_))] {}, Qt::QueuedConnection);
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
    const bool settings = !connected || Hosting();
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
