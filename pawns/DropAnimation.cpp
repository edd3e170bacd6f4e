#include "pawns/DropAnimation.h"

#include "pawns/TPion.h"
#include "rules/Plateau.h"

#include <thread>

namespace {

// The first cell inside the board on the entry side, and the way toward the magnet.
struct Travel {
    int first;
    int step;
};

Travel TravelFor(Magnet magnet)
{
    switch (magnet) {
    case Magnet::Haut:
        return {Plateau::kRows, -1};
    case Magnet::Gauche:
        return {Plateau::kColumns, -1};
    case Magnet::Bas:
    case Magnet::Droit:
        break;
    }
    return {1, +1};
}

}  // namespace

DropClock::Clock::time_point SteadyDropClock::Now()
{
    return Clock::now();
}

void SteadyDropClock::SleepUntil(Clock::time_point deadline)
{
    std::this_thread::sleep_until(deadline);
}

void AnimateDrop(TPion& pawn, Magnet magnet, int col, int row, const DropPacing& pacing)
{
    const bool vertical = IsVertical(magnet);
    if (vertical) {
        pawn.SetCol(col);
    } else {
        pawn.SetRow(row);
    }

    const Travel travel = TravelFor(magnet);
    const int last = vertical ? row : col;
    const auto start = pacing.now();
    int steps = 0;
    for (int cell = travel.first; (last - cell) * travel.step >= 0; cell += travel.step) {
        pacing.sleepUntil(start + ++steps * DropPacing::kStep);
        if (vertical) {
            pawn.SetRow(cell);
        } else {
            pawn.SetCol(cell);
        }
        pacing.showStep();
    }
}
