#include "network/Protocol.h"

#include "rules/PawnKind.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace net {
namespace {

// A HELLO has the most words but SETTINGS: seven.
constexpr std::size_t kMaxWords = 7;
// Supplies fall below zero when bi pawns are charged, never below one pawn a cell.
constexpr int kMinSupply = -Plateau::kCells;
constexpr int kMaxDigits = 5;

constexpr std::array<std::string_view, kMagnetCount> kMagnets{"haut", "gauche", "bas", "droit"};
constexpr std::array<std::string_view, 3> kRefusals{"code", "version", "busy"};
constexpr std::string_view kNoDraw = "-";
constexpr std::string_view kGameName = "TALVOR4";

using Words = std::vector<std::string_view>;

// The words of a line separated by single spaces; nothing for an empty word,
// which a leading, trailing or double space makes.
std::optional<Words> Split(std::string_view line)
{
    Words words;
    while (words.size() <= kMaxWords) {
        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        if (word.empty())
            return std::nullopt;
        words.push_back(word);
        if (space == std::string_view::npos)
            return words;
        line.remove_prefix(space + 1);
    }
    return std::nullopt;
}

// Decimal digits with no leading zero, so that every number has one spelling.
std::optional<int> Number(std::string_view word, int min, int max)
{
    if (word.empty() || word.size() > kMaxDigits || (word.size() > 1 && word[0] == '0'))
        return std::nullopt;
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

// A supply: a number, or a minus sign and a number other than 0.
std::optional<int> Supply(std::string_view word)
{
    if (word.starts_with('-')) {
        const auto value = Number(word.substr(1), 1, -kMinSupply);
        return value ? std::optional<int>(-*value) : std::nullopt;
    }
    return Number(word, 0, GameState::kFullSupply);
}

template <std::size_t N>
std::optional<int> IndexIn(const std::array<std::string_view, N>& names, std::string_view word)
{
    const auto found = std::find(names.begin(), names.end(), word);
    return found == names.end() ? std::nullopt : std::optional<int>(int(found - names.begin()));
}

std::optional<Magnet> MagnetNamed(std::string_view word)
{
    const auto index = IndexIn(kMagnets, word);
    return index ? std::optional<Magnet>(Magnet(*index)) : std::nullopt;
}

std::optional<int> ColourNamed(std::string_view word)
{
    if (word == "rouge")
        return PawnKind::Red;
    if (word == "jaune")
        return PawnKind::Yellow;
    return std::nullopt;
}

std::optional<bool> Flag(std::string_view word)
{
    if (word == "0" || word == "1")
        return word == "1";
    return std::nullopt;
}

bool IsCode(std::string_view word)
{
    return word.size() == kCodeDigits &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Message> ParseHello(const Words& w)
{
    if (w.size() != 4 || w[1] != kGameName || !IsCode(w[3]))
        return std::nullopt;
    const auto version = Number(w[2], 0, kMaxVersion);
    if (!version)
        return std::nullopt;
    return Hello{*version, std::string(w[3])};
}

std::optional<Message> ParseWelcome(const Words& w)
{
    if (w.size() != 2)
        return std::nullopt;
    const auto version = Number(w[1], 0, kMaxVersion);
    return version ? std::optional<Message>(Welcome{*version}) : std::nullopt;
}

std::optional<Message> ParseRefuse(const Words& w)
{
    if (w.size() != 2)
        return std::nullopt;
    const auto why = IndexIn(kRefusals, w[1]);
    return why ? std::optional<Message>(Refuse{Refusal(*why)}) : std::nullopt;
}

std::optional<Message> ParseSettings(const Words& w)
{
    if (w.size() != 7)
        return std::nullopt;
    const auto magnet = MagnetNamed(w[1]);
    const bool win = w[2] == "gagner";
    const auto bi = Flag(w[3]);
    const auto tornado = Flag(w[4]);
    const auto warn = Flag(w[5]);
    const auto colour = ColourNamed(w[6]);
    if (!magnet || (!win && w[2] != "perdre") || !bi || !tornado || !warn || !colour)
        return std::nullopt;
    return Settings{*magnet, win, *bi, *tornado, *warn, *colour};
}

std::optional<Message> ParseNew(const Words& w)
{
    if (w.size() == 1)
        return NewGame{};
    const auto colour = w.size() == 2 ? ColourNamed(w[1]) : std::nullopt;
    return colour ? std::optional<Message>(NewGame{colour}) : std::nullopt;
}

struct Cell {
    int col;
    int row;
};

std::optional<Cell> ParseCell(std::string_view col, std::string_view row)
{
    const auto c = Number(col, 1, Plateau::kColumns);
    const auto r = Number(row, 1, Plateau::kRows);
    return c && r ? std::optional<Cell>(Cell{*c, *r}) : std::nullopt;
}

std::optional<Message> ParseMove(const Words& w)
{
    const auto cell = w.size() == 3 ? ParseCell(w[1], w[2]) : std::nullopt;
    return cell ? std::optional<Message>(Move{cell->col, cell->row}) : std::nullopt;
}

std::optional<Message> ParsePoint(const Words& w)
{
    const auto cell = w.size() == 3 ? ParseCell(w[1], w[2]) : std::nullopt;
    return cell ? std::optional<Message>(Point{cell->col, cell->row}) : std::nullopt;
}

std::optional<Message> ParsePlay(const Words& w)
{
    const auto cell = w.size() == 4 ? ParseCell(w[1], w[2]) : std::nullopt;
    if (!cell)
        return std::nullopt;
    if (w[3] == kNoDraw)
        return Play{cell->col, cell->row, std::nullopt};
    const auto draw = Number(w[3], 0, kBiDraws - 1);
    return draw ? std::optional<Message>(Play{cell->col, cell->row, draw}) : std::nullopt;
}

std::optional<Message> ParseTick(const Words& w)
{
    if (w.size() == 1)
        return Tick{};
    const auto magnet = w.size() == 2 ? MagnetNamed(w[1]) : std::nullopt;
    return magnet ? std::optional<Message>(Tick{magnet}) : std::nullopt;
}

std::optional<Plateau> ParseBoard(std::string_view digits)
{
    if (digits.size() != std::size_t{Plateau::kCells})
        return std::nullopt;
    Plateau board;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            const char digit = digits[Plateau::IndexOf(col, row)];
            if (digit < '0' || digit > '3')
                return std::nullopt;
            board.SetText(col, row, std::string(1, digit));
        }
    }
    return board;
}

std::optional<Message> ParseState(const Words& w)
{
    if (w.size() != 6)
        return std::nullopt;
    auto board = ParseBoard(w[1]);
    const auto red = Supply(w[2]);
    const auto yellow = Supply(w[3]);
    const auto kind = Number(w[4], PawnKind::Red, PawnKind::Bi);
    const auto due = Number(w[5], PawnKind::Red, PawnKind::Yellow);
    if (!board || !red || !yellow || !kind || !due)
        return std::nullopt;
    return State{std::move(*board), *red, *yellow, *kind, *due};
}

template <typename T>
std::optional<Message> ParseBare(const Words& w)
{
    return w.size() == 1 ? std::optional<Message>(T{}) : std::nullopt;
}

struct Reader {
    std::string_view keyword;
    std::optional<Message> (*parse)(const Words&);
};

constexpr std::array<Reader, 12> kReaders{{
    {"HELLO", ParseHello},
    {"WELCOME", ParseWelcome},
    {"REFUSE", ParseRefuse},
    {"SETTINGS", ParseSettings},
    {"NEW", ParseNew},
    {"MOVE", ParseMove},
    {"PLAY", ParsePlay},
    {"TICK", ParseTick},
    {"STATE", ParseState},
    {"POINT", ParsePoint},
    {"PING", ParseBare<Ping>},
    {"BYE", ParseBare<Bye>},
}};

std::string Name(Magnet magnet)
{
    return std::string(kMagnets[std::size_t(magnet)]);
}

std::string ColourName(int colour)
{
    return colour == PawnKind::Yellow ? "jaune" : "rouge";
}

std::string CellText(int col, int row)
{
    return std::to_string(col) + ' ' + std::to_string(row);
}

std::string BoardDigits(const Plateau& board)
{
    std::string digits(Plateau::kCells, '0');
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            if (board.IsOccupied(col, row))
                digits[Plateau::IndexOf(col, row)] = board.Text(col, row)[0];
        }
    }
    return digits;
}

