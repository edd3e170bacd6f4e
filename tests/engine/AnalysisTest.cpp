#include "engine/Analysis.h"
#include "engine/Opponent.h"
#include "engine/Position.h"
#include "engine/Search.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Tables of 4 MiB, the solver's default.
constexpr int kTableBits = 18;

// Whether the side due after `p` can make a four at once.
bool ThreatensAFour(const Geometry& g, const Position& p)
{
    for (Bits rest = Landings(g, p); rest != 0; rest &= rest - 1) {
        Position after = p;
        Play(after, rest & -rest);
        if (ResultAfter(g, after) != Result::None) {
            return true;
        }
    }
    return false;
}

// A game of `pawns` pawns played at random from the empty board, none of its
// moves ending it and, where it can, none letting the other side end it at
// once, so that the game stays open; its moves are in `moves`, 1-based digits.
Position RandomGame(const Geometry& g, int pawns, std::uint32_t seed, std::string& moves)
{
    std::mt19937 random(seed);
    for (;;) {
        Position p;
        moves.clear();
        while (p.stones < pawns) {
            std::vector<Bits> open;
            std::vector<Bits> quiet;
            for (Bits rest = Landings(g, p); rest != 0; rest &= rest - 1) {
                Position after = p;
                Play(after, rest & -rest);
                if (ResultAfter(g, after) == Result::None) {
                    open.push_back(rest & -rest);
                    if (!ThreatensAFour(g, after)) {
                        quiet.push_back(rest & -rest);
                    }
                }
            }
            const std::vector<Bits>& choices = quiet.empty() ? open : quiet;
            if (choices.empty()) {
                break;
            }
            const Bits cell = choices[random() % choices.size()];
            moves += static_cast<char>('1' + g.LineOfBit(std::countr_zero(cell)));
            Play(p, cell);
        }
        if (p.stones == pawns) {
            return p;
        }
    }
}

// The move's value as talvor4-solve finds it: the exact score of the position
// after it, for the side then due, turned to the side dropping; for a move that
// ends the game, its value at once.
int SolverValue(const Rules& rules, const Position& root, Bits cell)
{
    TranspositionTable table(kTableBits);
    Position child = root;
    Play(child, cell);
    if (ResultAfter(*rules.geometry, child) != Result::None) {
        Search search(table, rules, root);
        return search.MoveValue(root, cell, Search::kExactDepth) / Search::kPoint;
    }
    Search search(table, rules, child);
    int score = 0;
    int bit = -1;
    EXPECT_TRUE(search.Solve(child, false, score, bit));
    return child.side == root.side ? score : -score;
}

Verdict VerdictOf(int points)
{
    return points > 0 ? Verdict::Win : points < 0 ? Verdict::Loss : Verdict::Draw;
}

// A report after `before`: a proven verdict never changes or goes back to
// unproven, and an exact value never changes.
void ExpectProgress(const MoveValues& before, const MoveValues& after)
{
    EXPECT_FALSE(before.final) << "a report after the final one";
    ASSERT_EQ(after.moves.size(), before.moves.size());
    for (std::size_t i = 0; i < before.moves.size(); ++i) {
        const MoveValue& was = before.moves[i];
        if (was.proven) {
            EXPECT_TRUE(after.moves[i].proven) << "line " << was.line;
            EXPECT_EQ(after.moves[i].verdict, was.verdict) << "line " << was.line;
        }
        if (was.exact) {
            EXPECT_EQ(after.moves[i], was);
        }
    }
}

// Every report of one analysis, checked as it comes.
struct Reports {
    std::vector<MoveValues> all;

    ValuesReport Recorder()
    {
        return [this](const MoveValues& values) {
            if (!all.empty()) {
                ExpectProgress(all.back(), values);
            }
            all.push_back(values);
        };
    }
};

