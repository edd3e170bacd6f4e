/*
 * Turns the text of the opening books into sorted tables and answers positions from them by binary
 * search. Read replays the moves of each entry, and Key reduces the position reached to one number
 * shared with its mirror image, so that one entry serves both. MoveFor builds the same key and
 * flips the stored line back when the mirror image had the smaller one. Lookup picks the book by
 * the magnet's axis, and each book is parsed once, at its first use.
 */
#include "engine/OpeningBook.h"

#include <algorithm>
#include <charconv>

namespace engine {

extern const char kClassicBookText[];
extern const char kSidewaysBookText[];

namespace {

// Red's pawns plus the height of every line marked one cell above its top:
// unique for boards without holes, whose reach is exactly their pawns.
Bits HeightKey(const Geometry& g, Bits red, Bits reach)
{
    // Adding the bottom bit carries through a line's pawns: three of them, 111 + 1, give 1000, and
    // red's pawns then fill in below that mark, 101 making it 1101.
    return red + reach + g.bottom;
}

std::string_view NextLine(std::string_view& text)
{
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // Without a closing newline `end` is already the size, and remove_prefix must not go past it.
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

// The next word of `text`, up to a blank or the end, taken off it.
std::string_view NextWord(std::string_view& text)
{
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return word;
}

std::optional<int> NumberIn(std::string_view text, int low, int high)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole word has to be the number: "3x", "+1" and an empty word are all refused.
    if (error != std::errc{} || end != text.data() + text.size() || number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

Bits OpeningBook::Key(const Geometry& g, const Position& p, bool& mirrored)
{
    const Bits key = HeightKey(g, p.red, p.reach);
    const Bits mirror = HeightKey(g, g.Mirror(p.red), g.Mirror(p.reach));
    // On a symmetric board the keys are equal and this stays false, so the line is kept as given.
    mirrored = mirror < key;
    return std::min(key, mirror);
}

std::optional<OpeningBook> OpeningBook::Read(std::string_view text, const Geometry& shape)
{
    const Geometry& g = shape;
    OpeningBook book(shape);
    // At most a position a line: one allocation, none left over from growing.
    book.moves_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        std::string_view line = NextLine(text);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (std::count(line.begin(), line.end(), ' ') != 2) {
            return std::nullopt;
        }
        const std::string_view moves = NextWord(line);
        const std::optional<int> column = NumberIn(NextWord(line), 1, g.lines);
        const std::optional<int> value = NumberIn(NextWord(line), -1, 1);
        const std::optional<Position> p = Replay(g, moves == "-" ? "" : moves);
        if (!column || !value || !p || (Landings(g, *p) & g.LineMask(*column - 1)) == 0) {
            return std::nullopt;
        }
        bool mirrored = false;
        const Bits key = Key(g, *p, mirrored);
        // The line is stored as it lies on the board whose key was kept: with 7 lines, column 2 of
        // a mirrored position becomes 6.
        book.moves_.push_back({key, static_cast<std::uint8_t>(mirrored ? g.lines + 1 - *column : *column),
                               static_cast<std::int8_t>(*value)});
    }
    // A position given twice keeps its last line.
    const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    const auto sameKey = [](const Entry& a, const Entry& b) { return a.key == b.key; };
    // Once reversed, the later of two entries with equal keys comes first; the stable sort keeps
    // it there and unique drops the rest.
    std::reverse(book.moves_.begin(), book.moves_.end());
    std::stable_sort(book.moves_.begin(), book.moves_.end(), byKey);
    book.moves_.erase(std::unique(book.moves_.begin(), book.moves_.end(), sameKey), book.moves_.end());
    return book;
}

const OpeningBook& OpeningBook::Classic()
{
    static const OpeningBook book = Read(kClassicBookText, Geometry::For(Magnet::Bas)).value();
    return book;
}

const OpeningBook& OpeningBook::Sideways()
{
    static const OpeningBook book = Read(kSidewaysBookText, Geometry::For(Magnet::Gauche)).value();
    return book;
}

std::optional<BookMove> OpeningBook::Lookup(const Setup& setup)
{
    const bool vertical = setup.magnet == Magnet::Bas || setup.magnet == Magnet::Haut;
    return (vertical ? Classic() : Sideways()).MoveFor(setup);
}

std::optional<BookMove> OpeningBook::MoveFor(const Position& p) const
{
    // The key is unique only for boards without holes, so other positions must not reach the
    // search.
    if (!IsPlain(p)) {
        return std::nullopt;
    }
    bool mirrored = false;
    const Bits key = Key(*shape_, p, mirrored);
    const auto found = std::ranges::lower_bound(moves_, key, {}, &Entry::key);
    if (found == moves_.end() || found->key != key) {
        return std::nullopt;
    }
    // The flip undoes itself: with 7 lines, a stored 6 goes back to 2.
    return BookMove{mirrored ? shape_->lines + 1 - found->line : found->line, found->value};
}

std::optional<BookMove> OpeningBook::MoveFor(const Setup& setup) const
{
    const Geometry& g = Geometry::For(setup.magnet);
    if (g.lines != shape_->lines || setup.loseMode || setup.biOption) {
        return std::nullopt;
    }
    return MoveFor(FromSetup(setup));
}

}  // namespace engine
