// The engine's own reading of the rules (landings, fours, the turn rule, draws)
// against the rules themselves, over many random positions.
#include "engine/GameSetup.h"
#include "engine/Position.h"
#include "rules/FindLanding.h"
#include "tests/rules/BoardText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace engine;

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::mt19937& random) : random_(random) {}
    int Draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    std::mt19937& random_;
};

constexpr Magnet kMagnets[] = {Magnet::Haut, Magnet::Gauche, Magnet::Bas, Magnet::Droit};

// Writes the cells of `setup` into the game's board.
void WriteBoard(Game& game, const Setup& setup)
{
    GameState state = game.State();
    for (int col = 0; col < Setup::kColumns; ++col) {
        for (int row = 0; row < Setup::kRows; ++row) {
            state.Board.SetText(col, row, std::to_string(setup.cells[col][row]));
        }
    }
    game.Restore(state);
}

// The outcome the rules found, in the engine's terms.
Result ResultOf(const Outcome& outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::Four:
        return outcome.aligned == PawnKind::Red ? Result::RedFour : Result::YellowFour;
    case Outcome::Kind::Draw:
        return Result::Draw;
    case Outcome::Kind::None:
        break;
    }
    return Result::None;
}

// Moves of random games under every magnet and option, the magnet switched now
// and then in the middle of a game as the tornado does: the engine predicts the
// landing, the outcome, the counters and the next pawn of every move.
TEST(RulesAgreementTest, RandomGamesMoveByMove)
{
    std::mt19937 random(20261215);
    SeededRandom draws(random);
    Recorder recorder;
    Game game(recorder, recorder, draws);
    game.ResetBoard();
    const auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random) == 0; };

    int decided = 0;
    int withBi = 0;
    for (int move = 0; move < 60000; ++move) {
        if (move % 40 == 0) {
            game.SetMode1(chance(2));
            game.SetAjouterpionbi(chance(2));
        }
        if (chance(6)) {
            game.SetActiveMagnet(kMagnets[random() % 4]);
        }
        const engine::Setup setup = SetupOf(game.State());
        const Geometry& g = Geometry::For(setup.magnet);
        const Position before = FromSetup(setup);
        withBi += before.bi != 0;
        if (Landings(g, before) == 0) {
            game.ResetBoard();  // stuck: nothing can be played any more
            continue;
        }
        const int line = 1 + static_cast<int>(random() % g.lines);
        const bool vertical = g.magnet == Magnet::Haut || g.magnet == Magnet::Bas;
        const Bits cell = Landings(g, before) & g.LineMask(line - 1);

        recorder.log.clear();
        const Outcome outcome = game.PlayMove(vertical ? line : 4, vertical ? 3 : line);
        SCOPED_TRACE("move " + std::to_string(move) + " line " + std::to_string(line));
        if (cell == 0) {
            ASSERT_TRUE(recorder.log.empty()) << "the rules found a landing";
            continue;
        }
        int col = 0;
        int row = 0;
        g.CellOf(std::countr_zero(cell), col, row);
        ASSERT_EQ(recorder.log.at(1), "drop " + std::to_string(col + 1) + "," + std::to_string(row + 1));

        Position after = before;
        Play(after, cell);
        const Result result = ResultAfter(g, after);
        ASSERT_EQ(result, ResultOf(outcome));
        if (result != Result::None) {
            ++decided;
            game.ResetBoard();  // the next game, as the window starts it
            continue;
        }
        EXPECT_EQ(after.redSupply, game.State().LbCountrouge);
        EXPECT_EQ(after.yellowSupply, game.State().LbCountJaune);
        const bool biDrawn = game.State().CurrentKind == PawnKind::Bi;
        EXPECT_EQ(biDrawn ? kBi : after.kind, game.State().CurrentKind);
        const Position reread = FromSetup(SetupOf(game.State()));
        EXPECT_EQ(reread.reach, after.reach);
        EXPECT_EQ(reread.stones, after.stones);
    }
    // The walk must reach the cases it is meant for.
    EXPECT_GT(decided, 1000);
    EXPECT_GT(withBi, 5000);
}

// Random boards, many of them full of bi pawns and with fours of both colours:
// the engine's winner against the rules' scan, and every landing under every
// magnet against the rules' landing search.
TEST(RulesAgreementTest, RandomBoardsWinnerAndLandings)
{
    std::mt19937 random(7);
    Recorder recorder;
    SeededRandom draws(random);
    Game game(recorder, recorder, draws);
    int bothColours = 0;
    for (int board = 0; board < 45000; ++board) {
        const int biWeight = 1 + static_cast<int>(random() % 4);
        const int freeWeight = static_cast<int>(random() % 8);
        std::discrete_distribution<int> kind({double(freeWeight), 3.0, 3.0, double(biWeight)});
        engine::Setup setup;
        for (auto& column : setup.cells) {
            for (int& cell : column) {
                cell = kind(random);
            }
        }
        WriteBoard(game, setup);
        setup.magnet = kMagnets[board % 4];
        const Geometry& g = Geometry::For(setup.magnet);
        const Position p = FromSetup(setup);
        game.CheckEndOfGame();
        const int winner = FourWinner(g, p);
        ASSERT_EQ(winner, game.Winner()) << "board " << board;
        bothColours += HasFour(g, p.red, p.bi) && HasFour(g, p.yellow, p.bi);

        WriteBoard(game, setup);
        for (int line = 0; line < g.lines; ++line) {
            const bool vertical = g.magnet == Magnet::Haut || g.magnet == Magnet::Bas;
            int col = vertical ? line + 1 : 1;
            int row = vertical ? 1 : line + 1;
            const bool lands = FindLanding(game.State().Board, g.magnet, col, row);
            const Bits cell = Landings(g, p) & g.LineMask(line);
            ASSERT_EQ(lands, cell != 0) << "board " << board << " line " << line;
            if (lands) {
                EXPECT_EQ(std::countr_zero(cell), g.BitOf(col - 1, row - 1));
            }
        }
    }
    EXPECT_GT(bothColours, 1000);
}

}  // namespace
