#include "engine/OpeningBook.h"
#include "engine/Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace engine;

Setup SetupAfter(const std::string& moves, Magnet magnet = Magnet::Bas)
{
    const Geometry& g = Geometry::For(magnet);
    return ToSetup(g, Replay(g, moves).value());
}

const Geometry& Classic = Geometry::For(Magnet::Bas);
const Geometry& Sideways = Geometry::For(Magnet::Gauche);

TEST(OpeningBook, AnswersAPositionAndItsMirrorImage)
{
    const OpeningBook book = OpeningBook::Read("# comment\n\n- 4 1\n12 3 0\n", Classic).value();
    EXPECT_EQ(book.Size(), 2u);
    EXPECT_EQ(book.MoveFor(SetupAfter("")), (BookMove{4, 1}));
    EXPECT_EQ(book.MoveFor(SetupAfter("12")), (BookMove{3, 0}));
    EXPECT_EQ(book.MoveFor(SetupAfter("76")), (BookMove{5, 0}));
    EXPECT_EQ(book.MoveFor(SetupAfter("21")), std::nullopt);
    EXPECT_EQ(book.MoveFor(SetupAfter("1")), std::nullopt);
}

TEST(OpeningBook, APositionGivenTwiceKeepsItsLastLine)
{
    const OpeningBook book = OpeningBook::Read("- 4 1\n12 3 1\n- 3 0\n76 4 -1\n", Classic).value();
    EXPECT_EQ(book.Size(), 2u);
    EXPECT_EQ(book.MoveFor(SetupAfter("")), (BookMove{3, 0}));
    EXPECT_EQ(book.MoveFor(SetupAfter("12")), (BookMove{4, -1}));
}

TEST(OpeningBook, RefusesLinesItCannotPlay)
{
    for (const char* text : {"4 1", "4", "4 x 1", "4 8 1", "4 0 1", "4 4 2", "4 4 1 4", "4 4 1 ", "9 1 1",
                             "111111 1 0", "1212121 3 0", "- 4 1\n44 ", "- 4 +1", "- 7 0"}) {
        const bool sixLines = std::string(text) == "- 7 0";
        EXPECT_FALSE(OpeningBook::Read(text, sixLines ? Sideways : Classic)) << text;
    }
    EXPECT_TRUE(OpeningBook::Read("- 7 0", Classic));
}

// A book answers its own game only: anything else has other values. The top
// magnet's game is the bottom one's seen along the magnet, the right magnet's
// the left one's, and the move is a line in both.
TEST(OpeningBook, AnswersItsOwnGameUnderEitherMagnet)
{
    const struct {
        Magnet magnet;
        const Geometry& shape;
        const char* moves;
        std::optional<BookMove> move;
    } cases[] = {
        {Magnet::Bas, Classic, "12", BookMove{3, 1}},     {Magnet::Haut, Classic, "12", BookMove{3, 1}},
        {Magnet::Haut, Classic, "76", BookMove{5, 1}},    {Magnet::Gauche, Classic, "12", std::nullopt},
        {Magnet::Gauche, Sideways, "12", BookMove{3, 1}}, {Magnet::Droit, Sideways, "12", BookMove{3, 1}},
        {Magnet::Droit, Sideways, "65", BookMove{4, 1}},  {Magnet::Bas, Sideways, "12", std::nullopt},
    };
    for (const auto& c : cases) {
        const OpeningBook book = OpeningBook::Read("12 3 1\n", c.shape).value();
        EXPECT_EQ(book.MoveFor(SetupAfter(c.moves, c.magnet)), c.move)
            << c.moves << " magnet " << static_cast<int>(c.magnet) << " book of " << c.shape.lines
            << " lines";
    }
}

TEST(OpeningBook, AnswersOnlyPlainPositionsOfTheWinMode)
{
    const OpeningBook book = OpeningBook::Read("- 4 1\n12 3 0\n", Classic).value();
    const auto answers = [&](auto change) {
        engine::Setup setup = SetupAfter("12");
        change(setup);
        return book.MoveFor(setup).has_value();
    };
    EXPECT_TRUE(answers([](engine::Setup&) {}));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.loseMode = true; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.biOption = true; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.redSupply = 3; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.kindDue = s.side = 2; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.cells[1][5] = 3; }));  // yellow's pawn made bi
    EXPECT_FALSE(answers([](engine::Setup& s) {
        s.cells[1][4] = 2;  // yellow's pawn lifted above a hole
        s.cells[1][5] = 0;
    }));
}