// Each line's final value against the solver's: exact, by line in order, and
// with pawns counted as PawnsToEnd counts them unless `anyPawns`.
void ExpectSolversValues(const Rules& rules, const Position& root, const MoveValues& values,
                         const std::string& moves, bool anyPawns = false)
{
    const Geometry& g = *rules.geometry;
    ASSERT_TRUE(values.final) << moves;
    ASSERT_EQ(values.moves.size(), static_cast<std::size_t>(std::popcount(Landings(g, root)))) << moves;
    std::size_t i = 0;
    for (Bits rest = Landings(g, root); rest != 0; rest &= rest - 1, ++i) {
        const MoveValue& value = values.moves[i];
        const int expected = SolverValue(rules, root, rest & -rest);
        SCOPED_TRACE(moves + " then line " + std::to_string(value.line));
        EXPECT_EQ(value.line, g.LineOfBit(std::countr_zero(rest)) + 1);
        EXPECT_TRUE(value.proven && value.exact);
        EXPECT_EQ(value.points, expected);
        EXPECT_EQ(value.verdict, VerdictOf(expected));
        if (!anyPawns) {
            EXPECT_EQ(value.pawns, expected == 0 ? 0 : PawnsToEnd(expected, root.stones, rules.loseMode));
        }
    }
}

MoveValues Analyse(const Setup& setup, Reports& reports, const AnalysisOptions& options = {})
{
    TranspositionTable table(kTableBits);
    return AnalyseMoves(table, setup, options, std::stop_token{}, reports.Recorder());
}

TEST(AnalysisTest, PawnsCountTheSidesOwnToTheGamesEnd)
{
    struct Case {
        int points;
        int stones;
        bool loseMode;
        int pawns;
    };
    const Case cases[] = {
        {18, 6, false, 1},   // red's four with its 4th pawn, ply 7
        {-18, 6, false, 1},  // yellow's four with ply 8, right after red's pawn
        {-18, 6, true, 1},   // lose mode: red's own four at ply 7
        {18, 6, true, 1},    // lose mode: yellow's four at ply 8
        {-1, 7, false, 17},  // yellow at ply 8, red's four at ply 41: yellow drops plies 8 to 40
        {1, 0, false, 21},   // red's four with the board's last red pawn, ply 41
        {1, 1, false, 21},   // yellow's four with the board's last pawn, ply 42
        {-1, 0, false, 21},  // red lost to yellow's four with ply 42, after its 21 pawns
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PawnsToEnd(c.points, c.stones, c.loseMode), c.pawns)
            << c.points << " points on " << c.stones << " pawns" << (c.loseMode ? " (lose mode)" : "");
    }
}

struct AgreementCase {
    const char* name;
    Magnet magnet;
    bool loseMode;
    int pawns;
    std::uint32_t seed;
};

const AgreementCase kAgreement[] = {
    {"bottom", Magnet::Bas, false, 12, 1},      {"bottom_late", Magnet::Bas, false, 30, 2},
    {"top", Magnet::Haut, false, 14, 3},        {"left", Magnet::Gauche, false, 12, 4},
    {"right", Magnet::Droit, false, 14, 5},     {"bottom_lose", Magnet::Bas, true, 18, 6},
    {"top_lose", Magnet::Haut, true, 20, 7},    {"left_lose", Magnet::Gauche, true, 20, 8},
    {"right_lose", Magnet::Droit, true, 20, 9},
};

void PrintTo(const AgreementCase& c, std::ostream* os)
{
    *os << c.name;
}

class AgreementTest : public testing::TestWithParam<AgreementCase> {};

// Every line's final value is exact and the solver's, whose pawns count the
// same from the score.
TEST_P(AgreementTest, FinalValuesAreTheSolversOnEveryLine)
{
    const AgreementCase& c = GetParam();
    const Geometry& g = Geometry::For(c.magnet);
    for (std::uint32_t game = 0; game < 3; ++game) {
        std::string moves;
        const Position root = RandomGame(g, c.pawns, c.seed * 100 + game, moves);
        engine::Setup setup = ToSetup(g, root);
        setup.loseMode = c.loseMode;
        Reports reports;
        const MoveValues values = Analyse(setup, reports);
        ASSERT_FALSE(reports.all.empty());
        EXPECT_EQ(reports.all.back(), values);
        ExpectSolversValues(Rules{&g, c.loseMode, false}, root, values, moves);
    }
}

