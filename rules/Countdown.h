#pragma once

// The tornado's countdown, counted in timer ticks. It goes down from 21 and
// the tick that finds it at 0 strikes; that tick also counts the first step of
// the next round, so strikes come every 21 ticks after the first.
class Countdown {
public:
    static constexpr int kStart = 21;

    enum class TickResult { Count, Strike };

    int Value() const { return value_; }
    TickResult Tick();

    bool operator==(const Countdown&) const = default;

private:
    int value_ = kStart;
};
