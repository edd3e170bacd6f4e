#include "stats/Store.h"
#include "stats/TallyFormat.h"

#include "savegame/fuzz/ScratchFolder.h"

#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <variant>

// Whatever the bytes, the reader either hands back consistent counts that write
// and read back unchanged, and still do so with one more game, or says why it
// refused them. The same bytes also go through the store, as a file found in
// the user's folder: believed as the reader says, or moved aside whole, with
// counting starting afresh, never overwritten.

namespace {

namespace fs = std::filesystem;

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "statistics reader: %s\n", what);
        std::abort();
    }
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes, qint64 length)
{
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
            "cannot write the input file");
    Require(file.resize(length), "cannot size the input file");
}

// A game picked by the input's first bytes, so that every kind gets counted.
stats::FinishedGame SomeGame(const QByteArray& bytes)
{
    const auto byte = [&bytes](qsizetype i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    };
    stats::FinishedGame game;
    game.mode = byte(0) & 1 ? stats::Mode::Lose : stats::Mode::Win;
    if (byte(0) & 2)
        game.winner = byte(0) & 4 ? stats::Colour::Red : stats::Colour::Yellow;
    const auto player = byte(1) & 1 ? stats::Colour::Red : stats::Colour::Yellow;
    switch (byte(1) % 3) {
    case 0:
        game.seats = stats::TwoPlayers{};
        break;
    case 1:
        game.seats = stats::Computer{byte(2) % stats::kLevels, player, (byte(2) & 8) != 0};
        break;
    default:
        game.seats = stats::Network{byte(2) & 1 ? stats::Side::Host : stats::Side::Joiner, player};
        break;
    }
    return game;
}

void RequireSound(const std::variant<stats::Tally, stats::FileProblem>& parsed,
                  const stats::FinishedGame& game)
{
    const auto* tally = std::get_if<stats::Tally>(&parsed);
    if (tally == nullptr)
        return;
    Require(tally->Consistent(), "inconsistent counts believed");
    Require(stats::ParseTally(stats::FormatTally(*tally)) == parsed, "counts written again read differently");
    stats::Tally more = *tally;
    more.Add(game);
    Require(more.Consistent(), "one more game makes the counts inconsistent");
    Require(stats::ParseTally(stats::FormatTally(more)) ==
                std::variant<stats::Tally, stats::FileProblem>(more),
            "counts with one more game read differently");
}

// The file as the store finds it: `length` may reach past the bytes, as a hole.
void CheckStore(const QByteArray& bytes, qint64 length, const stats::FinishedGame& game)
{
    const ScratchFolder scratch("fuzz-stats-");
    const QString path = QFile::decodeName((scratch.path() / "statistiques.txt").c_str());
    WriteBytes(path, bytes, length);
    const QByteArray found = ReadBytes(path);
    const auto parsed = length > stats::kMaxFileBytes
                            ? std::variant<stats::Tally, stats::FileProblem>(stats::FileProblem::TooLarge)
                            : stats::ParseTally(found);

    const stats::Store store(path);
    const stats::Report loaded = store.Load();
    if (const auto* tally = std::get_if<stats::Tally>(&parsed)) {
        Require(loaded.Clean() && loaded.tally == *tally, "the store reads unlike the reader");
    } else {
        Require(loaded.refused == std::get<stats::FileProblem>(parsed),
                "the store refuses for another reason");
        Require(loaded.tally == stats::Tally{}, "a refused file's counts are kept");
        Require(!loaded.movedAside.isEmpty() && ReadBytes(loaded.movedAside) == found,
                "a refused file is not kept whole beside");
        Require(!QFile::exists(path), "a refused file stays in place");
    }

    const stats::Report recorded = store.Record(game);
    Require(!recorded.notWritten, "a game is not written");
    stats::Tally expected =
        std::holds_alternative<stats::Tally>(parsed) ? std::get<stats::Tally>(parsed) : stats::Tally{};
    expected.Add(game);
    Require(recorded.tally == expected && store.Load().tally == expected, "the game is not counted on file");
    Require(!QFile::exists(store.LockPath()), "the lock is left behind");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Raw data, not a copy, so that reading one byte too far is caught.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const stats::FinishedGame game = SomeGame(bytes);
    RequireSound(stats::ParseTally(bytes), game);

    // The last byte makes one file in eight a huge one, the bytes then a hole.
    const bool huge = size > 0 && data[size - 1] % 8 == 7;
    CheckStore(bytes, huge ? stats::kMaxFileBytes + 1 + bytes.size() : bytes.size(), game);
    return 0;
}
