#include "savegame/SavedGame.h"
#include "tests/savegame/SavedGameFixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const SavedGame kThreeMoves = GameFromRows(2, kThreeMovesRows);
const SavedGame kThreeMovesUntouched = GameFromRows(2, kThreeMovesUntouchedRows);

const QString kReadPastEnd = QStringLiteral("Lecture au-delà de la fin de fichier");
const QString kBadNumber = QStringLiteral("Saisie numérique incorrecte");

std::string Printable(const QByteArray& bytes)
{
    std::string shown;
    for (const char c : bytes) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    return shown;
}

TEST(FormatSavedGame, ThreeMovesGameGivesTheKnownFile)
{
    const QByteArray bytes = FormatSavedGame(kThreeMoves);
    EXPECT_EQ(bytes.size(), 135);
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("320D0A370D0A360D0A300D0A")));
    EXPECT_EQ(Printable(bytes), Printable(CrLf(kThreeMovesFile)));
}

TEST(FormatSavedGame, UntouchedCellsAreEmptyLines)
{
    const QByteArray bytes = FormatSavedGame(kThreeMovesUntouched);
    EXPECT_EQ(bytes.size(), 96);
    EXPECT_EQ(Printable(bytes), Printable(CrLf(kThreeMovesUntouchedFile)));
}

TEST(ParseSavedGame, ReadsBackEveryGameTheWriterProduces)
{
    const SavedGame games[] = {
        kThreeMoves,
        kThreeMovesUntouched,
        GameFromRows(1, {".......", ".......", ".......", ".......", ".......", "......."}),
        GameFromRows(3, {"1221332", "2112..1", "3321.02", "1230123", "0000000", "3213213"}),
    };
    for (const SavedGame& game : games) {
        const auto parsed = ParseSavedGame(FormatSavedGame(game));
        ASSERT_TRUE(std::holds_alternative<SavedGame>(parsed)) << std::get<QString>(parsed).toStdString();
        EXPECT_EQ(std::get<SavedGame>(parsed), game) << Printable(FormatSavedGame(game));
    }
}

struct AcceptedCase {
    const char* name;
    QByteArray bytes;
    SavedGame expected;
};

