#include "savegame/FileErrors.h"
#include "savegame/SavedGame.h"
#include "savegame/fuzz/ScratchFolder.h"

#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

// Whatever the bytes, the reader either hands back a game the board can take
// as it is, and that saves and loads back unchanged, or says why it refused.
// The same bytes also go through the file layer, as whatever a player may name
// in the dialogs: a file, a link to one, a file past the size that is read, a
// pipe, a folder or a device. Each must give a game or a message, at once.

namespace {

namespace fs = std::filesystem;

// What is read of a file at most.
constexpr off_t kReadLimit = 1 << 20;

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "saved-game reader: %s\n", what);
        std::abort();
    }
}

bool IsCellText(std::string_view text)
{
    return text.empty() || (text.size() == 1 && text[0] >= '0' && text[0] <= '3');
}

void RequireSound(const std::variant<SavedGame, QString>& parsed)
{
    if (const QString* message = std::get_if<QString>(&parsed)) {
        Require(!message->isEmpty(), "refused without a message");
        return;
    }
    const SavedGame& game = std::get<SavedGame>(parsed);
    Require(game.currentKind >= 1 && game.currentKind <= 3, "next pawn's kind out of 1..3");
    for (const std::string& cell : game.cells)
        Require(IsCellText(cell), "cell text other than \"\", \"0\", \"1\", \"2\" or \"3\"");

    const auto reread = ParseSavedGame(FormatSavedGame(game));
    const SavedGame* again = std::get_if<SavedGame>(&reread);
    Require(again != nullptr, "a loaded game, saved again, is refused");
    Require(*again == game, "a loaded game, saved again, loads differently");
}

QString Text(const fs::path& path)
{
    return QFile::decodeName(path.c_str());
}

void WriteFile(const fs::path& path, const std::uint8_t* data, std::size_t size, off_t length)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "cannot write the input file");
    Require(std::fwrite(data, 1, size, file) == size, "cannot write the input file");
    std::fclose(file);
    Require(::truncate(path.c_str(), length) == 0, "cannot size the input file");
}

bool IsPipe(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

void RequireRefused(const QString& path, const char* what)
{
    const auto loaded = ReadSavedGameFile(path);
    const QString* message = std::get_if<QString>(&loaded);
    Require(message != nullptr && !message->isEmpty(), what);
}

enum class Target { File, Link, Oversized, Pipe, Folder, Device, Count };

void CheckFileLayer(const QByteArray& bytes, const std::variant<SavedGame, QString>& parsed, Target target)
{
    const ScratchFolder scratch("fuzz-files-");
    const fs::path& folder = scratch.path();
    const fs::path file = folder / "partie";
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());

    switch (target) {
    case Target::File:
    case Target::Link: {
        WriteFile(file, data, size, static_cast<off_t>(size));
        fs::path named = file;
        if (target == Target::Link) {
            named = folder / "lien";
            fs::create_symlink(file, named);
        }
        Require(ReadSavedGameFile(Text(named)) == parsed, "the file reads unlike its bytes");
        if (const SavedGame* game = std::get_if<SavedGame>(&parsed)) {
            Require(WriteSavedGameFile(Text(named), *game).isEmpty(),
                    "a loaded game cannot be saved over its file");
            Require(ReadSavedGameFile(Text(named)) == parsed, "a game saved over its file loads differently");
        }
        return;
    }
    case Target::Oversized: {
        // The bytes, then a hole of zeros past what is read.
        WriteFile(file, data, size, kReadLimit + 1 + static_cast<off_t>(size));
        const auto loaded = ReadSavedGameFile(Text(file));
        RequireSound(loaded);
        Require(loaded != std::variant<SavedGame, QString>(FileErrorMessage(FileError::ReadPastEnd)),
                "a file cut at the read limit is said to end early");
        return;
    }
    case Target::Pipe: {
        Require(::mkfifo(file.c_str(), 0600) == 0, "cannot make a pipe");
        RequireRefused(Text(file), "a pipe loads as a game");
        if (const SavedGame* game = std::get_if<SavedGame>(&parsed))
            Require(!WriteSavedGameFile(Text(file), *game).isEmpty(), "a game is saved over a pipe");
        Require(IsPipe(file), "the pipe was replaced");
        return;
    }
    case Target::Folder:
        fs::create_directory(file);
        RequireRefused(Text(file), "a folder loads as a game");
        return;
    case Target::Device:
        // Read only: a save that went wrong here would replace a device of the machine.
        for (const char* device : {"/dev/null", "/dev/zero"})
            RequireRefused(QString::fromLatin1(device), "a device loads as a game");
        return;
    case Target::Count:
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Raw data, not a copy, so that reading one byte too far is caught.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto parsed = ParseSavedGame(bytes);
    RequireSound(parsed);

    // The last byte picks the target, so a seed's own first line stays as it is.
    const auto target = static_cast<Target>(size == 0 ? 0 : data[size - 1] % static_cast<int>(Target::Count));
    CheckFileLayer(bytes, parsed, target);
    return 0;
}
