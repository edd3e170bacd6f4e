/*
 * Converts boards between a grid of cells and 64-bit masks laid out along the magnet, drops pawns
 * on them and tells how a game stands. One constant geometry per magnet is built at start-up and
 * fixes which bit stands for which cell. A position does not record its magnet, so it must keep
 * being used with the geometry it was built for. Replay shows the order of a move: find the
 * landing, play it, then ask for the result. That result comes from fast mask tests, and the
 * slower scan of the board's lines runs only when both colours hold a four.
 */
#include "engine/Position.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

Geometry MakeGeometry(Magnet magnet)
{
    Geometry g;
    g.magnet = magnet;
    const bool vertical = magnet == Magnet::Bas || magnet == Magnet::Haut;
    g.lines = vertical ? Setup::kColumns : Setup::kRows;
    g.depth = vertical ? Setup::kRows : Setup::kColumns;
    g.stride = g.depth + 1;
    for (int line = 0; line < g.lines; ++line) {
        g.bottom |= Bits{1} << (line * g.stride);
    }
    // The product copies a run of `depth` ones to the foot of each line. The runs cannot overlap
    // or carry, as a line is one bit longer than its run.
    g.cells = g.bottom * ((Bits{1} << g.depth) - 1);
    for (int d = 1; d < g.depth; d += 2) {
        g.oddDepths |= g.bottom << d;
    }
    for (int bit = 0; bit < g.lines * g.stride; ++bit) {
        const int line = bit / g.stride;
        g.lineOf[bit] = static_cast<std::uint8_t>(line);
        g.mirrorOf[bit] = static_cast<std::uint8_t>((g.lines - 1 - line) * g.stride + bit % g.stride);
    }
    return g;
}

// Geometry::For indexes this array with the enum's integer value, so the order here must follow
// Magnet's.
const std::array<Geometry, 4> kGeometries = {MakeGeometry(Magnet::Haut), MakeGeometry(Magnet::Gauche),
                                             MakeGeometry(Magnet::Bas), MakeGeometry(Magnet::Droit)};

// Windows of four along one direction: the bit of each window's first cell.
Bits Windows(Bits x, int d)
{
    return x & (x >> d) & (x >> 2 * d) & (x >> 3 * d);
}

// Windows holding two bi pawns or more.
Bits TwoBiWindows(Bits b, int d)
{
    const Bits b1 = b >> d;
    const Bits b2 = b >> 2 * d;
    const Bits b3 = b >> 3 * d;
    // The three terms cover the six pairs that four cells can form, so one bi pawn alone sets
    // nothing.
    return (b & (b1 | b2 | b3)) | (b1 & (b2 | b3)) | (b2 & b3);
}

}  // namespace

namespace {

using Cells = std::array<std::array<int, Setup::kRows>, Setup::kColumns>;

// The colour with four in one line of cells, yellow first.
int LineWinner(const std::vector<int>& line)
{
    int winner = 0;
    for (std::size_t start = 0; start + 4 <= line.size(); ++start) {
        int count[4] = {};
        for (std::size_t i = start; i < start + 4; ++i) {
            ++count[line[i] & 3];
        }
        for (const int colour : {kRed, kYellow}) {
            if (count[colour] == 4 || (count[colour] == 3 && count[kBi] == 1)) {
                winner = std::max(winner, colour);
            }
        }
    }
    return winner;
}

// The 25 lines in the rules' order: columns, rows, falling then rising diagonals.
int ScanWinner(const Cells& cells)
{
    int winner = 0;
    const auto scan = [&](int col, int row, int dc, int dr) {
        std::vector<int> line;
        for (; col >= 0 && col < Setup::kColumns && row >= 0 && row < Setup::kRows; col += dc, row += dr) {
            line.push_back(cells[col][row]);
        }
        // A later line overwrites an earlier one's winner, so the order of the four loops below is
        // part of the rule.
        if (const int w = LineWinner(line); w != 0) {
            winner = w;
        }
    };
    for (int col = 0; col < Setup::kColumns; ++col) {
        scan(col, 0, 0, 1);
    }
    for (int row = 0; row < Setup::kRows; ++row) {
        scan(0, row, 1, 0);
    }
    for (const auto& [col, row] : {std::pair{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}}) {
        // Only diagonals of four cells or more are started: {3, 0} runs through (4, 1) and (5, 2)
        // to (6, 3).
        scan(col, row, 1, 1);
    }
    for (const auto& [col, row] : {std::pair{0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}}) {
        scan(col, row, 1, -1);
    }
    return winner;
}

}  // namespace

