#include "savegame/SavedGame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Whatever the bytes, the reader either hands back a game the board can take
// as it is, and that saves and loads back unchanged, or says why it refused.

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Raw data, not a copy, so that reading one byte too far is caught.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto parsed = ParseSavedGame(bytes);
    if (const QString* message = std::get_if<QString>(&parsed)) {
        Require(!message->isEmpty(), "refused without a message");
        return 0;
    }

    const SavedGame& game = std::get<SavedGame>(parsed);
    Require(game.currentKind >= 1 && game.currentKind <= 3, "next pawn's kind out of 1..3");
    for (const std::string& cell : game.cells)
        Require(IsCellText(cell), "cell text other than \"\", \"0\", \"1\", \"2\" or \"3\"");

    const auto reread = ParseSavedGame(FormatSavedGame(game));
    const SavedGame* again = std::get_if<SavedGame>(&reread);
    Require(again != nullptr, "a loaded game, saved again, is refused");
    Require(*again == game, "a loaded game, saved again, loads differently");
    return 0;
}
