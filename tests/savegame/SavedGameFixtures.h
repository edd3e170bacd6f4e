#pragma once

#include "savegame/SavedGame.h"

#include <QByteArray>

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The game after red, yellow and red have been dropped with the bottom magnet:
// yellow to play.
inline constexpr std::array<std::string_view, SavedGame::kRows> kThreeMovesRows = {
    "0000000", "0000000", "0000000", "0000000", "0002000", "0001100",
};

// The same moves made before any restart: untouched cells were never written.
inline constexpr std::array<std::string_view, SavedGame::kRows> kThreeMovesUntouchedRows = {
    ".......", ".......", ".......", ".......", "...2...", "...11..",
};

// The file the three-move game is saved to, with LF for its line ends.
inline constexpr std::string_view kThreeMovesFile = "2\n7\n6\n"
                                                    "0\n0\n0\n0\n0\n0\n"
                                                    "0\n0\n0\n0\n0\n0\n"
                                                    "0\n0\n0\n0\n0\n0\n"
                                                    "0\n0\n0\n0\n2\n1\n"
                                                    "0\n0\n0\n0\n0\n1\n"
                                                    "0\n0\n0\n0\n0\n0\n"
                                                    "0\n0\n0\n0\n0\n0\n";

inline constexpr std::string_view kThreeMovesUntouchedFile = "2\n7\n6\n"
                                                             "\n\n\n\n\n\n"
                                                             "\n\n\n\n\n\n"
                                                             "\n\n\n\n\n\n"
                                                             "\n\n\n\n2\n1\n"
                                                             "\n\n\n\n\n1\n"
                                                             "\n\n\n\n\n\n"
                                                             "\n\n\n\n\n\n";

// A board drawn as it looks: rows top to bottom, one character per column,
// '.' for a cell never written, otherwise the cell's text.
inline SavedGame GameFromRows(int currentKind, const std::array<std::string_view, SavedGame::kRows>& rows)
{
    SavedGame game;
    game.currentKind = currentKind;
    for (int column = 0; column < SavedGame::kColumns; ++column) {
        for (int row = 0; row < SavedGame::kRows; ++row) {
            const char cell = rows[row][column];
            game.cells[SavedGame::kRows * column + row] = cell == '.' ? std::string() : std::string(1, cell);
        }
    }
    return game;
}

inline std::vector<std::string> SplitLines(std::string_view lfText)
{
    std::vector<std::string> lines;
    while (!lfText.empty()) {
        const std::size_t end = lfText.find('\n');
        lines.emplace_back(lfText.substr(0, end));
        lfText.remove_prefix(end == std::string_view::npos ? lfText.size() : end + 1);
    }
    return lines;
}

// Every line followed by `lineEnd`, the last one included.
inline QByteArray JoinLines(const std::vector<std::string>& lines, std::string_view lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        bytes.append(lineEnd.data(), static_cast<qsizetype>(lineEnd.size()));
    }
    return bytes;
}

inline QByteArray CrLf(std::string_view lfText)
{
    return JoinLines(SplitLines(lfText));
}

// The three-move file with its 1-based line `number` replaced.
inline QByteArray ThreeMovesWithLine(int number, std::string_view text)
{
    std::vector<std::string> lines = SplitLines(kThreeMovesFile);
    lines.at(number - 1) = text;
    return JoinLines(lines);
}

// The three-move file's first `count` lines.
inline QByteArray ThreeMovesFirstLines(int count)
{
    std::vector<std::string> lines = SplitLines(kThreeMovesFile);
    lines.resize(count);
    return JoinLines(lines);
}
