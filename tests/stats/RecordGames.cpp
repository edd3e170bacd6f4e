#include "stats/Store.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Usage: stats_record_games <file> <games> red|yellow
// Records that many two-player games won by that colour, one change of the
// file at a time, as a copy of the game does at the end of each game. Exits
// with 1 at the first game not written.
int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    // Waits for the other copy as long as it takes: the test is about counts
    // lost, not about how long a lock is held on a loaded machine.
    const stats::Store store(QString::fromLocal8Bit(argv[1]), std::chrono::milliseconds(-1));
    const int games = std::atoi(argv[2]);
    stats::FinishedGame game;
    game.winner = std::string(argv[3]) == "red" ? stats::Colour::Red : stats::Colour::Yellow;
    for (int i = 0; i < games; ++i) {
        if (!store.Record(game).Clean()) {
            std::fprintf(stderr, "game %d not counted\n", i);
            return 1;
        }
    }
    return 0;
}