INSTANTIATE_TEST_SUITE_P(Magnets, AgreementTest, testing::ValuesIn(kAgreement),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the book holds a drawn position, no move is worth more than a draw:
// every other move's sign takes one test, and all still agree with the solver.
TEST(AnalysisTest, ABookDrawBoundsEveryOtherMove)
{
    const std::pair<Magnet, const char*> positions[] = {{Magnet::Bas, "44444623632336"},
                                                        {Magnet::Gauche, "433443151333"}};
    for (const auto& [magnet, moves] : positions) {
        const Geometry& g = Geometry::For(magnet);
        const Position root = Replay(g, moves).value();
        Reports reports;
        const MoveValues values = Analyse(ToSetup(g, root), reports);
        ExpectSolversValues(Rules{&g, false, false}, root, values, moves);
    }
}

// A bi pawn in hand is worth its own drop, after which red plays whoever
// dropped it: red may drop twice running, and its pawns count so.
TEST(AnalysisTest, ABiPawnInHandHasItsOwnValues)
{
    const Geometry& g = Geometry::For(Magnet::Bas);
    for (const int side : {kRed, kYellow}) {
        for (std::uint32_t game = 0; game < 3; ++game) {
            std::string moves;
            Position root = RandomGame(g, 18, 50 + game, moves);
            root.kind = kBi;
            root.side = side;
            Reports reports;
            const MoveValues values = Analyse(ToSetup(g, root), reports);
            ExpectSolversValues(Rules{&g, false, false}, root, values, moves + " then a bi pawn",
                                side == kRed);
        }
    }
}

// Red, due to drop a bi pawn, wins with its own red pawn right after: two pawns.
TEST(AnalysisTest, RedDroppingABiPawnPlaysAgain)
{
    const Geometry& g = Geometry::For(Magnet::Bas);
    // Red on columns 1 to 3 of the bottom row, yellow on 5, 5 and 6.
    Position root = Replay(g, "152536").value();
    root.kind = kBi;
    Reports reports;
    const MoveValues values = Analyse(ToSetup(g, root), reports);
    ASSERT_TRUE(values.final);
    // A bi pawn on column 4 makes red's four at once; elsewhere red completes it next.
    for (const MoveValue& value : values.moves) {
        ASSERT_EQ(value.verdict, Verdict::Win) << "line " << value.line;
        EXPECT_EQ(value.pawns, value.line == 4 ? 1 : 2) << "line " << value.line;
        EXPECT_TRUE(value.exact);
    }
}

// With the bi option a value is proven only when it holds whatever pawns come;
// one that does agrees with the game where no bi pawn ever comes, which is one
// of the ways chance can go.
TEST(AnalysisTest, TheBiOptionProvesOnlyWhatHoldsWhateverComes)
{
    int proven = 0;
    int moves = 0;
    for (const Magnet magnet : {Magnet::Bas, Magnet::Gauche}) {
        const Geometry& g = Geometry::For(magnet);
        for (const bool loseMode : {false, true}) {
            std::string played;
            const Position root = RandomGame(g, 22, 70 + static_cast<int>(magnet) * 2 + loseMode, played);
            engine::Setup setup = ToSetup(g, root);
            setup.loseMode = loseMode;
            setup.biOption = true;
            Reports reports;
            const MoveValues values = Analyse(setup, reports);
            ASSERT_TRUE(values.final) << played;
            const Rules rules{&g, loseMode, false};
            std::size_t i = 0;
            for (Bits rest = Landings(g, root); rest != 0; rest &= rest - 1, ++i) {
                const MoveValue& value = values.moves.at(i);
                ++moves;
                if (!value.proven) {
                    continue;
                }
                ++proven;
                SCOPED_TRACE(played + " then line " + std::to_string(value.line));
                EXPECT_EQ(value.verdict, VerdictOf(SolverValue(rules, root, rest & -rest)));
            }
        }
    }
    // Late in a game most values hold whatever comes.
    EXPECT_GT(proven, moves / 2);
}

// The tornado may throw the pawns anywhere: estimates only, even of a four at once.
TEST(AnalysisTest, NothingIsProvenWithTheTornadoDue)
{
    const Geometry& g = Geometry::For(Magnet::Bas);
    engine::Setup setup = ToSetup(g, Replay(g, "445566").value());
    Reports reports;
    const MoveValues values = Analyse(setup, reports, {.tornadoDue = true});
    ASSERT_TRUE(values.final);
    ASSERT_EQ(values.moves.size(), 7u);
    for (const MoveValue& value : values.moves) {
        EXPECT_FALSE(value.proven) << "line " << value.line;
        EXPECT_NE(value.verdict, Verdict::Unknown) << "line " << value.line;
    }
    EXPECT_EQ(values.moves[2].verdict, Verdict::Win);
    EXPECT_EQ(values.moves[6].verdict, Verdict::Win);
}

// The first report, before any search, already has the empty board's values
// from the book, as the whole-game solves found them: only the centre wins,
// the columns beside it draw and the outer ones lose; the top magnet's game
// is the same seen along the magnet.
TEST(AnalysisTest, TheBookGivesTheEmptyBoardsSignsAtOnce)
{
    const Verdict expected[] = {Verdict::Loss, Verdict::Loss, Verdict::Draw, Verdict::Win,
                                Verdict::Draw, Verdict::Loss, Verdict::Loss};
    for (const Magnet magnet : {Magnet::Bas, Magnet::Haut}) {
        TranspositionTable table(kTableBits);
        engine::Setup empty;
        empty.magnet = magnet;
        std::stop_source stop;
        std::optional<MoveValues> first;
        AnalyseMoves(table, empty, {}, stop.get_token(), [&](const MoveValues& values) {
            first = values;
            stop.request_stop();
        });
        ASSERT_TRUE(first);
        ASSERT_EQ(first->moves.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            EXPECT_TRUE(first->moves[i].proven);
            EXPECT_EQ(first->moves[i].verdict, expected[i]);
            // A draw is exact; the rest wait for a solve no search can finish here.
            EXPECT_EQ(first->moves[i].exact, expected[i] == Verdict::Draw);
        }
    }
}

// The reports of a worker thread, waited for on a condition, never a clock.
class ReportLog {
public:
    ValuesReport Recorder()
    {
        return [this](const MoveValues& values) {
            const std::lock_guard lock(mutex_);
            lines_.push_back(values.moves.size());
            changed_.notify_all();
        };
    }
    // The number of lines of every report so far, once one has `lines` lines.
    std::vector<std::size_t> WaitFor(std::size_t lines)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return std::find(lines_.begin(), lines_.end(), lines) != lines_.end(); });
        return lines_;
    }
    std::size_t Count()
    {
        const std::lock_guard lock(mutex_);
        return lines_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::size_t> lines_;
};

