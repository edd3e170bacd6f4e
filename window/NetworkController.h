#pragma once

#include "network/Failure.h"
#include "network/Protocol.h"
#include "network/Session.h"
#include "network/Timing.h"
#include "rules/GameState.h"
#include "rules/Outcome.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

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
// dialog, then the game over the link, played by a net::Session on the
// window's board. Any failure ends network play with the board kept and the
// game back to two players at one mouse.
//
// Messages are handled one at a time, and only while the window is settled
// (no drop, box, menu or tornado under way); those that come meanwhile wait.
class NetworkController final : public QObject, private net::Board {
public:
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

    bool Connected() const { return session_ != nullptr; }
    bool Hosting() const { return Connected() && session_->Hosting(); }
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
    // net::Board: the window's game.
    const GameState& State() const override;
    Outcome Play(int col, int row, bool remote) override;
    void Preview(int col, int row) override;
    std::optional<net::Point> PointerCell() const override;
    void NewGame() override;
    void ApplySettings(const net::Settings& settings) override;
    void Tick(std::function<void()> done) override;

    void ShowHostBox();
    void Listen(quint16 port);
    void ShowJoinDialog();
    void Join(const QString& address, const QString& code);
    void OpenDialog(QDialog* dialog);
    void Start(std::unique_ptr<net::Link> link, bool hosting);

    void Receive(const net::Message& message);
    void HandleWaiting();
    bool CanHandle() const;
    void Send(const net::Message& message);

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
    std::unique_ptr<net::Session> session_;
};
