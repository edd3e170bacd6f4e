#pragma once

#include "engine/TableMemory.h"
#include "rules/GameState.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class ComputerPlayer;
class QAction;
class Game;
class QWidget;
class WindowStates;
struct GameMenu;

// "Adversaire": the computer as red's or yellow's player at one of four
// levels, and a suggested move for the player. The search starts whenever the
// computer is due and the window is settled; its move is previewed and played
// as the window's state allows (see WindowStates), through the same move as a
// click. The window stays alive while it thinks.
class OpponentController final : public QObject {
public:
    // What the computer's moves do to the window.
    struct Window {
        std::function<void(int line)> preview;  // shows the pawn in hand over the 1-based line
        std::function<void(int line)> play;     // drops it there
        std::function<void(const QString&)> error;
        std::function<void()> hinted;  // the player asked for a move
    };

    OpponentController(const GameMenu& menu, Game& game, WindowStates& states,
                       engine::TableMemory tableMemory, Window window);
    ~OpponentController() override;

    // Whether the computer drops the pawn due, now or in `state`.
    bool IsDue() const;
    bool IsDue(const GameState& state) const;
    // After anything that may change whose turn it is: the search in progress
    // is dropped and, once no drop or box is under way, the computer thinks if
    // it is due.
    void Turn();
    // Stops the search at once.
    void Cancel();
    ComputerPlayer& Computer() { return *computer_; }
    const ComputerPlayer& Computer() const { return *computer_; }

private:
    void AdversaireClick(const QAction* sender);
    void NiveauClick(const QAction* sender);
    void SuggererClick();
    void ComputerOutOfMemory();
    void StartIfDue();
    void Preview(int line);
    void Play(int line);
    void PlayWaiting();

    const GameMenu& menu_;
    Game& game_;
    WindowStates& states_;
    Window window_;
    // The move an open menu holds back, with the search it came from.
    struct Waiting {
        int line;
        unsigned generation;
    };
    std::optional<Waiting> waiting_;
    // Last: its search thread ends before anything it uses goes.
    std::unique_ptr<ComputerPlayer> computer_;
};
