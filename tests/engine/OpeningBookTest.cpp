#include "engine/OpeningBook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

Setup SetupAfter(const std::string& moves)
{
    const Geometry& g = Geometry::For(Magnet::Bas);
    return ToSetup(g, Replay(g, moves).value());
}

TEST(OpeningBook, AnswersAPositionAndItsMirrorImage)
{
    const OpeningBook book = OpeningBook::Read("# comment\n\n- 4\n12 3\n").value();
    EXPECT_EQ(book.Size(), 2u);
    EXPECT_EQ(book.ColumnFor(SetupAfter("")), 4);
    EXPECT_EQ(book.ColumnFor(SetupAfter("12")), 3);
    EXPECT_EQ(book.ColumnFor(SetupAfter("76")), 5);
    EXPECT_EQ(book.ColumnFor(SetupAfter("21")), std::nullopt);
    EXPECT_EQ(book.ColumnFor(SetupAfter("1")), std::nullopt);
}

TEST(OpeningBook, APositionGivenTwiceKeepsItsLastLine)
{
    const OpeningBook book = OpeningBook::Read("- 4\n12 3\n- 3\n76 4\n").value();
    EXPECT_EQ(book.Size(), 2u);
    EXPECT_EQ(book.ColumnFor(SetupAfter("")), 3);
    EXPECT_EQ(book.ColumnFor(SetupAfter("12")), 4);
}

TEST(OpeningBook, RefusesLinesItCannotPlay)
{
    for (const char* text : {"4", "4 x", "4 8", "4 0", "4 4 4", "9 1", "111111 1", "1212121 3", "- 4\n44 "}) {
        EXPECT_FALSE(OpeningBook::Read(text)) << text;
    }
}

// The book answers the classic game only: anything else has other values.
TEST(OpeningBook, AnswersOnlyTheClassicGame)
{
    const OpeningBook book = OpeningBook::Read("- 4\n12 3\n").value();
    const auto answers = [&](auto change) {
        engine::Setup setup = SetupAfter("12");
        change(setup);
        return book.ColumnFor(setup).has_value();
    };
    EXPECT_TRUE(answers([](engine::Setup&) {}));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.loseMode = true; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.biOption = true; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.magnet = Magnet::Haut; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.redSupply = 3; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.kindDue = s.side = 2; }));
    EXPECT_FALSE(answers([](engine::Setup& s) { s.cells[1][5] = 3; }));  // yellow's pawn made bi
    EXPECT_FALSE(answers([](engine::Setup& s) {
        s.cells[1][4] = 2;  // yellow's pawn lifted above a hole
        s.cells[1][5] = 0;
    }));
}

TEST(OpeningBook, TheGeneratedBookOpensInTheCentre)
{
    const OpeningBook& book = OpeningBook::Classic();
    EXPECT_GT(book.Size(), 0u);
    EXPECT_EQ(book.ColumnFor(SetupAfter("")), 4);
}

}  // namespace
