#pragma once

#include "rules/Magnet.h"

#include <chrono>
#include <functional>

class Game;
class QTimer;
class QWidget;
class RandomSource;
class SoundPlayer;
class WindowStates;

// The tornado: with "Tornade" on, a one-second timer whose ticks count down
// beside the active magnet; the tick that finds the count at 0 strikes: it
// plays the tornado's sound and shows a magnet drawn at random, and once the
// sound is over it forces a drop. The strike runs on the event loop, in the
// WindowStates' Tornado state: nothing waits for it.
class Tornado {
public:
    static constexpr int kInterval = 1000;  // milliseconds

    // What a tornado does to the window.
    struct Window {
        std::function<void(Magnet)> showMagnet;  // its picture only
        std::function<void()> drop;              // the pawn in hand, where the pointer last was
        std::function<void()> showCountdown;     // beside the magnet, once the tick is over
    };

    // The timer is the window's child; its ticks call `tick`.
    Tornado(QWidget& window, Game& game, SoundPlayer& sound, RandomSource& random, WindowStates& states,
            Window actions, std::function<void()> tick);

    const QTimer& Timer1() const { return *timer_; }
    void SetInterval(std::chrono::milliseconds interval);
    // Starts or stops the ticks, as "Tornade" is on or off.
    void Run(bool on);
    void Tick();
    // The tick itself, once taken: in network play the host's, sent to the
    // joiner too. `done` runs once the tick is over: at once, or after a
    // strike's drop.
    void Advance(std::function<void()> done = {});
    // A strike is under way, from its sound to its drop.
    bool Striking() const;

private:
    void Strike(std::function<void()> done);
    void Drop();

    QTimer* timer_;
    // Single shot: the end of the strike's sound.
    QTimer* strike_;
    std::function<void()> afterStrike_;
    Game& game_;
    SoundPlayer& sound_;
    RandomSource& random_;
    WindowStates& states_;
    Window window_;
};