const Geometry& Geometry::For(Magnet magnet)
{
    return kGeometries[static_cast<int>(magnet)];
}

int Geometry::BitOf(int col, int row) const
{
    // The depth is the distance from the magnet's edge. With Bas, column 3 of the bottom row (row
    // 5) is 3 * 7 + 0 = bit 21.
    switch (magnet) {
    case Magnet::Bas:
        return col * stride + (Setup::kRows - 1 - row);
    case Magnet::Haut:
        return col * stride + row;
    case Magnet::Gauche:
        return row * stride + col;
    case Magnet::Droit:
        break;
    }
    return row * stride + (Setup::kColumns - 1 - col);
}

void Geometry::CellOf(int bit, int& col, int& row) const
{
    const int line = bit / stride;
    const int d = bit % stride;
    switch (magnet) {
    case Magnet::Bas:
        col = line;
        row = Setup::kRows - 1 - d;
        return;
    case Magnet::Haut:
        col = line;
        row = d;
        return;
    case Magnet::Gauche:
        row = line;
        col = d;
        return;
    case Magnet::Droit:
        row = line;
        col = Setup::kColumns - 1 - d;
        return;
    }
}

Bits Geometry::LineMask(int line) const
{
    return ((Bits{1} << depth) - 1) << (line * stride);
}

Bits Geometry::Mirror(Bits x) const
{
    if (lines == Setup::kColumns) {
        return MirrorLines<Setup::kColumns, Setup::kRows + 1>(x & cells);
    }
    return MirrorLines<Setup::kRows, Setup::kColumns + 1>(x & cells);
}

namespace {

// The pawns of one kind: red, yellow, or bi for any other.
Bits& PawnsOf(Position& p, int kind)
{
    return kind == kRed ? p.red : kind == kYellow ? p.yellow : p.bi;
}

}  // namespace

bool IsPlain(const Position& p)
{
    // The cheap tests first: a game with holes asks at every node.
    if (p.bi != 0 || p.Occupied() != p.reach || p.kind != p.side) {
        return false;
    }
    const int reds = std::popcount(p.red);
    const int yellows = std::popcount(p.yellow);
    return p.redSupply == GameState::kFullSupply - reds &&
           p.yellowSupply == GameState::kFullSupply - yellows && p.kind == (reds == yellows ? kRed : kYellow);
}

void Play(Position& p, Bits cell)
{
    // The kind is read here and for the payment before the turn changes it. `cell` must be a
    // landing: a gap left in `reach` would make the addition in Landings give wrong cells.
    PawnsOf(p, p.kind) |= cell;
    p.reach |= cell;
    ++p.stones;
    if (p.kind == kRed) {
        --p.redSupply;
        p.kind = p.side = kYellow;
    } else {
        --p.yellowSupply;
        // Kind and side move together here; a caller that wants a bi pawn next changes `kind`
        // afterwards and leaves `side` as the dropper.
        p.kind = p.side = kRed;
    }
}

Bits FourCellsWithBi(const Geometry& g, Bits own, Bits bi)
{
    const Bits cells = CompletingCells(g, own | bi) & g.cells & ~(own | bi);
    // A window may already hold a bi pawn: keep the cells that truly complete one.
    Bits checked = 0;
    for (Bits rest = cells; rest != 0; rest &= rest - 1) {
        const Bits cell = rest & -rest;
        // HasFour looks at the whole board, so this test singles out a cell only if `own` has no
        // four yet.
        if (HasFour(g, own | cell, bi)) {
            checked |= cell;
        }
    }
    return checked;
}

