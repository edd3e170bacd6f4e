#include "savegame/SavedGame.h"

#include "savegame/FileErrors.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace {

constexpr QByteArrayView kLineEnd = "\r\n";
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

// Blanks, tabs, line ends and every other control character separate numbers.
constexpr unsigned char kLastSeparator = 32;
// A number is at most this many characters; the rest of its line is skipped.
constexpr qsizetype kMaxNumberChars = 32;
// Longer texts are cut in messages so that a stray binary file stays readable.
constexpr qsizetype kMaxQuotedChars = 32;

constexpr int kFirstKind = 1;  // red
constexpr int kLastKind = 3;   // bi

// One field of the file and the 1-based line it stood on.
struct Field {
    QByteArray text;
    int line = 0;
};

// Walks the bytes line by line; only LF ends a line, so LF-only files read
// like CR LF ones.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes) : bytes_(bytes) {}

    // Passes over separators (empty lines included), then takes the word that
    // follows, 32 characters at most, and drops the rest of its line.
    // Nothing when the bytes end first.
    std::optional<Field> NextWord()
    {
        while (!AtEnd() && IsSeparator(bytes_[pos_]))
            Advance();
        if (AtEnd())
            return std::nullopt;
        Field field{{}, line_};
        while (!AtEnd() && !IsSeparator(bytes_[pos_]) && field.text.size() < kMaxNumberChars) {
            field.text += bytes_[pos_];
            Advance();
        }
        SkipRestOfLine();
        return field;
    }

    // The rest of the current line without its line end. A CR is never part
    // of a cell's text: before LF it belongs to the line end, elsewhere it is
    // dropped. Nothing when the bytes have ended.
    std::optional<Field> NextLine()
    {
        if (AtEnd())
            return std::nullopt;
        Field field{{}, line_};
        while (!AtEnd() && bytes_[pos_] != kLineFeed) {
            if (bytes_[pos_] != kCarriageReturn)
                field.text += bytes_[pos_];
            Advance();
        }
        SkipRestOfLine();
        return field;
    }

private:
    static bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= kLastSeparator; }

    bool AtEnd() const { return pos_ >= bytes_.size(); }

    void Advance()
    {
        if (bytes_[pos_] == kLineFeed)
            ++line_;
        ++pos_;
    }

    void SkipRestOfLine()
    {
        while (!AtEnd()) {
            const bool lineEnd = bytes_[pos_] == kLineFeed;
            Advance();
            if (lineEnd)
                return;
        }
    }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

QString Quoted(const QByteArray& text)
{
    QString shown = QString::fromLatin1(text.left(kMaxQuotedChars));
    if (text.size() > kMaxQuotedChars)
        shown += u'…';
    return u'\'' + shown + u'\'';
}

QString RefusedField(const Field& field, QStringView what)
{
    return QCoreApplication::translate("SavedGame", "Ligne %1 : %2 %3")
        .arg(field.line)
        .arg(what, Quoted(field.text));
}

bool IsCellText(const QByteArray& text)
{
    static constexpr QByteArrayView kCellTexts[] = {"", "0", "1", "2", "3"};
    return std::find(std::begin(kCellTexts), std::end(kCellTexts), text) != std::end(kCellTexts);
}

// One of the three numbers at the head of the file: either its value, when it
// reads and is the one expected, or the message that refuses the file.
std::variant<int, QString> ReadNumber(LineReader& reader, QStringView what, int lowest, int highest)
{
    const std::optional<Field> field = reader.NextWord();
    if (!field)
        return FileErrorMessage(FileError::ReadPastEnd);
    bool converted = false;
    const int value = field->text.toInt(&converted, 10);
    if (!converted)
        return FileErrorMessage(FileError::BadNumber);
    if (value < lowest || value > highest)
        return RefusedField(*field, what);
    return value;
}

}  // namespace

QByteArray FormatSavedGame(const SavedGame& game)
{
    QByteArray bytes;
    const auto writeLine = [&bytes](QByteArrayView text) {
        bytes += text;
        bytes += kLineEnd;
    };
    writeLine(QByteArray::number(game.currentKind));
    writeLine(QByteArray::number(SavedGame::kColumns));
    writeLine(QByteArray::number(SavedGame::kRows));
    for (const std::string& cell : game.cells)
        writeLine(QByteArrayView(cell.data(), static_cast<qsizetype>(cell.size())));
    return bytes;
}

std::variant<SavedGame, QString> ParseSavedGame(const QByteArray& bytes)
{
    LineReader reader(bytes);
    SavedGame game;

    const auto kind = ReadNumber(reader, QCoreApplication::translate("SavedGame", "type de pion incorrect"),
                                 kFirstKind, kLastKind);
    if (const QString* message = std::get_if<QString>(&kind))
        return *message;
    game.currentKind = std::get<int>(kind);

    const auto columns =
        ReadNumber(reader, QCoreApplication::translate("SavedGame", "nombre de colonnes incorrect"),
                   SavedGame::kColumns, SavedGame::kColumns);
    if (const QString* message = std::get_if<QString>(&columns))
        return *message;
    const auto rows =
        ReadNumber(reader, QCoreApplication::translate("SavedGame", "nombre de lignes incorrect"),
                   SavedGame::kRows, SavedGame::kRows);
    if (const QString* message = std::get_if<QString>(&rows))
        return *message;

    for (std::string& cell : game.cells) {
        const std::optional<Field> field = reader.NextLine();
        if (!field)
            return FileErrorMessage(FileError::ReadPastEnd);
        if (!IsCellText(field->text))
            return RefusedField(*field,
                                QCoreApplication::translate("SavedGame", "contenu de case incorrect"));
        cell = field->text.toStdString();
    }
    return game;
}
