/*
 * Turns a tally into the text of the statistics file and back. Both directions walk the counts
 * through ForEachCount, which alone sets the names and order of the lines, so writer and reader
 * agree. ParseTally checks the size, the first word and the version before any count, then the
 * counts, the end of the bytes and the tally's consistency, and returns the first problem met.
 */
#include "stats/TallyFormat.h"

#include <algorithm>
#include <optional>

namespace stats {

namespace {

constexpr QByteArrayView kMagic = "talvor4-statistiques";
constexpr char kLineFeed = '\n';

// In these tables a name's position is the index of the counts it labels, so reordering one would
// put counts under other names. The words are part of the file format: with one changed, files
// already written are refused.
constexpr const char* kModeNames[] = {"gagner", "perdre"};
constexpr const char* kLevelNames[kLevels] = {"debutant", "moyen", "fort", "expert"};
constexpr const char* kColourNames[] = {"rouges", "jaunes"};
constexpr const char* kHelpNames[] = {"seul", "aide"};
constexpr const char* kSideNames[] = {"hote", "invite"};

template <typename ResultsT, typename Visit>
void VisitResults(const QByteArray& prefix, ResultsT& results, Visit& visit)
{
    visit(prefix + " victoires", results.wins);
    visit(prefix + " defaites", results.losses);
    visit(prefix + " nulles", results.draws);
}

template <typename ModeCountsT, typename Visit>
void VisitMode(const QByteArray& mode, ModeCountsT& counts, Visit& visit)
{
    visit(mode + " deux-joueurs victoires-rouges", counts.twoPlayers.red);
    visit(mode + " deux-joueurs victoires-jaunes", counts.twoPlayers.yellow);
    visit(mode + " deux-joueurs nulles", counts.twoPlayers.draws);
    for (int level = 0; level < kLevels; ++level)
        for (int colour = 0; colour < 2; ++colour)
            for (int helped = 0; helped < 2; ++helped)
                VisitResults(mode + " ordinateur " + kLevelNames[level] + ' ' + kColourNames[colour] + ' ' +
                                 kHelpNames[helped],
                             counts.computer[level][colour][helped], visit);
    for (int side = 0; side < 2; ++side)
        VisitResults(mode + " reseau " + kSideNames[side], counts.network[side], visit);
}

// Every count of the tally with the name of its line, in the file's order;
// `TallyT` is Tally or const Tally.
template <typename TallyT, typename Visit>
void ForEachCount(TallyT& tally, Visit visit)
{
    // Each mode gives 3 lines for two players, 4 · 2 · 2 · 3 = 48 for the computer and 2 · 3 = 6
    // for the network; two modes of 57 and 8 streak lines make 122.
    for (std::size_t mode = 0; mode < tally.modes.size(); ++mode)
        VisitMode(kModeNames[mode], tally.modes[mode], visit);
    for (int level = 0; level < kLevels; ++level) {
        const QByteArray name = QByteArray("affilee ") + kLevelNames[level];
        visit(name + " en-cours", tally.streaks[level].current);
        visit(name + " record", tally.streaks[level].longest);
    }
}

// Takes the bytes one LF-ended line at a time.
class Lines {
public:
    // Keeps only a view, so the bytes must outlive this object and the lines it hands out.
    explicit Lines(QByteArrayView bytes) : rest_(bytes) {}

    // The next line without its LF; nothing when no LF is left to end one.
    std::optional<QByteArrayView> Next()
    {
        const qsizetype end = rest_.indexOf(kLineFeed);
        // The rest stays in place, so AtEnd() remains false when an unended piece is left over.
        if (end < 0)
            return std::nullopt;
        const QByteArrayView line = rest_.first(end);
        rest_ = rest_.sliced(end + 1);
        return line;
    }

