/*
 * Finds fours and threes by turning a board line into a string of cell digits and searching it for
 * fixed four-character patterns. LineText builds the string from a BoardLine; FourAlignedIn and
 * ThreeAlignedIn then look only at text, so one set of patterns serves columns, rows and diagonals
 * alike.
 */
#include "rules/LineScan.h"

#include <algorithm>

// Digits are 0-based column and row numbers: {"3456", "0123"} runs through (3,0), (4,1), (5,2) and
// (6,3).
const std::array<BoardLine, 25> kBoardLines = {{
    {"000000", "012345"},   {"111111", "012345"},   {"222222", "012345"},   {"333333", "012345"},
    {"444444", "012345"},   {"555555", "012345"},   {"666666", "012345"},   {"0123456", "0000000"},
    {"0123456", "1111111"}, {"0123456", "2222222"}, {"0123456", "3333333"}, {"0123456", "4444444"},
    {"0123456", "5555555"}, {"3456", "0123"},       {"23456", "01234"},     {"123456", "012345"},
    {"012345", "012345"},   {"01234", "12345"},     {"0123", "2345"},       {"0123", "3210"},
    {"01234", "43210"},     {"012345", "543210"},   {"123456", "543210"},   {"23456", "54321"},
    {"3456", "5432"},
}};

namespace {

// A lone pattern is repeated to fill the four slots. Patterns hold at most one bi pawn, so "1331"
// matches none.
struct FourTest {
    std::array<std::string_view, 4> patterns;
    int winner;
};

// Each test is independent and a later match overwrites an earlier one.
constexpr std::array<FourTest, 4> kFourTests = {{
    {{"1111", "1111", "1111", "1111"}, 1},
    {{"2222", "2222", "2222", "2222"}, 2},
    {{"3111", "1311", "1131", "1113"}, 1},
    {{"3222", "2322", "2232", "2223"}, 2},
}};

constexpr std::array<std::string_view, 32> kThreePatterns = {
    "1110", "0111", "1011", "1101", "2220", "0222", "2022", "2202", "3110", "0311", "3011",
    "3101", "1310", "0131", "1031", "1301", "1130", "0113", "1013", "1103", "3220", "0322",
    "3022", "3202", "2320", "0232", "2032", "2302", "2230", "0223", "2023", "2203",
};

template <std::size_t N>
bool ContainsAny(std::string_view text, const std::array<std::string_view, N>& patterns)
{
    return std::any_of(patterns.begin(), patterns.end(), [text](std::string_view pattern) {
        return text.find(pattern) != std::string_view::npos;
    });
}

int Digit(char c)
{
    return c - '0';
}

}  // namespace

std::string LineText(const Plateau& board, const BoardLine& line)
{
    std::string text;
    for (std::size_t i = 0; i < line.columns.size(); ++i) {
        const std::string& cell = board.Text(Digit(line.columns[i]), Digit(line.rows[i]));
        // An empty text would close the gap between its neighbours: "1", "1", "", "1", "1" would
        // join to "1111".
        text += cell.empty() ? "0" : cell;
    }
    return text;
}

int FourAlignedIn(std::string_view lineText)
{
    int winner = 0;
    for (const FourTest& test : kFourTests) {
        // In "2223111" both "3111" and "2223" match, the bi pawn serving each, and the result is
        // 2.
        if (ContainsAny(lineText, test.patterns)) {
            winner = test.winner;
        }
    }
    return winner;
}

bool ThreeAlignedIn(std::string_view lineText)
{
    return ContainsAny(lineText, kThreePatterns);
}
