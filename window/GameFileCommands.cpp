// "Enregister la partie" and "Charger une partie": the game to and from a file
// the player names. A load replaces the game only once the whole file has been
// read and found consistent; a failure leaves the game in progress untouched.
// A loaded board on which no pawn can land is a draw.
#include "window/TFrmTalvor4.h"

#include "savegame/SavedGame.h"
#include "window/GameDialogs.h"

namespace {

// The file format keeps its own sizes, which must be the board's.
static_assert(SavedGame::kColumns == Plateau::kColumns && SavedGame::kRows == Plateau::kRows);

SavedGame SavedGameOf(const GameState& state)
{
    SavedGame saved;
    saved.currentKind = state.CurrentKind;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            saved.cells[Plateau::IndexOf(col, row)] = state.Board.Text(col, row);
        }
    }
    return saved;
}

// The game after loading `saved`: its board and kind with full supplies; the
// magnet, the mode, the options and the countdown stay as they are. A file
// does not say who drops a bi pawn in hand: red is taken.
GameState LoadedState(GameState state, const SavedGame& saved)
{
    for (int col = 0; col < Plateau::kColumns; ++col) {
        for (int row = 0; row < Plateau::kRows; ++row) {
            state.Board.SetText(col, row, saved.cells[Plateau::IndexOf(col, row)]);
        }
    }
    state.LbCountrouge = GameState::kFullSupply;
    state.LbCountJaune = GameState::kFullSupply;
    state.CurrentKind = saved.currentKind;
    state.SideDue = saved.currentKind == PawnKind::Bi ? PawnKind::Red : saved.currentKind;
    return state;
}

}  // namespace

void TFrmTalvor4::Enregisterlapartie1Click()
{
    const WindowStates::Scope dialog(states_, WindowStates::State::BoxOpen);
    const QString path = dialogs_.SaveFileName();
    TakeFocusBack();
    if (path.isEmpty()) {
        return;
    }
    if (const QString error = WriteSavedGameFile(path, SavedGameOf(game_.State())); !error.isEmpty()) {
        ShowError(error);
    }
}

void TFrmTalvor4::Chargerunepartie1Click()
{
    const WindowStates::Scope dialog(states_, WindowStates::State::BoxOpen);
    const QString path = dialogs_.OpenFileName();
    TakeFocusBack();
    if (path.isEmpty()) {
        return;
    }
    const auto result = ReadSavedGameFile(path);
    if (const QString* error = std::get_if<QString>(&result)) {
        ShowError(*error);
        return;
    }
    RestoreGame(LoadedState(game_.State(), std::get<SavedGame>(result)));
    // Nobody could move on, nor the computer: the game ends there.
    if (const Outcome outcome = game_.DrawIfNoLanding(); outcome.Over()) {
        Conclude(outcome);
    }
}
