#pragma once

#include "rules/Magnet.h"

#include <chrono>
#include <functional>

class TPion;

// The time the drop travel keeps to. The game waits on the real clock; tests
// pass one that moves on at once, so a drop takes no time there.
class DropClock {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~DropClock() = default;
    virtual Clock::time_point Now() = 0;
    virtual void SleepUntil(Clock::time_point deadline) = 0;
};

class SteadyDropClock final : public DropClock {
public:
    Clock::time_point Now() override;
    void SleepUntil(Clock::time_point deadline) override;
};

// How the travel waits and shows itself; the window passes a real sleep and a
// repaint, tests a fake clock and a recorder.
struct DropPacing {
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kStep{50};

    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> sleepUntil;
    // Called after every step: the pawn and the window's mask are shown at once.
    std::function<void()> showStep;
};

// The pawn in hand travels from the entry side to the landing (1-based col,
// row), one cell every 50 ms. Steps keep to their deadlines from the start, so
// the cost of painting does not add up over the travel.
void AnimateDrop(TPion& pawn, Magnet magnet, int col, int row, const DropPacing& pacing);
