#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <string>
#include <variant>

// What a saved game holds: the kind of the next pawn and the 7 x 6 cell texts,
// column by column, top row first (cell (c, r) at index 6 * c + r).
struct SavedGame {
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;

    int currentKind = 0;
    std::array<std::string, std::size_t{kColumns} * kRows> cells;

    bool operator==(const SavedGame&) const = default;
};

// The file's bytes: CR LF lines with the kind, 7, 6, then the 42 cell texts.
QByteArray FormatSavedGame(const SavedGame& game);

// Reads a whole file's bytes. Either a complete, consistent game or the French
// message for the player (without the closing full stop the error box adds).
std::variant<SavedGame, QString> ParseSavedGame(const QByteArray& bytes);

// Writes `game` to `path` through a temporary file that replaces it only when
// complete. Returns the message for the player, empty on success.
QString WriteSavedGameFile(const QString& path, const SavedGame& game);

// Reads and checks the file at `path`; nothing is changed on failure.
std::variant<SavedGame, QString> ReadSavedGameFile(const QString& path);
