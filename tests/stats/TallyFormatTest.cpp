/*
 * Checks the text form of a tally in memory, with no file involved. A tally with recognisable
 * counts is formatted and parsed back, which must give the same tally. Broken texts, many of them
 * the text of an empty tally with one spot changed, must give the exact FileProblem and not just
 * some refusal. The last test covers the edge of what is accepted: the largest count, and streaks
 * that the wins only just allow.
 */
#include "stats/TallyFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using stats::FileProblem;
using Parsed = std::variant<stats::Tally, FileProblem>;

// Every count different, so that a line read into the wrong count shows.
stats::Tally DistinctCounts()
{
    stats::Tally tally;
    stats::Count next = 1;
    // The numbers run on from mode to mode: 57 counts in each, so 1 to 57 in the first and 58 to
    // 114 in the second.
    for (stats::ModeCounts& mode : tally.modes) {
        mode.twoPlayers = {next, next + 1, next + 2};
        next += 3;
        for (auto& level : mode.computer)
            for (auto& colour : level)
                for (stats::Results& results : colour) {
                    results = {next, next + 1, next + 2};
                    next += 3;
                }
        for (stats::Results& results : mode.network) {
            results = {next, next + 1, next + 2};
            next += 3;
        }
    }
    // A file is refused when a current streak exceeds the longest, or the longest exceeds the
    // unaided wins of its level. 1 and 2 respect both, as the smallest win count against the
    // computer is 4.
    for (stats::Streak& streak : tally.streaks)
        streak = {1, 2};
    // Replaces 111, so that the largest count allowed makes the round trip as well.
    tally.modes[1].network[0].draws = stats::kMaxCount;
    return tally;
}

// A complete file, every count at 0. The cases below cut it or edit it.
const QByteArray kEmptyFile = stats::FormatTally({});

TEST(TallyFormat, CountsReadBackAsWritten)
{
    const stats::Tally tally = DistinctCounts();
    const QByteArray bytes = stats::FormatTally(tally);
    EXPECT_TRUE(bytes.startsWith("talvor4-statistiques 1\ngagner deux-joueurs victoires-rouges 1\n"));
    EXPECT_TRUE(bytes.endsWith("\naffilee expert record 2\n"));
    // One header line, 57 counts for each of the two modes, and a current and a longest streak for
    // four levels: 1 + 114 + 8 = 123 lines.
    EXPECT_EQ(bytes.count('\n'), 1 + 2 * (3 + 4 * 2 * 2 * 3 + 2 * 3) + 4 * 2);
    // Nineteen digits for each of the 122 counts would add less than 2200 bytes, less than the
    // text already has, so a file of the largest counts stays well under the limit.
    EXPECT_LT(bytes.size(), stats::kMaxFileBytes / 8);
    EXPECT_EQ(stats::ParseTally(bytes), Parsed(tally));
}

// kEmptyFile with its line `from` replaced by `to`.
QByteArray Replaced(const char* from, const char* to)
{
    QByteArray bytes = kEmptyFile;
    // Only the first match is changed, so `from` has to carry enough of the line, mode included,
    // to name a single count. The check catches a line that the format no longer writes.
    const qsizetype at = bytes.indexOf(from);
    EXPECT_GE(at, 0) << from;
    return bytes.replace(at, qsizetype(std::strlen(from)), to);
}

struct BadBytes {
    const char* name;
    QByteArray bytes;
    FileProblem problem;
};

class TallyFormatRefuses : public testing::TestWithParam<BadBytes> {};

TEST_P(TallyFormatRefuses, WithTheReason)
{
    // Wrapping the problem in Parsed compares both at once: that the bytes were refused, and why.
    EXPECT_EQ(stats::ParseTally(GetParam().bytes), Parsed(GetParam().problem));
}

const QByteArray kHeader = "talvor4-statistiques 1\n";
// Ends in a space, ready for a count. Header, this and a count make a file that stops after one
// line, yet the cases expect BadCount and not Truncated: a bad line is reported before the missing
// ones.
const QByteArray kFirstLine = "gagner deux-joueurs victoires-rouges ";