struct Writer {
    std::string operator()(const Hello& m) const
    {
        return "HELLO " + std::string(kGameName) + ' ' + std::to_string(m.version) + ' ' + m.code;
    }
    std::string operator()(const Welcome& m) const { return "WELCOME " + std::to_string(m.version); }
    std::string operator()(const Refuse& m) const
    {
        return "REFUSE " + std::string(kRefusals[std::size_t(m.why)]);
    }
    std::string operator()(const Settings& m) const
    {
        return "SETTINGS " + Name(m.magnet) + (m.mode1 ? " gagner " : " perdre ") + (m.bi ? "1 " : "0 ") +
               (m.tornado ? "1 " : "0 ") + (m.warn ? "1 " : "0 ") + ColourName(m.hostColour);
    }
    std::string operator()(const NewGame& m) const
    {
        return m.hostColour ? "NEW " + ColourName(*m.hostColour) : "NEW";
    }
    std::string operator()(const Move& m) const { return "MOVE " + CellText(m.col, m.row); }
    std::string operator()(const Play& m) const
    {
        return "PLAY " + CellText(m.col, m.row) + ' ' +
               (m.draw ? std::to_string(*m.draw) : std::string(kNoDraw));
    }
    std::string operator()(const Tick& m) const { return m.strike ? "TICK " + Name(*m.strike) : "TICK"; }
    std::string operator()(const State& m) const
    {
        return "STATE " + BoardDigits(m.board) + ' ' + std::to_string(m.red) + ' ' +
               std::to_string(m.yellow) + ' ' + std::to_string(m.kind) + ' ' + std::to_string(m.due);
    }
    std::string operator()(const Point& m) const { return "POINT " + CellText(m.col, m.row); }
    std::string operator()(const Ping&) const { return "PING"; }
    std::string operator()(const Bye&) const { return "BYE"; }
};

}  // namespace

