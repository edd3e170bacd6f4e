#pragma once

#include <array>
#include <deque>
#include <functional>

// What the window is doing, and so which events it takes: the one place that
// says whether a click during a drop, a tick during a box or a computer move
// during a menu can happen.
//
// The window is Idle, or ComputerThinking while the computer is due (its search
// runs on its own thread and the window stays alive). Over that, any of these
// may be under way at once; each is entered for as long as it lasts:
//
//   MenuOpen          the context menu shows (from aboutToShow to aboutToHide)
//   Tornado           the tornado's sound plays, until its drop
//   Dropping          a move of the player's or the tornado's, from the click to
//                     the next pawn in hand; the pawn's travel handles no event
//   ComputerDropping  the same for the computer's move
//   BoxOpen           an error or announcement box, or a file dialog; it is
//                     modal, but timers and queued calls still run under it
//
// An event is taken when every state under way takes it, ignored when one
// ignores it; a computer move that only an open menu holds back waits, and is
// played once the menu has closed.
//
//   event              Idle  Thinking  Menu  Tornado  Dropping  CDropping  Box
//   bare board click   take  ignore    take  ignore   ignore    ignore     ignore
//   player's move      take  ignore    take  take     ignore    ignore     ignore
//   tornado tick       take  take      take  take     ignore    ignore     ignore
//   computer preview   take  take      ign.  take     ignore    ignore     ignore
//   computer move      take  take      wait  take     ignore    ignore     ignore
//   command            take  take      take  wait     wait      wait       wait
//
// A player's move is a click on a pawn or the window, or a key drop; the bare
// board's clicks are lost during the tornado. A tick during the tornado's
// sound is taken: it may make the new magnet active before the drop. A command
// is a menu item or its shortcut: one that comes while a move, a strike or a
// box is under way waits, in order, and runs once none is (`post` schedules
// that from the event loop, never inside the scope that ends).
// A computer move that a drop or a box ignores is not lost: when the last of
// them ends, the window asks the computer again (`settled`).
class WindowStates {
public:
    enum class State { MenuOpen, Tornado, Dropping, ComputerDropping, BoxOpen };
    enum class Event { BareBoardClick, PlayerMove, Tick, ComputerPreview, ComputerMove, Command };
    enum class Answer { Take, Ignore, Wait };

    // `computerDue` tells Idle from ComputerThinking; `settled` runs when the
    // last drop or box ends; `post` runs a call later, from the event loop.
    WindowStates(std::function<bool()> computerDue, std::function<void()> settled,
                 std::function<void(std::function<void()>)> post);

    // Enters `state` for the scope's lifetime.
    class Scope {
    public:
        Scope(WindowStates& states, State state);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WindowStates& states_;
        State state_;
    };

    // For states that begin and end on signals rather than in one scope.
    void Enter(State state);
    void Leave(State state);

    Answer Of(Event event) const;
    // Runs a menu command now, or once nothing holds commands back.
    void Command(std::function<void()> run);
    bool Takes(Event event) const { return Of(event) == Answer::Take; }
    bool In(State state) const { return depth_[Index(state)] > 0; }
    // A drop or a box is under way.
    bool Busy() const;

private:
    static constexpr int kStates = 5;
    static constexpr int Index(State state) { return static_cast<int>(state); }

    void RunWaitingCommands();

    std::array<int, kStates> depth_{};
    std::function<bool()> computerDue_;
    std::function<void()> settled_;
    std::function<void(std::function<void()>)> post_;
    std::deque<std::function<void()>> commands_;
    bool commandsPosted_ = false;
};