// Several cases pin down which problem wins. A version too long for 64 bits is still a future one,
// while 0 is no statistics file. CrLf fails on the header, whose line then ends in a carriage
// return. 9223372036854775808 is one above the largest count, and 18446744073709551617 is 2 to the
// 64th plus 1, which would wrap to a harmless 1. The last case is a valid file followed by blank
// lines: size is judged before content.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TallyFormatRefuses,
    testing::Values(
        BadBytes{"Empty", {}, FileProblem::Empty},
        BadBytes{"Binary",
                 QByteArray("\x7f"
                            "ELF\x02\x01\x01\0\0\0",
                            10),
                 FileProblem::NotStatistics},
        BadBytes{"AnotherGamesFile", "1\r\n7\r\n6\r\n", FileProblem::NotStatistics},
        BadBytes{"VersionMissing", "talvor4-statistiques \n", FileProblem::NotStatistics},
        BadBytes{"VersionZero", "talvor4-statistiques 0\n", FileProblem::NotStatistics},
        BadBytes{"FutureVersion", "talvor4-statistiques 2\nanything at all\n", FileProblem::FutureVersion},
        BadBytes{"FarFutureVersion", "talvor4-statistiques 99999999999999999999999\n",
                 FileProblem::FutureVersion},
        BadBytes{"HeaderOnly", kHeader, FileProblem::Truncated},
        BadBytes{"HeaderCut", "talvor4-statistiques 1", FileProblem::Truncated},
        BadBytes{"CutInALine", kEmptyFile.first(kEmptyFile.size() / 2), FileProblem::Truncated},
        BadBytes{"LastLineEndMissing", kEmptyFile.chopped(1), FileProblem::Truncated},
        BadBytes{"CutAtALineEnd", kEmptyFile.first(kEmptyFile.lastIndexOf("affilee")), FileProblem::Truncated},
        BadBytes{"UnknownLine",
                 Replaced("gagner reseau hote victoires 0", "gagner reseau pirate victoires 0"),
                 FileProblem::UnknownLine},
        BadBytes{"LinesSwapped", kHeader + "gagner deux-joueurs victoires-jaunes 0\n" + kFirstLine + "0\n",
                 FileProblem::UnknownLine},
        BadBytes{"CountMissing", kHeader + "gagner deux-joueurs victoires-rouges\n",
                 FileProblem::UnknownLine},
        BadBytes{"LineAfterTheLast", kEmptyFile + "affilee expert record 0\n", FileProblem::UnknownLine},
        BadBytes{"CrLf", QByteArray(kEmptyFile).replace("\n", "\r\n"), FileProblem::NotStatistics},
        BadBytes{"CountNotANumber", kHeader + kFirstLine + "douze\n", FileProblem::BadCount},
        BadBytes{"CountWithASign", kHeader + kFirstLine + "+3\n", FileProblem::BadCount},
        BadBytes{"CountWithBlanks", kHeader + kFirstLine + " 3\n", FileProblem::BadCount},
        BadBytes{"NegativeCount", Replaced("perdre reseau hote defaites 0", "perdre reseau hote defaites -4"),
                 FileProblem::NegativeCount},
        BadBytes{
            "CountOneTooMany",
            Replaced("gagner reseau hote victoires 0", "gagner reseau hote victoires 9223372036854775808"),
            FileProblem::CountTooLarge},
        BadBytes{
            "CountOverflowingSixtyFourBits",
            Replaced("gagner reseau hote victoires 0", "gagner reseau hote victoires 18446744073709551617"),
            FileProblem::CountTooLarge},
        BadBytes{"StreakLongerThanTheWins", Replaced("affilee fort record 0", "affilee fort record 1"),
                 FileProblem::Inconsistent},
        BadBytes{"CurrentStreakLongerThanTheLongest",
                 Replaced("perdre ordinateur fort jaunes seul victoires 0",
                          "perdre ordinateur fort jaunes seul victoires 5")
                     .replace("affilee fort en-cours 0", "affilee fort en-cours 2"),
                 FileProblem::Inconsistent},
        BadBytes{"PastTheSizeLimit", kEmptyFile + QByteArray(stats::kMaxFileBytes, '\n'),
                 FileProblem::TooLarge}),
    [](const testing::TestParamInfo<BadBytes>& info) { return std::string(info.param.name); });

TEST(TallyFormat, TakesTheLargestCountAndHelpedWinsOutsideStreaks)
{
    const QByteArray bytes =
        Replaced("gagner reseau hote victoires 0", "gagner reseau hote victoires 9223372036854775807")
            .replace("gagner ordinateur fort rouges seul victoires 0",
                     "gagner ordinateur fort rouges seul victoires 3")
            .replace("affilee fort en-cours 0", "affilee fort en-cours 2")
            .replace("affilee fort record 0", "affilee fort record 3");
    // Level fort has 3 unaided wins, a longest streak of 3 and a current one of 2. The longest may
    // equal the wins, so this is accepted.
    const Parsed parsed = stats::ParseTally(bytes);
    // Stops the test here on a refusal, because std::get would throw on the other alternative.
    ASSERT_TRUE(std::holds_alternative<stats::Tally>(parsed));
    const stats::Tally& tally = std::get<stats::Tally>(parsed);
    EXPECT_EQ(tally.Online(stats::Mode::Win, stats::Side::Host).wins, stats::kMaxCount);
    EXPECT_EQ(tally.StreakAgainst(2), (stats::Streak{2, 3}));
    // Helped wins do not make a streak: the same file with them instead is refused.
    QByteArray helped = bytes;
    // Moves the 3 wins from unaided to helped. The longest streak of 3 then stands against 0
    // unaided wins.
    helped.replace("fort rouges seul victoires 3", "fort rouges seul victoires 0")
        .replace("fort rouges aide victoires 0", "fort rouges aide victoires 3");
    EXPECT_EQ(stats::ParseTally(helped), Parsed(FileProblem::Inconsistent));
}

}  // namespace
