#pragma once

#include "stats/FinishedGame.h"

#include <array>
#include <cstdint>
#include <limits>

namespace stats {

using Count = std::uint64_t;
// The most a count may hold, in a file or in memory: adding stops there, and a
// file with more is refused. Every count fits a qint64 for display.
inline constexpr Count kMaxCount = std::numeric_limits<std::int64_t>::max();

// `a + b`, held at kMaxCount; both must be at most kMaxCount.
constexpr Count AddCounts(Count a, Count b)
{
    const Count sum = a + b;
    return sum > kMaxCount ? kMaxCount : sum;
}

// A player's results, from that player's side.
struct Results {
    Count wins = 0;
    Count losses = 0;
    Count draws = 0;

    Count Games() const { return AddCounts(AddCounts(wins, losses), draws); }
    Results& operator+=(const Results& other);
    bool operator==(const Results&) const = default;
};

// Two players at one mouse: who won.
struct TwoPlayerResults {
    Count red = 0;
    Count yellow = 0;
    Count draws = 0;

    Count Games() const { return AddCounts(AddCounts(red, yellow), draws); }
    bool operator==(const TwoPlayerResults&) const = default;
};

// The counts of one mode (four in a line wins, or loses).
struct ModeCounts {
    TwoPlayerResults twoPlayers;
    // computer[level][colour][helped]: the player's results against that level
    // with that colour, games with undo or the hint apart.
    std::array<std::array<std::array<Results, 2>, 2>, kLevels> computer{};
    std::array<Results, 2> network{};  // by Side

    bool operator==(const ModeCounts&) const = default;
};

// Unaided wins in a row against one level, whatever the colour or the mode.
// Any other game at that level ends the current streak, a helped win included:
// the record shows what the player did alone.
struct Streak {
    Count current = 0;
    Count longest = 0;

    bool operator==(const Streak&) const = default;
};

// Every count the statistics keep: a value, copied and compared freely.
struct Tally {
    std::array<ModeCounts, 2> modes{};  // by Mode
    std::array<Streak, kLevels> streaks{};

    void Add(const FinishedGame& game);

    const ModeCounts& In(Mode mode) const { return modes[static_cast<std::size_t>(mode)]; }
    const Results& Against(Mode mode, int level, Colour player, bool helped) const;
    const Results& Online(Mode mode, Side side) const;
    const Streak& StreakAgainst(int level) const { return streaks.at(static_cast<std::size_t>(level)); }

    // Totals of one mode: against the computer (every level, colour and help),
    // on the network (both sides), and every game of the mode.
    Results ComputerTotal(Mode mode) const;
    Results NetworkTotal(Mode mode) const;
    Count Games(Mode mode) const;
    // Every game counted.
    Count Games() const;

    // What a file must hold to be believed: no streak longer than the unaided
    // wins it is made of, and no current streak longer than the longest.
    bool Consistent() const;

    bool operator==(const Tally&) const = default;
};

}  // namespace stats
