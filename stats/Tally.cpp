/*
 * Adds finished games to the counts and sums those counts. Tally::Add picks the counts of the
 * game's mode, then the kind of seats decides which helper counts the result; a game against the
 * computer also changes the streak of its level, which both modes share. The totals are worked out
 * from the single counts at each call, so no stored sum can drift from them. Additions go through
 * AddCounts and stop at kMaxCount instead of wrapping.
 */
#include "stats/Tally.h"

namespace stats {

namespace {

template <typename Array>
auto& At(Array& array, int index)
{
    // A negative index becomes a huge std::size_t here, so at() throws for it as it does for one
    // past the end.
    return array.at(static_cast<std::size_t>(index));
}

Results& Cell(ModeCounts& counts, const Computer& seats)
{
    return At(At(At(counts.computer, seats.level), static_cast<int>(seats.player)), seats.helped ? 1 : 0);
}

void CountResult(Results& results, Colour player, const std::optional<Colour>& winner)
{
    // The empty winner, a draw, must be tested first: the second test reads *winner.
    Count& count = !winner ? results.draws : *winner == player ? results.wins : results.losses;
    count = AddCounts(count, 1);
}

void CountTwoPlayers(TwoPlayerResults& results, const std::optional<Colour>& winner)
{
    Count& count = !winner ? results.draws : *winner == Colour::Red ? results.red : results.yellow;
    count = AddCounts(count, 1);
}

void CountStreak(Streak& streak, const Computer& seats, const std::optional<Colour>& winner)
{
    // An empty winner equals no colour, so a draw ends the streak just as a loss does.
    if (seats.helped || winner != seats.player) {
        streak.current = 0;
        return;
    }
    streak.current = AddCounts(streak.current, 1);
    // Raising the longest at once keeps it from ever falling below the current streak, as
    // Consistent() demands.
    streak.longest = std::max(streak.longest, streak.current);
}

}  // namespace

Results& Results::operator+=(const Results& other)
{
    wins = AddCounts(wins, other.wins);
    losses = AddCounts(losses, other.losses);
    draws = AddCounts(draws, other.draws);
    return *this;
}

void Tally::Add(const FinishedGame& game)
{
    ModeCounts& counts = modes[static_cast<std::size_t>(game.mode)];
    if (std::holds_alternative<TwoPlayers>(game.seats)) {
        CountTwoPlayers(counts.twoPlayers, game.winner);
    } else if (const auto* computer = std::get_if<Computer>(&game.seats)) {
        CountResult(Cell(counts, *computer), computer->player, game.winner);
        CountStreak(At(streaks, computer->level), *computer, game.winner);
    } else if (const auto* network = std::get_if<Network>(&game.seats)) {
        CountResult(At(counts.network, static_cast<int>(network->side)), network->player, game.winner);
    }
}

const Results& Tally::Against(Mode mode, int level, Colour player, bool helped) const
{
    return At(At(At(In(mode).computer, level), static_cast<int>(player)), helped ? 1 : 0);
}

const Results& Tally::Online(Mode mode, Side side) const
{
    return At(In(mode).network, static_cast<int>(side));
}

Results Tally::ComputerTotal(Mode mode) const
{
    Results total;
    for (const auto& level : In(mode).computer)
        for (const auto& colour : level)
            for (const Results& results : colour)
                total += results;
    return total;
}

Results Tally::NetworkTotal(Mode mode) const
{
    Results total;
    for (const Results& results : In(mode).network)
        total += results;
    return total;
}

Count Tally::Games(Mode mode) const
{
    return AddCounts(AddCounts(In(mode).twoPlayers.Games(), ComputerTotal(mode).Games()),
                     NetworkTotal(mode).Games());
}

Count Tally::Games() const
{
    return AddCounts(Games(Mode::Win), Games(Mode::Lose));
}

bool Tally::Consistent() const
{
    for (int level = 0; level < kLevels; ++level) {
        Count unaidedWins = 0;
        for (const Mode mode : {Mode::Win, Mode::Lose})
            for (const Colour colour : {Colour::Red, Colour::Yellow})
                unaidedWins = AddCounts(unaidedWins, Against(mode, level, colour, false).wins);
        const Streak& streak = StreakAgainst(level);
        // Red 3 and yellow 2 unaided wins, over both modes, allow a longest streak of 5; 6 is
        // inconsistent.
        if (streak.current > streak.longest || streak.longest > unaidedWins)
            return false;
    }
    return true;
}

}  // namespace stats