Settings Settings::From(const GameState& game, int hostColour)
{
    return Settings{game.ActiveMagnet,       game.Mode1, game.Ajouterpionbi, game.Tornade,
                    game.Signal3pionsaligns, hostColour};
}

State State::From(const GameState& game)
{
    // The digits the board's cells show: "" and anything unoccupied read "0".
    Plateau board;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row)
            board.SetText(col, row, game.Board.IsOccupied(col, row) ? game.Board.Text(col, row) : "0");
    }
    return State{std::move(board), game.LbCountrouge, game.LbCountJaune, game.CurrentKind, game.SideDue};
}

bool State::Matches(const GameState& game) const
{
    return From(game) == *this;
}

std::optional<Message> Parse(std::string_view line)
{
    const auto words = Split(line);
    if (!words)
        return std::nullopt;
    for (const Reader& reader : kReaders) {
        if (reader.keyword == words->front())
            return reader.parse(*words);
    }
    return std::nullopt;
}

std::string Format(const Message& message)
{
    return std::visit(Writer{}, message);
}

bool SentInGreeting(Side side, const Message& message)
{
    if (side == Side::Joiner)
        return std::holds_alternative<Hello>(message);
    return std::holds_alternative<Welcome>(message) || std::holds_alternative<Refuse>(message);
}

bool SentAfterGreeting(Side side, const Message& message)
{
    if (std::holds_alternative<Point>(message) || std::holds_alternative<Ping>(message) ||
        std::holds_alternative<Bye>(message))
        return true;
    if (const NewGame* game = std::get_if<NewGame>(&message))
        return game->hostColour.has_value() == (side == Side::Host);
    if (side == Side::Joiner)
        return std::holds_alternative<Move>(message);
    return std::holds_alternative<Settings>(message) || std::holds_alternative<Play>(message) ||
           std::holds_alternative<Tick>(message) || std::holds_alternative<State>(message);
}

LineFramer::Lines LineFramer::Feed(std::string_view bytes)
{
    Lines lines;
    while (!bytes.empty() && !overlong_) {
        const std::size_t lf = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, lf);
        if (partial_.size() + piece.size() >= std::size_t{kMaxLineBytes}) {
            overlong_ = true;
            partial_.clear();
            break;
        }
        partial_.append(piece);
        if (lf == std::string_view::npos)
            break;
        lines.complete.push_back(std::move(partial_));
        partial_.clear();
        bytes.remove_prefix(lf + 1);
    }
    lines.overlong = overlong_;
    return lines;
}

}  // namespace net