    bool AtEnd() const { return rest_.isEmpty(); }

private:
    QByteArrayView rest_;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(QByteArrayView text)
{
    // The test for empty is needed because all_of is true of no characters at all.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::variant<Count, FileProblem> ParseCount(QByteArrayView text)
{
    // "-5" is a negative count, but "-" alone has no digits after the sign and falls through to
    // BadCount.
    if (text.startsWith('-') && AllDigits(text.sliced(1)))
        return FileProblem::NegativeCount;
    if (!AllDigits(text))
        return FileProblem::BadCount;
    Count value = 0;
    for (const char c : text) {
        const auto digit = static_cast<Count>(c - '0');
        // Tested before multiplying, so value never passes kMaxCount, 9223372036854775807. After
        // 922337203685477580 a digit 7 still fits, while 8 lowers the limit to 922337203685477579
        // and is refused.
        if (value > (kMaxCount - digit) / 10)
            return FileProblem::CountTooLarge;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<FileProblem> ParseVersionLine(Lines& lines)
{
    const std::optional<QByteArrayView> line = lines.Next();
    if (!line)
        return FileProblem::Truncated;
    // Slicing here relies on ParseTally having found the first word and a space at the start;
    // neither holds a line feed, so the first line is at least that long.
    const auto version = ParseCount(line->sliced(kMagic.size() + 1));
    // A number too large for a count is still a version above this one, so it is reported as such
    // and not as a foreign file.
    if (version == std::variant<Count, FileProblem>(FileProblem::CountTooLarge))
        return FileProblem::FutureVersion;
    if (!std::holds_alternative<Count>(version) || std::get<Count>(version) == 0)
        return FileProblem::NotStatistics;
    if (std::get<Count>(version) > Count{kFormatVersion})
        return FileProblem::FutureVersion;
    return std::nullopt;
}

std::variant<Count, FileProblem> ParseCountLine(Lines& lines, const QByteArray& name)
{
    const std::optional<QByteArrayView> line = lines.Next();
    if (!line)
        return FileProblem::Truncated;
    // The size is compared before at() reads the byte after the name. That byte must be a space,
    // so a longer word that merely begins with the name is not taken for it.
    if (!line->startsWith(name) || line->size() <= name.size() || line->at(name.size()) != ' ')
        return FileProblem::UnknownLine;
    return ParseCount(line->sliced(name.size() + 1));
}

}  // namespace

QByteArray FormatTally(const Tally& tally)
{
    QByteArray bytes = kMagic.toByteArray() + ' ' + QByteArray::number(kFormatVersion) + kLineFeed;
    ForEachCount(tally, [&bytes](const QByteArray& name, const Count& count) {
        bytes += name + ' ' + QByteArray::number(count) + kLineFeed;
    });
    return bytes;
}

std::variant<Tally, FileProblem> ParseTally(QByteArrayView bytes)
{
    if (bytes.size() > kMaxFileBytes)
        return FileProblem::TooLarge;
    if (bytes.isEmpty())
        return FileProblem::Empty;
    // A file holding the first word and nothing else is caught by the size test, before the byte
    // after it is read.
    if (!bytes.startsWith(kMagic) || bytes.size() == kMagic.size() || bytes[kMagic.size()] != ' ')
        return FileProblem::NotStatistics;
    Lines lines(bytes);
    if (const auto problem = ParseVersionLine(lines))
        return *problem;

    Tally tally;
    std::optional<FileProblem> problem;
    ForEachCount(tally, [&](const QByteArray& name, Count& count) {
        // The walk cannot be stopped from here, so the remaining calls do nothing and the first
        // problem is the one kept.
        if (problem)
            return;
        const auto parsed = ParseCountLine(lines, name);
        if (const auto* refused = std::get_if<FileProblem>(&parsed))
            problem = *refused;
        else
            count = std::get<Count>(parsed);
    });
    if (problem)
        return *problem;
    // Even one blank line after the last count is refused.
    if (!lines.AtEnd())
        return FileProblem::UnknownLine;
    // Checked only now because the streaks, read last, are compared with wins from both modes.
    if (!tally.Consistent())
        return FileProblem::Inconsistent;
    return tally;
}

}  // namespace stats
