#pragma once

#include "engine/Search.h"
#include "engine/Setup.h"
#include "engine/TableMemory.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

enum class Verdict { Unknown, Win, Draw, Loss };

// What dropping the pawn in hand on one line is worth to the side dropping it.
//
// The engine scores a game decided by the p-th pawn of the board floor((44 - p) / 2)
// points to its winner, 0 a draw, as talvor4-solve prints them. `pawns` turns
// such a score into the number of that side's own pawns from this one (counted)
// to the last pawn of the game: the game ends with one of the two plies worth
// that score, the one that belongs to the side whose pawn ends it. In the win
// mode a win ends with the side's own pawn and a loss with the other side's; in
// the lose mode the other way round. So, yellow to play its 4th pawn (ply 8)
// and losing by one point: red's four comes with ply 41, after 17 yellow pawns.
// After the pawn in hand (which may be a bi pawn, after which red plays
// whoever dropped it) sides are taken to alternate; with the bi option more bi
// pawns may change that, which is why its values never claim exact pawns.
struct MoveValue {
    int line = 0;                        // 1-based column (top or bottom magnet) or row
    Verdict verdict = Verdict::Unknown;  // Unknown: nothing found yet, still thinking
    int points = 0;                      // the score as the solver gives it; rounded when estimated
    int pawns = 0;                       // for a win or a loss: see above; 0 when not known
    bool proven = false;                 // the verdict is proven
    bool exact = false;                  // and so are the points and pawns

    bool operator==(const MoveValue&) const = default;
};

// The side's own pawns to the game's end for a decided score (not 0) of the
// side about to drop, on a board of `stones` pawns.
int PawnsToEnd(int points, int stones, bool loseMode);

struct AnalysisOptions {
    int threads = 1;          // threads sharing each solve
    bool tornadoDue = false;  // the tornado strikes before the next pawn: nothing can be proven
};

// The values of every line where the pawn in hand can land, as they improve,
// and whether they are final: every value exact, or as proven as the engine can
// make them (the bi option's values, proven only whatever chance brings; none
// when the tornado is due).
struct MoveValues {
    std::vector<MoveValue> moves;  // by line
    bool final = false;

    bool operator==(const MoveValues&) const = default;
};

using ValuesReport = std::function<void(const MoveValues&)>;

// Analyses `setup` on the calling thread, reporting each improvement, until
// every value is final or a stop is requested; returns the last values. The
// stages: moves that end the game at once, the opening books' signs, depth-
// limited estimates, then (without the bi option) the sign of each move by a
// weak solve and its exact value, each move in turn within a node budget that
// doubles every round; with the bi option, the bounds of what the side is sure
// of and what it can hope for whatever pawns chance brings.
MoveValues AnalyseMoves(TranspositionTable& table, const Setup& setup, const AnalysisOptions& options,
                        const std::stop_token& stop, const ValuesReport& report);

// The analysis for the game's window: one position at a time on a worker
// thread nicer than the game, in a table no larger than the computer
// opponent's. Start and Stop are called from one thread, the window's.
class Analysis {
public:
    explicit Analysis(TableMemory memory = SystemTableMemory);
    ~Analysis();
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;

    // Stops the analysis under way, then analyses `setup`, calling `report` on
    // the worker thread with each improvement. False when no table could be had.
    // The report must neither wait for the thread calling Start or Stop nor
    // call them itself: the window posts the values to its own thread.
    bool Start(const Setup& setup, const AnalysisOptions& options, ValuesReport report);

    // Returns once the analysis under way, if any, has stopped: no report of it
    // comes after. A search notices the request within about a thousand nodes
    // (well under a millisecond); only the books' first reading in the process,
    // some 20 ms, is not cut short.
    void Stop();

    // The table's size, 0 before the first Start.
    std::size_t TableBytes() const;

private:
    TableMemory memory_;
    std::unique_ptr<TranspositionTable> table_;
    std::jthread worker_;
};

}  // namespace engine