bool HasFour(const Geometry& g, Bits own, Bits bi)
{
    const Bits x = own | bi;
    // Neighbours along a line are 1 bit apart, across lines `stride`, and on the two diagonals one
    // less or one more than that.
    for (const int d : {1, g.stride, g.stride - 1, g.stride + 1}) {
        if ((Windows(x, d) & ~TwoBiWindows(bi, d)) != 0) {
            return true;
        }
    }
    return false;
}

int FourWinner(const Geometry& g, const Position& p)
{
    const bool red = HasFour(g, p.red, p.bi);
    const bool yellow = HasFour(g, p.yellow, p.bi);
    if (red != yellow) {
        return red ? kRed : kYellow;
    }
    if (!red) {
        return 0;
    }
    // Both colours hold a four, which the masks cannot rank, so the board is laid out as cells and
    // its lines scanned in order.
    Cells cells{};
    ToCells(g, p, cells);
    return ScanWinner(cells);
}

Result ResultAfter(const Geometry& g, const Position& after)
{
    // The four is tested before the draws, so a last pawn that makes one still wins.
    if (const int winner = FourWinner(g, after); winner != 0) {
        return winner == kRed ? Result::RedFour : Result::YellowFour;
    }
    if (after.redSupply == 0 && after.yellowSupply == 0) {
        return Result::Draw;
    }
    // A hole counts as empty here: a board with no landing left but a hole below its pawns gives
    // None.
    return after.Occupied() == g.cells ? Result::Draw : Result::None;
}

Position FromSetup(const Setup& setup)
{
    const Geometry& g = Geometry::For(setup.magnet);
    Position p;
    for (int col = 0; col < Setup::kColumns; ++col) {
        for (int row = 0; row < Setup::kRows; ++row) {
            const int kind = setup.cells[col][row];
            if (kind < kRed || kind > kBi) {
                continue;  // a free cell
            }
            PawnsOf(p, kind) |= Bits{1} << g.BitOf(col, row);
            ++p.stones;
        }
    }
    const Bits occupied = p.Occupied();
    for (int line = 0; line < g.lines; ++line) {
        const Bits inLine = occupied & g.LineMask(line);
        if (inLine != 0) {
            const Bits top = Bits{1} << (63 - std::countl_zero(inLine));
            p.reach |= (top | (top - 1)) & g.LineMask(line);
        }
    }
    p.redSupply = setup.redSupply;
    p.yellowSupply = setup.yellowSupply;
    p.kind = setup.kindDue;
    // A bi pawn does not tell who drops it, so only then is the setup's own side needed.
    p.side = setup.kindDue == kBi ? setup.side : setup.kindDue;
    return p;
}

void ToCells(const Geometry& g, const Position& p,
             std::array<std::array<int, Setup::kRows>, Setup::kColumns>& cells)
{
    for (int col = 0; col < Setup::kColumns; ++col) {
        for (int row = 0; row < Setup::kRows; ++row) {
            const Bits cell = Bits{1} << g.BitOf(col, row);
            cells[col][row] = (p.red & cell) ? kRed : (p.yellow & cell) ? kYellow : (p.bi & cell) ? kBi : 0;
        }
    }
}

Setup ToSetup(const Geometry& g, const Position& p)
{
    Setup setup;
    ToCells(g, p, setup.cells);
    setup.magnet = g.magnet;
    setup.redSupply = p.redSupply;
    setup.yellowSupply = p.yellowSupply;
    setup.kindDue = p.kind;
    setup.side = p.side;
    return setup;
}

std::optional<Position> Replay(const Geometry& g, std::string_view moves)
{
    Position p;
    for (const char c : moves) {
        const int line = c - '1';
        if (line < 0 || line >= g.lines) {
            return std::nullopt;
        }
        // In a full line the addition in Landings carries into the spare bit, which the board mask
        // removes, so the result is 0 and the move is refused.
        const Bits cell = Landings(g, p) & g.LineMask(line);
        if (cell == 0) {
            return std::nullopt;
        }
        Play(p, cell);
        // This also runs after the last move, so a string whose final pawn ends the game gives
        // nullopt; an empty string gives the starting position.
        if (ResultAfter(g, p) != Result::None) {
            return std::nullopt;
        }
    }
    return p;
}

}  // namespace engine
