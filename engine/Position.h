#pragma once

#include "engine/Setup.h"
#include "rules/GameState.h"
#include "rules/Magnet.h"
#include "rules/PawnKind.h"
#include "rules/Plateau.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

using Bits = std::uint64_t;

// The board seen along the magnet: `lines` lines of `depth` cells, depth 0
// against the magnet. A pawn lands just above the topmost pawn of its line, so
// cells left free below it (by a magnet that changed) are never filled. Each
// line takes depth + 1 bits: the spare bit on top keeps the alignment shifts
// from wrapping into the next line.
struct Geometry {
    Magnet magnet = Magnet::Bas;
    int lines = 7;
    int depth = 6;
    int stride = 7;
    Bits bottom = 0;     // depth 0 of every line
    Bits cells = 0;      // every cell of the board
    Bits oddDepths = 0;  // depths 1, 3, 5...

    // Per bit, its line and its bit in the mirror: looked up, as the search
    // needs them at every node and a division by the stride is slow.
    std::array<std::uint8_t, 64> lineOf{};
    std::array<std::uint8_t, 64> mirrorOf{};

    static const Geometry& For(Magnet magnet);

    // Board cells are 0-based, row 0 at the top.
    int BitOf(int col, int row) const;
    void CellOf(int bit, int& col, int& row) const;
    int LineOfBit(int bit) const { return lineOf[bit]; }
    Bits LineMask(int line) const;

    // The board seen in a mirror across the lines: the last line becomes the first.
    Bits Mirror(Bits x) const;
    int MirrorBit(int bit) const { return mirrorOf[bit]; }
};

inline constexpr int kRed = PawnKind::Red;
inline constexpr int kYellow = PawnKind::Yellow;
inline constexpr int kBi = PawnKind::Bi;

inline int Opposite(int colour)
{
    return colour == kRed ? kYellow : kRed;
}

// A game position in bitboards, with the pawn due and the counters.
struct Position {
    Bits red = 0;
    Bits yellow = 0;
    Bits bi = 0;
    Bits reach = 0;  // per line, every cell from the magnet up to the topmost pawn
    int redSupply = GameState::kFullSupply;
    int yellowSupply = GameState::kFullSupply;
    int kind = kRed;  // the pawn due: red, yellow or bi
    int side = kRed;  // who drops it
    int stones = 0;

    Bits Occupied() const { return red | yellow | bi; }
    Bits Colour(int colour) const { return colour == kRed ? red : yellow; }
};

// Whether `p` is one of plain alternating play: no bi pawn, no hole, the
// counters as the pawns on the board leave them, and the pawn due red's after
// as many red pawns as yellow ones, yellow's otherwise.
bool IsPlain(const Position& p);

// The cells where a pawn can land: one per line that is not full.
inline Bits Landings(const Geometry& g, const Position& p)
{
    return (p.reach + g.bottom) & g.cells;
}

// Drops the pawn due on `cell` (a landing) and applies the turn rule: red pays
// for red, yellow for yellow and bi; red follows yellow and bi.
void Play(Position& p, Bits cell);

// Free cells completing a window of four whose other three are in `x`, on a
// board whose lines take `stride` bits. Inline, as the search takes it several
// times a node; with a constant stride the shifts become constants too.
inline Bits CompletingCells(int stride, Bits x)
{
    Bits r = (x << 1) & (x << 2) & (x << 3);  // on top of three along the line
    for (const int d : {stride, stride - 1, stride + 1}) {
        Bits p = (x << d) & (x << 2 * d);
        r |= p & (x << 3 * d);
        r |= p & (x >> d);
        p = (x >> d) & (x >> 2 * d);
        r |= p & (x << d);
        r |= p & (x >> 3 * d);
    }
    return r;
}

inline Bits CompletingCells(const Geometry& g, Bits x)
{
    return CompletingCells(g.stride, x);
}

// The mirror of `x` on a board of `kLines` lines of `kStride` bits.
template <int kLines, int kStride>
Bits MirrorLines(Bits x)
{
    constexpr Bits kLine = (Bits{1} << kStride) - 1;
    Bits mirrored = 0;
    for (int line = 0; line < kLines; ++line) {
        mirrored |= ((x >> (line * kStride)) & kLine) << ((kLines - 1 - line) * kStride);
    }
    return mirrored;
}

// FourCells on a board holding bi pawns.
Bits FourCellsWithBi(const Geometry& g, Bits own, Bits bi);

// Cells that would complete four together with `own` pawns and the bi pawns on
// the board (at most one bi pawn in a four). Cells of `own` and bi pawns are
// left out; callers keep the ones that are free or still to come.
inline Bits FourCells(const Geometry& g, Bits own, Bits bi)
{
    if (bi != 0) {
        return FourCellsWithBi(g, own, bi);
    }
    return CompletingCells(g, own) & g.cells & ~own;
}

// Whether `own` with the bi pawns holds four aligned anywhere.
bool HasFour(const Geometry& g, Bits own, Bits bi);

// The colour whose four the rules announce (0 none): the last of the board's
// 25 lines holding a four decides, and yellow wins a line holding both.
int FourWinner(const Geometry& g, const Position& p);

// What the rules announce after a move, given the position the move left.
enum class Result { None, RedFour, YellowFour, Draw };
Result ResultAfter(const Geometry& g, const Position& after);

// Setup <-> position.
Position FromSetup(const Setup& setup);
void ToCells(const Geometry& g, const Position& p,
             std::array<std::array<int, Setup::kRows>, Setup::kColumns>& cells);
// The cells, magnet, supplies and pawn due of `p`; the mode and options stay off.
Setup ToSetup(const Geometry& g, const Position& p);

// Plays `moves` (1-based line digits, red first) from the empty board; nullopt
// when a move has no landing or comes after the game was decided.
std::optional<Position> Replay(const Geometry& g, std::string_view moves);

// floor((44 - ply) / 2): what a game decided by the ply-th pawn is worth, so
// that a four with the board's last pawn is still worth a point.
inline int DecidedValue(int ply)
{
    return (Plateau::kCells + 2 - ply) / 2;
}

}  // namespace engine
