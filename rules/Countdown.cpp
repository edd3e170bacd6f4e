/*
 * Counts ticks down; a striking tick reloads 21 and leaves 20.
 */
#include "rules/Countdown.h"

Countdown::TickResult Countdown::Tick()
{
    const bool strike = value_ == 0;
    if (strike) {
        value_ = kStart;
    }
    --value_;
    return strike ? TickResult::Strike : TickResult::Count;
}
