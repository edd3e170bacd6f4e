#include "engine/OpeningBook.h"

#include <algorithm>
#include <charconv>

namespace engine {

extern const char kClassicBookText[];

namespace {

const Geometry& ClassicGeometry()
{
    return Geometry::For(Magnet::Bas);
}

// Red's pawns plus the height of every column marked one cell above its top:
// unique for boards without holes, whose reach is exactly their pawns.
Bits HeightKey(const Geometry& g, Bits red, Bits reach)
{
    return red + reach + g.bottom;
}

// A position the book may hold: no bi pawn, no hole, counters and the pawn due
// as plain alternating play leaves them.
bool IsClassic(const Position& p)
{
    const int reds = std::popcount(p.red);
    const int yellows = std::popcount(p.yellow);
    return p.bi == 0 && p.Occupied() == p.reach && p.redSupply == GameState::kFullSupply - reds &&
           p.yellowSupply == GameState::kFullSupply - yellows && p.kind == p.side &&
           p.kind == (reds == yellows ? kRed : kYellow);
}

std::string_view NextLine(std::string_view& text)
{
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

}  // namespace

Bits OpeningBook::Key(const Position& p, bool& mirrored)
{
    const Geometry& g = ClassicGeometry();
    const Bits key = HeightKey(g, p.red, p.reach);
    const Bits mirror = HeightKey(g, g.Mirror(p.red), g.Mirror(p.reach));
    mirrored = mirror < key;
    return std::min(key, mirror);
}

std::optional<OpeningBook> OpeningBook::Read(std::string_view text)
{
    const Geometry& g = ClassicGeometry();
    OpeningBook book;
    // At most a position a line: one allocation, none left over from growing.
    book.columns_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        const std::string_view line = NextLine(text);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view moves = line.substr(0, space) == "-" ? "" : line.substr(0, space);
        const std::string_view columnText = line.substr(space + 1);
        int column = 0;
        const auto [end, error] = std::from_chars(columnText.begin(), columnText.end(), column);
        const std::optional<Position> p = Replay(g, moves);
        if (error != std::errc{} || end != columnText.end() || !p || column < 1 || column > g.lines ||
            (Landings(g, *p) & g.LineMask(column - 1)) == 0) {
            return std::nullopt;
        }
        bool mirrored = false;
        const Bits key = Key(*p, mirrored);
        book.columns_.emplace_back(key, mirrored ? g.lines + 1 - column : column);
    }
    // A position given twice keeps its last line.
    const auto byKey = [](const Entry& a, const Entry& b) { return a.first < b.first; };
    const auto sameKey = [](const Entry& a, const Entry& b) { return a.first == b.first; };
    std::reverse(book.columns_.begin(), book.columns_.end());
    std::stable_sort(book.columns_.begin(), book.columns_.end(), byKey);
    book.columns_.erase(std::unique(book.columns_.begin(), book.columns_.end(), sameKey),
                        book.columns_.end());
    return book;
}

const OpeningBook& OpeningBook::Classic()
{
    static const OpeningBook book = Read(kClassicBookText).value();
    return book;
}

std::optional<int> OpeningBook::ColumnFor(const Position& p) const
{
    if (!IsClassic(p)) {
        return std::nullopt;
    }
    bool mirrored = false;
    const Bits key = Key(p, mirrored);
    const auto found = std::ranges::lower_bound(columns_, key, {}, &Entry::first);
    if (found == columns_.end() || found->first != key) {
        return std::nullopt;
    }
    return mirrored ? ClassicGeometry().lines + 1 - found->second : found->second;
}

std::optional<int> OpeningBook::ColumnFor(const Setup& setup) const
{
    if (setup.magnet != Magnet::Bas || setup.loseMode || setup.biOption) {
        return std::nullopt;
    }
    return ColumnFor(FromSetup(setup));
}

}  // namespace engine