void PrintTo(const AcceptedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParseAcceptedFile : public testing::TestWithParam<AcceptedCase> {};

TEST_P(ParseAcceptedFile, GivesTheGame)
{
    const auto parsed = ParseSavedGame(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(parsed)) << std::get<QString>(parsed).toStdString();
    EXPECT_EQ(std::get<SavedGame>(parsed), GetParam().expected);
}

QByteArray WithHead(const char* head)
{
    return head + CrLf(kThreeMovesFile).mid(9);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseAcceptedFile,
    testing::Values(AcceptedCase{"LfOnlyLineEnds", QByteArray(kThreeMovesFile.data(), kThreeMovesFile.size()),
                                 kThreeMoves},
                    AcceptedCase{"UntouchedCells", CrLf(kThreeMovesUntouchedFile), kThreeMovesUntouched},
                    AcceptedCase{"BlanksAndEmptyLinesBeforeNumbers",
                                 WithHead("\r\n  2\r\n\r\n \t7\r\n\x01\x1f 6\r\n"), kThreeMoves},
                    AcceptedCase{"WordsAfterNumbersIgnored",
                                 WithHead("2 xyz\r\n7\tcolonnes\r\n6 \x01lignes\r\n"), kThreeMoves},
                    AcceptedCase{"SignsAndLeadingZeros", WithHead("+2\r\n+007\r\n06\r\n"), kThreeMoves},
                    AcceptedCase{"ContentAfterLine45Ignored",
                                 CrLf(kThreeMovesFile) + "3\r\n8\r\nn'importe quoi", kThreeMoves},
                    AcceptedCase{"LastLineWithoutLineEnd", CrLf(kThreeMovesFile).chopped(2), kThreeMoves},
                    AcceptedCase{"StrayCarriageReturnsDropped", ThreeMovesWithLine(27, "\r1\r\r"),
                                 kThreeMoves}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    QByteArray bytes;
    QString message;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParseRefusedFile : public testing::TestWithParam<RefusedCase> {};

TEST_P(ParseRefusedFile, SaysWhy)
{
    const auto parsed = ParseSavedGame(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<QString>(parsed));
    EXPECT_EQ(std::get<QString>(parsed).toStdString(), GetParam().message.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    CutFiles, ParseRefusedFile,
    testing::Values(RefusedCase{"Empty", "", kReadPastEnd},
                    RefusedCase{"OnlyBlanks", "  \r\n\t\r\n", kReadPastEnd},
                    RefusedCase{"EndsAfterKind", "2\r\n", kReadPastEnd},
                    RefusedCase{"EndsAmongCells", ThreeMovesFirstLines(30), kReadPastEnd},
                    RefusedCase{"EndsBeforeLastCell", ThreeMovesFirstLines(44), kReadPastEnd}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BadNumbers, ParseRefusedFile,
    testing::Values(RefusedCase{"Letters", ThreeMovesWithLine(1, "x"), kBadNumber},
                    RefusedCase{"DigitsThenLetters", ThreeMovesWithLine(1, "2x"), kBadNumber},
                    RefusedCase{"SignAlone", ThreeMovesWithLine(2, "-"), kBadNumber},
                    RefusedCase{"TwoSigns", ThreeMovesWithLine(2, "+-7"), kBadNumber},
                    RefusedCase{"Hexadecimal", ThreeMovesWithLine(3, "0x6"), kBadNumber},
                    RefusedCase{"BeyondInt32", ThreeMovesWithLine(1, "2147483648"), kBadNumber},
                    RefusedCase{"Latin1NoBreakSpaceIsNoBlank",
                                ThreeMovesWithLine(1, "\xa0"
                                                      "2"),
                                kBadNumber}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    WrongValues, ParseRefusedFile,
    testing::Values(
        RefusedCase{"KindSeven", ThreeMovesWithLine(1, "7"), "Ligne 1 : type de pion incorrect '7'"},
        RefusedCase{"KindZero", ThreeMovesWithLine(1, "0"), "Ligne 1 : type de pion incorrect '0'"},
        RefusedCase{"KindLowestInt32", ThreeMovesWithLine(1, "-2147483648"),
                    "Ligne 1 : type de pion incorrect '-2147483648'"},
        RefusedCase{"KindAfterEmptyLines", "\r\n \r\n4\r\n7\r\n6\r\n",
                    "Ligne 3 : type de pion incorrect '4'"},
        RefusedCase{"NumberCutAt32Characters", ThreeMovesWithLine(1, std::string(32, '0') + "2"),
                    QStringLiteral("Ligne 1 : type de pion incorrect '%1'").arg(QString(32, u'0'))},
        RefusedCase{"EightColumns", ThreeMovesWithLine(2, "8"), "Ligne 2 : nombre de colonnes incorrect '8'"},
        RefusedCase{"FiveRows", ThreeMovesWithLine(3, "5 lignes"),
                    "Ligne 3 : nombre de lignes incorrect '5'"},
        RefusedCase{"CellWithLeadingBlank", ThreeMovesWithLine(12, " 1"),
                    "Ligne 12 : contenu de case incorrect ' 1'"},
        RefusedCase{"CellWithTrailingBlank", ThreeMovesWithLine(45, "1 "),
                    "Ligne 45 : contenu de case incorrect '1 '"},
        RefusedCase{"CellKindFour", ThreeMovesWithLine(4, "4"), "Ligne 4 : contenu de case incorrect '4'"},
        RefusedCase{"CellTwoDigits", ThreeMovesWithLine(27, "01"),
                    "Ligne 27 : contenu de case incorrect '01'"},
        RefusedCase{"CellLineCountsSkippedEmptyLines", "\r\n2\r\n7\r\n6\r\nX\r\n",
                    "Ligne 5 : contenu de case incorrect 'X'"},
        RefusedCase{"LongCellTextIsCutInTheMessage", ThreeMovesWithLine(4, std::string(40, 'x')),
                    QStringLiteral("Ligne 4 : contenu de case incorrect '%1…'").arg(QString(32, u'x'))}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