// The first player wins both games: the classic one only from the centre.
TEST(OpeningBook, TheGeneratedBooksOpenWithAWin)
{
    EXPECT_EQ(OpeningBook::Lookup(SetupAfter("")), (BookMove{4, 1}));
    EXPECT_EQ(OpeningBook::Lookup(SetupAfter("", Magnet::Haut)), (BookMove{4, 1}));
    for (const Magnet magnet : {Magnet::Gauche, Magnet::Droit}) {
        const std::optional<BookMove> first = OpeningBook::Lookup(SetupAfter("", magnet));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->value, 1);
    }
}

// The known values of the first moves: after a first pawn in the first three
// columns yellow wins, wins, or draws; after one in the centre red wins. Yellow's
// book answer keeps that value, and red facing it gets a move that keeps its
// own where it is not lost, for the hint.
TEST(OpeningBook, TheClassicBookKeepsTheFirstMovesValuesForBothSides)
{
    const struct {
        const char* first;
        int yellowValue;
    } cases[] = {{"1", 1}, {"2", 1}, {"3", 0}, {"4", -1}, {"5", 0}, {"6", 1}, {"7", 1}};
    for (const auto& c : cases) {
        const std::optional<BookMove> answer = OpeningBook::Lookup(SetupAfter(c.first));
        ASSERT_TRUE(answer) << c.first;
        EXPECT_EQ(answer->value, c.yellowValue) << c.first;
        const std::string then = c.first + std::to_string(answer->line);
        const std::optional<BookMove> red = OpeningBook::Lookup(SetupAfter(then));
        if (c.yellowValue == 1) {
            EXPECT_FALSE(red && red->value >= 0) << then << ": red is lost";
        } else {
            ASSERT_TRUE(red) << then;
            EXPECT_EQ(red->value, -c.yellowValue) << then;
        }
    }
}

std::string BookText(const std::string& file)
{
    std::ifstream in(std::string(TALVOR4_BOOK_DIR) + "/" + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The positions the generator left to Expert that took it the most nodes, as
// the book lists them after each heading (a book may be made in parts, each
// with its own list): the `count` costliest.
std::vector<std::string> CostliestLeaves(const std::string& text, std::size_t count)
{
    std::istringstream lines(text);
    std::vector<std::pair<std::uint64_t, std::string>> leaves;
    bool listed = false;
    for (std::string line; std::getline(lines, line);) {
        // "# <moves> <nodes>", until the list ends.
        std::istringstream words(line);
        std::string hash;
        std::string moves;
        std::uint64_t nodes = 0;
        listed = listed && words >> hash >> moves >> nodes && words.eof() && hash == "#" &&
                 (moves == "-" || moves.find_first_not_of("1234567") == std::string::npos);
        if (listed) {
            leaves.emplace_back(nodes, moves);
        }
        listed = listed || line == "# " + std::string(OpeningBook::kLeavesHeading);
    }
    std::sort(leaves.begin(), leaves.end());
    std::vector<std::string> costliest;
    for (std::size_t i = leaves.size() - std::min(count, leaves.size()); i < leaves.size(); ++i) {
        costliest.push_back(leaves[i].second);
    }
    return costliest;
}

// Past the book Expert is perfect only if it solves every leaf within the nodes
// the book was made with: a change to the search that costs them more nodes
// fails here rather than in play.
TEST(OpeningBook, ExpertSolvesTheCostliestLeavesWithinTheBooksNodes)
{
    for (const auto& [file, magnet] :
         {std::pair{"classic.book", Magnet::Bas}, {"sideways.book", Magnet::Gauche}}) {
        const Geometry& g = Geometry::For(magnet);
        const std::vector<std::string> leaves = CostliestLeaves(BookText(file), 6);
        EXPECT_EQ(leaves.size(), 6u) << file;
        for (const std::string& moves : leaves) {
            const std::optional<Position> p = Replay(g, moves == "-" ? "" : moves);
            ASSERT_TRUE(p) << file << ' ' << moves;
            EXPECT_FALSE(OpeningBook::Lookup(ToSetup(g, *p))) << file << ' ' << moves << " is in the book";
            TranspositionTable table(OpeningBook::kLeafTableBits);
            Search search(table, Rules{&g, false, false}, *p);
            search.SetNodeLimit(OpeningBook::kLeafNodes);
            int score = 0;
            int bit = -1;
            EXPECT_TRUE(search.Solve(*p, true, score, bit)) << file << ' ' << moves;
        }
    }
}

}  // namespace
