#pragma once

#include "rules/Magnet.h"

#include <chrono>
#include <functional>

class TPion;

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
