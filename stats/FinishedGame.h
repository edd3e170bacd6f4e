#pragma once

#include <optional>
#include <variant>

namespace stats {

enum class Colour { Red, Yellow };
enum class Mode { Win, Lose };  // four in a line wins, or loses
enum class Side { Host, Joiner };

// The computer's levels, in the order of engine::Level and of the menu:
// Débutant, Moyen, Fort, Expert. static_cast<int>(engine::Level) is the index.
inline constexpr int kLevels = 4;

// Who sat at the board.
struct TwoPlayers {
    bool operator==(const TwoPlayers&) const = default;
};
struct Computer {
    int level = 0;                // 0 .. kLevels - 1
    Colour player = Colour::Red;  // the colour the player had, not the computer's
    bool helped = false;          // the player took a move back or asked for a hint
    bool operator==(const Computer&) const = default;
};
struct Network {
    Side side = Side::Host;
    Colour player = Colour::Red;  // this end's colour
    bool operator==(const Network&) const = default;
};
using Seats = std::variant<TwoPlayers, Computer, Network>;

// One game that ended: with a four, a full board or both supplies spent. A game
// left unfinished (a new game, a load, the window closed, a network game that
// failed) is never made into one.
//
// From a finished game of the window: `seats` from the opponent menu or the
// network session (computer games: `helped` once undo or the hint was used
// since the game began); `mode` from Mode1; `winner` from Game::Winner() after
// CheckEndOfGame through WinnerOf (0 for no four: a draw).
struct FinishedGame {
    Seats seats;
    Mode mode = Mode::Win;
    std::optional<Colour> winner;  // who won, the mode applied; none for a draw

    bool operator==(const FinishedGame&) const = default;
};

// The colour of a pawn kind of the rules: 1 red, 2 yellow.
inline Colour ColourOfPawn(int pawnKind)
{
    return pawnKind == 1 ? Colour::Red : Colour::Yellow;
}

// The winner of a game in which `fourBy` (PawnKind: 1 red, 2 yellow, 0 none)
// lined up four: that player in the win mode, the other in the lose mode.
inline std::optional<Colour> WinnerOf(int fourBy, Mode mode)
{
    if (fourBy != 1 && fourBy != 2)
        return std::nullopt;
    const bool redFour = fourBy == 1;
    return redFour == (mode == Mode::Win) ? Colour::Red : Colour::Yellow;
}

}  // namespace stats