// Analyses that would run for hours stop on request: a new position's
// analysis replaces the old one's, whose reports all come before the new
// one's; none comes after Stop; the destructor stops one under way.
TEST(AnalysisTest, AChangeOfGameCancelsTheAnalysisUnderWay)
{
    ReportLog reports;
    Analysis analysis;
    ASSERT_TRUE(analysis.Start(engine::Setup{}, {}, reports.Recorder()));
    reports.WaitFor(7);
    EXPECT_LE(analysis.TableBytes(), TranspositionTable::BytesFor(Opponent::kTableBits));

    engine::Setup sideways;
    sideways.magnet = Magnet::Gauche;
    ASSERT_TRUE(analysis.Start(sideways, {.threads = 2}, reports.Recorder()));
    const std::vector<std::size_t> lines = reports.WaitFor(6);
    const auto firstNew = std::find(lines.begin(), lines.end(), 6u);
    EXPECT_EQ(std::count(firstNew, lines.end(), 7u), 0) << "a report of the old position after the new one's";

    analysis.Stop();
    const std::size_t afterStop = reports.Count();
    analysis.Stop();
    EXPECT_EQ(reports.Count(), afterStop);
    EXPECT_EQ(reports.WaitFor(6).back(), 6u);

    Analysis destroyed;
    ASSERT_TRUE(destroyed.Start(engine::Setup{}, {.threads = 2}, reports.Recorder()));
}

// The worker, and so the helper threads it starts, runs nicer than the game
// that started it, so that it never slows the window or the opponent.
TEST(AnalysisTest, TheWorkerYieldsTheProcessorToTheGame)
{
    std::promise<int> workerNice;
    std::atomic_flag told;
    Analysis analysis;
    ASSERT_TRUE(analysis.Start(engine::Setup{}, {}, [&](const MoveValues&) {
        if (!told.test_and_set()) {
            workerNice.set_value(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())));
        }
    }));
    const int nice = workerNice.get_future().get();
    analysis.Stop();
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    constexpr int kNicest = 19;
    EXPECT_EQ(nice, std::min(own + 10, kNicest));
}

TEST(AnalysisTest, WithoutMemoryForATableThereIsNoAnalysis)
{
    Analysis analysis([](std::size_t) -> void* { return nullptr; });
    EXPECT_FALSE(analysis.Start(engine::Setup{}, {}, [](const MoveValues&) {}));
    EXPECT_EQ(analysis.TableBytes(), 0u);
}

}  // namespace
