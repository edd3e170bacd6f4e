#pragma once

#include "network/Failure.h"
#include "network/Protocol.h"
#include "network/Timing.h"
#include "rules/GameState.h"
#include "rules/Outcome.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class Game;
class QDialog;
class HostBox;
class JoinDialog;
class QWidget;
class RelayedRandom;
class WindowStates;
struct GameMenu;
namespace net {
class Host;
class Joiner;
class Link;
}  // namespace net

// A game against a player on another computer: the host's box and the join
// dialog, then the game over the link. The host decides: it plays its own
// moves and the joiner's, draws the bi pawns and runs the tornado, and sends
// each of these before playing it; the joiner asks for its moves and plays
// what it receives through the same move as a click. Both check every
// message against their own game first, and any disagreement ends network
// play with the board kept and the game back to two players at one mouse.
//
// Messages are handled one at a time, and only while the window is settled
// (no drop, box, menu or tornado under way); those that come meanwhile wait,
// in order, up to a bound.
class NetworkController final : public QObject {
public:
    // Messages that may wait at once: a quarter of an hour of tornado ticks.
    static constexpr std::size_t kMaxWaiting = 1024;

    // What network play does to the window.
    struct Window {
        std::function<Outcome(int col, int row)> play;       // the pawn in hand at the 1-based cell
        std::function<void(int col, int row)> preview;       // the pawn in hand over the cell's line
        std::function<std::optional<QPoint>()> pointerCell;  // under the own pointer; none while dragging
        std::function<void()> newGame;                       // a game from its very start
        std::function<void(const net::Settings&)> applySettings;  // the host's magnet, mode and options
        // One step of the tornado's countdown; `done` runs once it is over, a strike's drop included.
        std::function<void(std::function<void()> done)> tick;
        std::function<void(bool connected)> connected;  // after the menu has changed
        std::function<void(const QString&)> error;
    };

    NetworkController(QWidget& window, const GameMenu& menu, Game& game, WindowStates& states,
                      RelayedRandom& random, Window actions);
    ~NetworkController() override;

    // Tests shorten the protocol's timings and listen on any free port.
    void SetTiming(const net::Timing& timing) { timing_ = timing; }
    void SetPort(quint16 port) { port_ = port; }

    bool Connected() const { return link_ != nullptr; }
    bool Hosting() const { return Connected() && hosting_; }
    // The colour the own player has in the game under way.
    int OwnColour() const;
    // Whether the own player may not move now: the pawn due is the remote
    // player's, a move or a new game is awaited, or a message is being played.
    bool RemoteDue() const;

    // The window's events while connected.
    void LocalMove(int col, int row);
    void ForcedDrop();
    void TimerTick();
    void PawnInHandMoved(QPoint cell);
    void SettingsChanged();
    void Restart();
    void Settled();
    // The player has closed the box of the game's outcome and the board is
    // empty: the host begins the next game.
    void GameConcluded();
    // The window closes: the peer is told.
    void Close();

private:
    class Handling;

    void ShowHostBox();
    void Listen(quint16 port);
    void ShowJoinDialog();
    void Join(const QString& address, const QString& code);
    void OpenDialog(QDialog* dialog);
    void Start(std::unique_ptr<net::Link> link, bool hosting);

    void Receive(const net::Message& message);
    void HandleWaiting();
    bool CanHandle() const;
    bool StrikeAwaitsItsDrop() const;
    std::optional<net::Failure> Handle(const net::Message& message);
    std::optional<net::Failure> HostHandles(const net::Message& message);
    std::optional<net::Failure> JoinerHandles(const net::Message& message);

    bool JoinerDue() const;
    bool Lands(int& col, int& row) const;
    void Send(const net::Message& message);

    // The host's side.
    // The next game, in the other colour; the game just begun, sent.
    void HostNewGame(bool withSettings);
    void HostSendsGame(bool withSettings);
    void ExpectStaleMove();
    void HostPlay(int col, int row, bool remote);
    std::optional<net::Failure> HostMove(const net::Move& move);
    // The joiner's side.
    std::optional<net::Failure> JoinerPlay(const net::Play& play);
    std::optional<net::Failure> JoinerTick(const net::Tick& tick);
    void JoinerStruck();
    // The host's strike: the tick sent, then the drop and the state it left.
    void HostStrike();
    void JoinerNewGame(int hostColour);
    Outcome PlayRemote(int col, int row);
    void ShowRemotePoint(const net::Point& point);

    void Fail(net::Failure failure);
    void Lost(net::Failure failure);
    void Stop();
    void Lock(bool connected);
    void Report(const QString& message);
    // Deletes a network object once the signal that may be running from it is over.
    void Retire(std::unique_ptr<QObject> object);

    QWidget& window_;
    const GameMenu& menu_;
    Game& game_;
    WindowStates& states_;
    RelayedRandom& random_;
    Window actions_;
    net::Timing timing_;
    quint16 port_;

    std::unique_ptr<net::Host> host_;
    std::unique_ptr<net::Joiner> joiner_;
    QPointer<HostBox> hostBox_;
    QPointer<JoinDialog> joinDialog_;

    std::unique_ptr<net::Link> link_;
    bool hosting_ = false;
    bool handling_ = false;
    // A tornado's strike is under way, from its tick to its drop.
    bool striking_ = false;
    std::deque<net::Message> waiting_;
    // The host's colour in the game under way; none while the joiner awaits
    // the next game.
    std::optional<int> hostColour_;
    // The joiner has asked for a move or a new game and awaits the answer.
    bool awaitingPlay_ = false;
    bool awaitingNew_ = false;
    // The host: where the joiner last pointed, for the tornado's drop; and
    // whether a move the joiner sent before it learnt of a drop or a new game
    // the host made may still come, out of turn.
    std::optional<QPoint> remotePoint_;
    bool staleMoveExpected_ = false;
    unsigned playsSent_ = 0;
    // The joiner: the game as it ended, which the host's state after its last
    // move describes while the next game is awaited.
    GameState ended_;
    // The joiner: the drop of a tornado's strike under way.
    std::optional<net::Play> forcedPlay_;
    std::optional<net::Failure> forcedFailure_;
    std::optional<QPoint> lastPoint_;
};
